// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/CommandLine.h"

#include "app/DamagedStore.h"
#include "app/cli/Commands.h"
#include "app/cli/Manual.h"
#include "container/InjectedValues.h"
#include "platform/application/Application.h"
#include "platform/calendar/Calendar.h"
#include "platform/calendar/IsoDateTime.h"
#include "platform/clock/Clock.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/profile/Profile.h"
#include "ui/LocalizationManager.h"

namespace dv {

namespace {

// Turns the program's arguments into GlobalOptions, applies them to the container and the theme,
// and runs the chosen subcommand. Parsing has no effect beyond its result, so a wrong option
// throws UsageError before anything is applied. applyGlobalOptions has to come before runCommand,
// because commands take the profile, clock and store from the container. In this helper, index
// moves on to the value, so the caller's loop steps past it; the next argument is taken whatever
// it looks like, even if it starts with dashes.
QString takeValue(const QStringList& arguments, int& index) {
    const QString option = arguments.at(index);
    if (index + 1 >= arguments.size())
        throw UsageError{QStringLiteral("%1 needs a value").arg(option)};
    return arguments.at(++index);
}

UserInterfaceIdiom parseIdiom(const QString& name) {
    if (const auto idiom = userInterfaceIdiomNamed(name))
        return *idiom;
    throw UsageError{QStringLiteral("--idiom: '%1' is not phone, tablet or desktop").arg(name)};
}

// The system appearance has a name too, but it is refused here because the option exists to force
// one of the two.
AppThemeManager::Appearance parseAppearance(const QString& name) {
    const auto appearance = AppThemeManager::appearanceNamed(name);
    if (!appearance || *appearance == AppThemeManager::Appearance::system)
        throw UsageError{QStringLiteral("--appearance: '%1' is not light or dark").arg(name)};
    return *appearance;
}

QString parseLanguage(const QString& code) {
    const QStringList languages = LocalizationManager::shippedLanguages();
    if (!languages.contains(code))
        throw UsageError{QStringLiteral("--language: '%1' is not one of %2")
                             .arg(code, languages.join(QStringLiteral(", ")))};
    return code;
}

const QString helpCommand = QStringLiteral("help");

// Takes either no argument or exactly --roff; anything else, including --roff with a further word,
// is a usage error.
int runHelpCommand(const QStringList& arguments, QTextStream& out) {
    if (arguments.isEmpty())
        out << manualAsText(programManual());
    else if (arguments == QStringList{QStringLiteral("--roff")})
        out << manualAsRoff(programManual(), QStringLiteral(DOREZVORN_VERSION),
                            QStringLiteral(DOREZVORN_RELEASE_DATE));
    else
        throw UsageError{QStringLiteral("usage: help [--roff]")};
    return 0;
}

} // namespace

// The option's name is passed in only for the error message, so other callers can reuse the parser
// under their own option.
QDateTime parseCommandLineTime(const QString& text, const QString& option) {
    const auto date = parseIsoDateTime(text, Calendar::current());
    if (!date)
        throw UsageError{QStringLiteral("%1: '%2' is not a valid ISO 8601 date and time").arg(option, text)};
    return *date;
}

// Reads options up to the first word that is not one; that word is the command, and the rest is
// left to it unread. For example, "--idiom phone report --now x" sets the idiom, makes "report"
// the command and hands it "--now" and "x". A global option must therefore stand before the
// command. A repeated option keeps its last value.
GlobalOptions parseGlobalOptions(const QStringList& arguments) {
    GlobalOptions options;
    int index = 1;  // past the program name
    for (; index < arguments.size(); ++index) {
        const QString argument = arguments.at(index);
        if (argument == "--profile")
            options.profileDirectory = takeValue(arguments, index);
        else if (argument == "--now")
            options.now = parseCommandLineTime(takeValue(arguments, index), argument);
        else if (argument == "--screenshot")
            options.screenshotPath = takeValue(arguments, index);
        else if (argument == "--idiom")
            options.idiom = parseIdiom(takeValue(arguments, index));
        else if (argument == "--screen") {
            options.screen = takeValue(arguments, index);
            if (!startScreenNames.contains(options.screen))
                throw UsageError{QStringLiteral("--screen: '%1' is not one of %2")
                                     .arg(options.screen, startScreenNames.join(QStringLiteral(", ")))};
        } else if (argument == "--link")
            options.launchLink = QUrl(takeValue(arguments, index), QUrl::StrictMode);
        else if (argument == "--appearance")
            options.appearance = parseAppearance(takeValue(arguments, index));
        else if (argument == "--language")
            options.language = parseLanguage(takeValue(arguments, index));
        else if (argument == "--help" || argument == "-h")
            options.command = helpCommand;
        else if (argument == "--version")
            options.showVersion = true;
        else if (argument.startsWith("--"))
            throw UsageError{QStringLiteral("unknown option %1").arg(argument)};
        else
            break;
    }
    // The loop stopped early, so index is at the command. If options used up all the arguments,
    // command keeps what it had: empty, or help when --help was given.
    if (index < arguments.size()) {
        options.command = arguments.at(index);
        options.commandArguments = arguments.mid(index + 1);
    }
    return options;
}

void applyGlobalOptions(const GlobalOptions& options) {
    if (!options.profileDirectory.isEmpty())
        InjectedValues::profile().set(std::make_shared<Profile>(options.profileDirectory));
    if (options.now)
        InjectedValues::clock().set(std::make_shared<FixedClock>(*options.now));
    if (options.idiom)
        InjectedValues::application().get()->setUserInterfaceIdiom(*options.idiom);
    // Passed on even when unset, unlike the other options, so a run without --appearance hands
    // over an empty optional.
    AppThemeManager::shared().setForcedAppearance(options.appearance);
    if (!options.language.isEmpty())
        LocalizationManager::shared().overrideLanguage(options.language);
}

// A name that is not in the table, such as an empty one, gives false.
bool commandOpensWindow(const QString& name) {
    for (const Command& command : commands()) {
        if (name == QLatin1String(command.name))
            return command.opensWindow;
    }
    return false;
}

bool onlyPrintsDocumentation(const GlobalOptions& options) {
    return options.showVersion || options.command == helpCommand;
}

// Status 0 is returned here for the version, 1 for a damaged health store and 2 for wrong usage or
// an unknown command; otherwise the status is the command's own. A version request wins over any
// command.
int runCommand(const GlobalOptions& options) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (options.showVersion) {
        out << "dorez-vorn " << DOREZVORN_VERSION << "\n";
        return 0;
    }
    // Turns a UsageError into one line and status 2. Other exceptions pass through.
    const auto run = [&](const QString& name, auto&& command) {
        try {
            return command();
        } catch (const UsageError& error) {
            // The two streams buffer separately: flushing first puts whatever the command had
            // already printed ahead of the error.
            out.flush();
            err << "dorez-vorn " << name << ": " << error.message << "\n";
            return 2;
        }
    };
    // Handled ahead of the table, so help works without touching the health store.
    if (options.command == helpCommand)
        return run(helpCommand, [&] { return runHelpCommand(options.commandArguments, out); });
    for (const Command& command : commands()) {
        if (options.command == QLatin1String(command.name)) {
            CommandContext context{options.commandArguments, out, err, options.screenshotPath};
            // The store is fetched only for commands that declare they read it, so the others
            // still run when it is damaged.
            if (command.readsHealthStore) {
                if (const auto store = InjectedValues::healthStore().get(); store->isDamaged()) {
                    err << "dorez-vorn " << command.name << ": " << damagedStoreMessage(*store) << "\n";
                    return 1;
                }
            }
            return run(options.command, [&] { return command.run(context); });
        }
    }
    err << "dorez-vorn: unknown command '" << options.command << "' (see dorez-vorn help)\n";
    return 2;
}

} // namespace dv
