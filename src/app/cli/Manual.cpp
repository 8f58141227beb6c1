// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/Manual.h"

#include "app/cli/Commands.h"
#include "ui/LocalizationManager.h"

#include <QRegularExpression>
#include <map>

namespace dv {

namespace {

// Holds the program's manual as data and renders it in two forms, as terminal text and as roff
// source for a manual page. programManual fills the sections, taking the commands from the table
// that commands() returns and the names of languages, screens and defaults keys from the code that
// owns them. manualAsText and manualAsRoff then walk the same Manual, the first wrapping and
// indenting words, the second escaping text and choosing fonts. Texts are therefore stored raw:
// markup and escapes belong to the renderers.
QString quotedList(const QStringList& words) {
    QStringList quoted;
    for (const QString& word : words)
        quoted << QLatin1Char('"') + word + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

// What the manual says about a command after its summary; a command without an entry here has
// its summary alone.
QString commandDetails(const QString& name) {
    // Built once, on the first call, when the list of defaults keys is also filled in. The keys
    // must equal the command names exactly; an entry whose name is in no command is never printed.
    static const std::map<QString, QString> details{
        {QStringLiteral("defaults"),
         QStringLiteral(
             "The keys the app uses: %1. \"read\" prints one value, or every key with its value; "
             "\"write\" stores a value of the given type (-bool takes 1, true or yes and 0, false or "
             "no; -date takes an ISO 8601 date and time); \"delete\" removes a key.")
             .arg(quotedList(defaultsKeys()))},
        {QStringLiteral("analytics"),
         QStringLiteral(
             "The events of the profile's analytics outbox, newest last, with the time in the user's "
             "zone; events the upload would refuse are marked. --follow keeps printing new events "
             "until interrupted.")},
        {QStringLiteral("config"),
         QStringLiteral(
             "The text is VALUE enciphered with AES-256-GCM under the configuration key. Neither the "
             "key nor a deciphered value is ever printed.")},
        {QStringLiteral("open"),
         QStringLiteral(
             "The link goes to the app running on the same profile, or starts the app with it when "
             "there is a display; any other link is refused. Without a URL it starts the app: the "
             "desktop entry runs this command.")},
        {QStringLiteral("import"),
         QStringLiteral(
             "A CSV file has a header row naming its columns: type (steps, distance, energy), start "
             "and end (ISO 8601; in the user's zone without an offset), value and source, and "
             "optionally unit (count, m, km, mi, ft, kcal, Cal, kJ), user_entered (1 or 0) and "
             "device. The import is one transaction: on any error, named with its line and column, "
             "nothing is stored, and importing the same file again adds nothing. Shows its progress "
             "on a terminal.")},
        {QStringLiteral("demo"),
         QStringLiteral(
             "N days (default 90) of walking bouts in per-minute samples of a phone and a watch that "
             "overlap, and a few entries typed in by the user; the same seed gives the same history.")},
        {QStringLiteral("add"),
         QStringLiteral(
             "Without --end the sample ends now; without --start it is an instant. T is an ISO 8601 "
             "date and time; --unit takes a unit of the type (count; m, km, mi, ft; kcal, Cal, kJ).")},
        {QStringLiteral("sources"),
         QStringLiteral(
             "Each source with its device kind, first and last sample and sample count. --priority "
             "puts the named sources first; without names it restores the default order (typed in "
             "by the user, then watches, then phones, then other apps).")},
        {QStringLiteral("authorize"),
         QStringLiteral("For the named types (steps, distance, energy) or all of them.")},
        {QStringLiteral("report"),
         QStringLiteral(
             "The step records with each bar's label, percent of its goal and colours, the axis "
             "labels, the distance, the active energy and today's record. --json prints them as one "
             "JSON object.")},
        {QStringLiteral("health"),
         QStringLiteral(
             "The pages are Access, Data sources and Import. With --screenshot it renders the window "
             "to the PNG file and exits.")},
        {QStringLiteral("insights"),
         QStringLiteral(
             "Worked out on this machine: this week against last week and the goal, the streak, the "
             "best day, how often the goal was reached and the daily averages. --json prints them as "
             "one JSON object.")},
    };
    // The map is const, so it is searched with find; a command that is not in it gives an empty
    // string, which commandItems leaves out together with its joining space.
    const auto entry = details.find(name);
    return entry == details.end() ? QString() : entry->second;
}

QList<ManualItem> commandItems() {
    // help is written out by hand and comes first; the others follow in the order of commands().
    QList<ManualItem> items{
        {QStringLiteral("help [--roff]"),
         QStringLiteral(
             "Prints this text; --roff prints it as the source of the manual page dorez-vorn(1).")},
    };
    for (const Command& command : commands()) {
        const QString name = QString::fromLatin1(command.name);
        const QString arguments = QString::fromUtf8(command.arguments);
        const QString details = commandDetails(name);
        // The term is the name and its arguments: "report" with "[--json]" becomes "report
        // [--json]". Without arguments the name stands alone, with no trailing space.
        items.append({arguments.isEmpty() ? name : name + QLatin1Char(' ') + arguments,
                      QString::fromUtf8(command.summary) +
                          (details.isEmpty() ? QString() : QLatin1Char(' ') + details)});
    }
    return items;
}

// Splits text into lines of at most `width` columns (a longer word gets a line of its own).
QStringList wrapped(const QString& text, int width) {
    QStringList lines;
    QString line;
    // Empty parts are skipped, so runs of spaces collapse to one and an empty text gives no lines
    // at all.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 counts the joining space. At width 10, "daily" and "goal" fit, as 5 + 1 + 4 is 10,
        // while "daily" and "steps" make 11 and break. The check for an empty line keeps an
        // overlong word from putting a blank line before itself; with a tiny or negative width
        // each word simply gets its own line.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The loop stores a line only when the next word does not fit, so the last one is still
    // pending here.
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// Lines after the first are indented by `hanging` more.
void appendWrapped(QString& out, const QString& text, int indent, int width, int hanging = 0) {
    // The hanging indent is taken off the width of every line, the first included. With width 80,
    // indent 2 and hanging 2, the text wraps at 76: the first line ends by column 78 and the later
    // ones by column 80.
    const QStringList lines = wrapped(text, width - indent - hanging);
    for (qsizetype i = 0; i < lines.size(); ++i)
        out += QString(indent + (i == 0 ? 0 : hanging), QLatin1Char(' ')) + lines.at(i) + QLatin1Char('\n');
}

// Text for roff: backslashes and minus signs escaped.
QString roffEscaped(const QString& text) {
    QString escaped = text;
    // Backslashes must go first. "a-b" becomes "a\-b"; in the other order the backslash just added
    // would be escaped as well, giving "a\e-b". For the same reason text must pass through here
    // only once.
    return escaped.replace(QLatin1Char('\\'), QStringLiteral("\\e"))
        .replace(QLatin1Char('-'), QStringLiteral("\\-"));
}

// A line of roff text, which must not start with a control character.
QString roffLine(const QString& text) {
    // roff reads a line that starts with a period or an apostrophe as a request. The zero-width \&
    // in front makes it ordinary text. Only the start of the text is checked, so the text must be
    // a single line.
    const bool control = text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\''));
    return (control ? QStringLiteral("\\&") + text : text) + QLatin1Char('\n');
}

// A term in roff fonts: words typed as they are in bold, placeholders (DIR, ISO-8601, NAME) in
// italics, brackets, bars and ellipses in roman. The first word of a term, or of each of its
// comma-separated forms, is a name ("TZ", "DISPLAY, WAYLAND_DISPLAY"), never a placeholder.
QString roffTerm(const QString& term) {
    // Splits a term into words and single characters without losing any. A period or colon stays
    // inside a word only when more word characters follow, so "defaults.json" is one token but
    // "OPTION..." is OPTION and three periods.
    static const QRegularExpression token(QStringLiteral("[A-Za-z0-9_%-]+(?:[.:][A-Za-z0-9_%-]+)*|."));
    // The whole token must be capitals, digits and minus signs after a leading capital. An
    // underscore rules it out, so XDG_DATA_HOME is never a placeholder.
    static const QRegularExpression placeholder(QStringLiteral("^[A-Z][A-Z0-9-]*$"));
    QString out;
    // True until the first token other than a space has been handled, and again after each comma.
    bool formStart = true;
    for (auto match = token.globalMatch(term); match.hasNext();) {
        const QString part = match.next().captured();
        const QString escaped = roffEscaped(part);
        // In "--profile DIR" the option comes first and is bold, then DIR is italic. In "DISPLAY,
        // WAYLAND_DISPLAY" the first word is a name because it starts the term. The font is chosen
        // from the raw part, since the escaped one has added backslashes that would no longer
        // match.
        if (!formStart && placeholder.match(part).hasMatch())
            out += QStringLiteral("\\fI") + escaped + QStringLiteral("\\fR");
        else if (part.size() > 1 || part.at(0).isLetterOrNumber())
            out += QStringLiteral("\\fB") + escaped + QStringLiteral("\\fR");
        else
            out += escaped;
        // Spaces leave the flag alone, so it survives the gap after a comma. A bracket clears it,
        // which is why OPTION in "[OPTION...]" is set as a placeholder although it is the first
        // word.
        if (part != QLatin1String(" "))
            formStart = part == QLatin1String(",");
    }
    return out;
}

} // namespace

Manual programManual() {
    // The language codes come from the shipped list, joined as alternatives for the --language
    // term below.
    const QString languages = LocalizationManager::shippedLanguages().join(QLatin1Char('|'));
    Manual manual;
    manual.summary = QStringLiteral("pedometer: your daily steps against a goal");
    // The program's name is left out here; both renderers put it in front of each form.
    manual.synopsis = {
        QStringLiteral("[OPTION...]"),
        QStringLiteral("[OPTION...] COMMAND [ARGUMENT...]"),
    };
    // A section is a title, a text and a list of items. The text or the items may be empty, and
    // the renderers then print nothing for them.
    manual.sections.append(
        {QStringLiteral("Description"),
         QStringLiteral(
             "Dorez Vorn shows today's steps against a daily goal as a ring, with the distance walked "
             "and the energy spent, and draws the step history as bar charts for four periods. It "
             "reads the steps from a health store in the user's profile, which takes exports of "
             "health apps and CSV files. With no command the app window opens; the commands work "
             "on the same profile from a terminal, also while the app runs."),
         {}});
    // Terms are written the way they are typed, because roffTerm derives the fonts from their
    // spelling: placeholders in capitals, fixed words in lower case. The --screen term takes its
    // choices from startScreenNames.
    manual.sections.append(
        {QStringLiteral("Options"),
         QString(),
         {
             {QStringLiteral("--profile DIR"),
              QStringLiteral("The folder of the settings, the health store and the analytics outbox "
                             "(default: $XDG_DATA_HOME/dorez-vorn, that is ~/.local/share/dorez-vorn).")},
             {QStringLiteral("--now ISO-8601"),
              QStringLiteral("Fixes the clock at this date and time, for reproducible runs.")},
             {QStringLiteral("--idiom phone|tablet|desktop"),
              QStringLiteral("The device kind, instead of the one inferred from the screen's size.")},
             {QStringLiteral("--screen ") + startScreenNames.join(QLatin1Char('|')),
              QStringLiteral(
                  "Opens the home screen on a period, or the settings screen, the goal editor or the "
                  "insights sheet over it.")},
             {QStringLiteral("--screenshot PNG"),
              QStringLiteral(
                  "Saves the window as a PNG file once it rests (five seconds at most) and quits.")},
             {QStringLiteral("--link URL"), QStringLiteral("Opens the window with this link waiting.")},
             {QStringLiteral("--appearance light|dark"),
              QStringLiteral("Shows the light or the dark palette for this run, whatever the profile and the "
                             "desktop say.")},
             {QStringLiteral("--language ") + languages,
              QStringLiteral("Shows the texts in this language for this run instead of the desktop's.")},
             {QStringLiteral("--help, -h"),
              QStringLiteral("Prints this text (the same as the help command).")},
             {QStringLiteral("--version"), QStringLiteral("Prints the program's version.")},
         }});
    // The items are generated, so a command added to the table appears here without an edit; only
    // its longer description has to be added in commandDetails.
    manual.sections.append(
        {QStringLiteral("Commands"),
         QStringLiteral(
             "Every command reports a wrong argument as one line on the standard error and exits with "
             "status 2."),
         commandItems()});
    // Variables that are explained together share one item, separated by a comma, which lets
    // roffTerm set each of them as a name.
    manual.sections.append(
        {QStringLiteral("Environment"),
         QString(),
         {
             {QStringLiteral("TZ"), QStringLiteral("The user's time zone: days start at its midnight.")},
             {QStringLiteral("XDG_DATA_HOME"),
              QStringLiteral("Holds the default profile folder, dorez-vorn.")},
             {QStringLiteral("XDG_RUNTIME_DIR"),
              QStringLiteral("Holds the local socket on which a running app takes links, one per profile.")},
             {QStringLiteral("DISPLAY, WAYLAND_DISPLAY"),
              QStringLiteral("Without either, open hands links only to a running app and starts none.")},
             {QStringLiteral("QT_QPA_PLATFORM"),
              QStringLiteral("offscreen draws the window without a display, with the software renderer.")},
             {QStringLiteral("DOREZVORN_LINK_HOST"),
              QStringLiteral("The host of the app's https links, instead of the build's.")},
             {QStringLiteral("DOREZVORN_CONFIG_KEY"),
              QStringLiteral("64 hexadecimal characters: the key of the enciphered configuration values, "
                             "instead of the build's.")},
             {QStringLiteral("DOREZVORN_SANDBOX"),
              QStringLiteral("1 uses the sandbox back end's key, as debug builds do.")},
             {QStringLiteral("DOREZVORN_ANALYTICS_MEASUREMENT_ID, DOREZVORN_ANALYTICS_API_SECRET"),
              QStringLiteral(
                  "With both, the analytics events are uploaded with the Measurement Protocol; "
                  "without, nothing leaves the machine. They take precedence over analytics.ini.")},
             {QStringLiteral("DOREZVORN_ANALYTICS_ENDPOINT"),
              QStringLiteral("The upload's address: HTTPS, or plain HTTP to a loopback address only.")},
         }});
    manual.sections.append(
        {QStringLiteral("Files"),
         QStringLiteral("In the profile folder:"),
         {
             {QStringLiteral("defaults.json"),
              QStringLiteral(
                  "The stored settings (see defaults). One that cannot be read, or larger than 1 MB, "
                  "is set aside as defaults.json.corrupt-TIME and the defaults apply.")},
             {QStringLiteral("health.sqlite"),
              QStringLiteral("The health store: samples, sources, their priorities and the access answers "
                             "(SQLite in WAL mode, shared by the app, the commands and importers).")},
             {QStringLiteral("analytics.sqlite"),
              QStringLiteral("The analytics outbox: the newest 10000 events not yet uploaded.")},
             {QStringLiteral("analytics.ini"),
              QStringLiteral("Optional upload settings: measurementId=, apiSecret= and endpoint=.")},
         }});
    // These statuses are a contract with scripts and have to stay in step with the commands:
    // runHealthCommand, for one, returns 1 when its window cannot be opened.
    manual.sections.append(
        {QStringLiteral("Exit status"),
         QString(),
         {
             {QStringLiteral("0"), QStringLiteral("Success.")},
             {QStringLiteral("1"),
              QStringLiteral("The command failed: a file or the store could not be read or "
                             "written, a key has no value, no app took the link.")},
             {QStringLiteral("2"), QStringLiteral("A wrong option, command or argument.")},
         }});
    return manual;
}

QString manualAsText(const Manual& manual, int width) {
    QString out;
    // The first form follows "usage: " and the others are indented by its seven characters, so the
    // program names line up. These lines are not wrapped to the width.
    for (int i = 0; i < manual.synopsis.size(); ++i)
        out += (i == 0 ? QStringLiteral("usage: ") : QStringLiteral("       ")) +
               QStringLiteral("dorez-vorn ") + manual.synopsis.at(i) + QLatin1Char('\n');
    for (const ManualSection& section : manual.sections) {
        // Titles are stored with a capital and shown here in lower case with a colon, as in "exit
        // status:"; the roff form turns the same titles into capitals.
        out += QLatin1Char('\n') + section.title.toLower() + QStringLiteral(":\n");
        if (!section.text.isEmpty())
            appendWrapped(out, section.text, 2, width);
        for (const ManualItem& item : section.items) {
            // A term starts at column 2 and continues at 4 when it wraps; its text stands at 6.
            // The deeper text keeps a wrapped term apart from its description. The width includes
            // these indents.
            appendWrapped(out, item.term, 2, width, 2);
            appendWrapped(out, item.text, 6, width);
        }
    }
    return out;
}

QString manualAsRoff(const Manual& manual, const QString& version, const QString& date) {
    // Both values are given to one arg call, which replaces the markers in a single pass, so a
    // percent sign inside the date or the version is not taken for a marker.
    QString out = QStringLiteral(".TH DOREZ\\-VORN 1 \"%1\" \"Dorez Vorn %2\" \"User Commands\"\n")
                      .arg(date, roffEscaped(version));
    // The name, a minus sign and a summary on one line is the form that whatis and apropos index.
    // The fixed part already holds its escapes, so only the summary goes through roffEscaped.
    out += QStringLiteral(".SH NAME\n") +
           roffLine(QStringLiteral("dorez\\-vorn \\- ") + roffEscaped(manual.summary));
    out += QStringLiteral(".SH SYNOPSIS\n");
    // roff fills consecutive lines into one paragraph; the .br before each form after the first
    // starts it on a new line.
    for (int i = 0; i < manual.synopsis.size(); ++i)
        out += (i == 0 ? QString() : QStringLiteral(".br\n")) +
               roffLine(QStringLiteral("\\fBdorez\\-vorn\\fR ") + roffTerm(manual.synopsis.at(i)));
    for (const ManualSection& section : manual.sections) {
        out += QStringLiteral(".SH ") + roffEscaped(section.title.toUpper()) + QLatin1Char('\n');
        if (!section.text.isEmpty())
            out += roffLine(roffEscaped(section.text));
        for (const ManualItem& item : section.items) {
            // .TP takes the next input line as the tag and what follows as the indented body, so
            // the term has to stay on exactly one line. An item without text adds no line, since
            // an empty one would show up as vertical space.
            out += QStringLiteral(".TP\n") + roffLine(roffTerm(item.term));
            if (!item.text.isEmpty())
                out += roffLine(roffEscaped(item.text));
        }
    }
    return out;
}

} // namespace dv
