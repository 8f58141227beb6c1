// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/CommandLine.h"
#include "app/cli/Commands.h"
#include "app/cli/Manual.h"
#include "support/ProgramRun.h"
#include "ui/LocalizationManager.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::ProgramRun;
using test::runProcess;

// Points into the source tree, so the tests read the files as they are there and need no installed
// program.
const QString completions = QStringLiteral(DOREZVORN_SOURCE_DIR "/resources/completions");

// What bash offers for the last word of a command line, with the completion file loaded as
// bash-completion loads it and the function it registers for dorez-vorn called.
QStringList bashCompletions(const QStringList& words) {
    // The script sets by hand the variables bash fills in on a Tab press. For the words
    // dorez-vorn, defaults and an empty one, $# is 3 and COMP_CWORD is 2. The function is then
    // given the command, the word being completed (empty) and the one before it (defaults), as
    // bash itself does, and leaves its offers in COMPREPLY. Its name is cut out of what "complete
    // -p" prints after -F.
    const QString script = QStringLiteral(
        "source \"$1\"; shift\n"
        "function=$(complete -p dorez-vorn | sed -n 's/.*-F \\([^ ]*\\).*/\\1/p')\n"
        "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMP_LINE=\"$*\"; COMP_POINT=${#COMP_LINE}\n"
        "\"$function\" dorez-vorn \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD - 1]}\" "
        "2>/dev/null\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
    // After -c and the script, the next argument becomes $0, so the extra "bash" is what makes the
    // completion file $1. The script shifts that away and keeps the words.
    const ProgramRun run = runProcess(
        QStringLiteral("bash"), QStringList{"-c", script, "bash", completions + "/dorez-vorn.bash"} + words);
    EXPECT_EQ(run.exitCode, 0) << qPrintable(run.err);
    // With no offers printf still prints one empty line; dropping empty parts turns that into an
    // empty list.
    QStringList offered = run.out.split('\n', Qt::SkipEmptyParts);
    offered.sort();
    return offered;
}

QStringList sorted(QStringList words) {
    words.sort();
    return words;
}

QStringList commandNames() {
    // "help" is put in by hand beside the names that commands() gives.
    QStringList names{"help"};
    for (const Command& command : commands())
        names << command.name;
    return sorted(names);
}

// The options the manual documents, each spelling.
QStringList documentedOptions() {
    QStringList options;
    for (const ManualSection& section : programManual().sections)
        if (section.title == "Options")
            for (const ManualItem& item : section.items)
                for (const QString& form : item.term.split(", "))
                    if (form.startsWith("--"))
                        options << form.section(' ', 0, 0);
    return sorted(options);
}

TEST(CompletionTest, BashCompletesWhatTheProgramTakes) {
    struct Case {
        QStringList words;
        QStringList expected;
    };
    // The last word is the one being completed, and an empty one stands for a word not yet begun.
    // Expected lists are in the order of QString's sort, which puts capitals first, hence "kJ"
    // before "kcal". Units are offered whatever the kind of sample, so energy units appear for a
    // distance.
    const Case cases[] = {
        {{"dorez-vorn", ""}, commandNames()},
        {{"dorez-vorn", "--"}, documentedOptions()},
        {{"dorez-vorn", "--language", ""}, sorted(LocalizationManager::shippedLanguages())},
        {{"dorez-vorn", "--screen", ""}, sorted(startScreenNames)},
        {{"dorez-vorn", "--idiom", "ta"}, {"tablet"}},
        // Global options and their values come before the command.
        {{"dorez-vorn", "--profile", "/tmp/p", "--appearance", "dark", "re"}, {"report"}},
        {{"dorez-vorn", "defaults", ""}, {"delete", "read", "write"}},
        {{"dorez-vorn", "defaults", "read", ""}, sorted(defaultsKeys())},
        {{"dorez-vorn", "defaults", "write", "haptics", ""},
         {"-bool", "-date", "-double", "-int", "-string"}},
        {{"dorez-vorn", "defaults", "read", "haptics", ""}, {}},
        {{"dorez-vorn", "report", "--period", ""}, {"month", "today", "week", "year"}},
        {{"dorez-vorn", "add", ""}, {"distance", "energy", "steps"}},
        {{"dorez-vorn", "add", "steps", "100", "--device", ""}, {"other", "phone", "watch"}},
        {{"dorez-vorn", "add", "distance", "5", "--unit", "k"}, {"kJ", "kcal", "km"}},
        {{"dorez-vorn", "sources", "energy", ""}, {"--priority"}},
        {{"dorez-vorn", "authorize", "--all", "de"}, {"deny"}},
        {{"dorez-vorn", "--language", "de", "health", ""}, {"access", "import", "sources"}},
        {{"dorez-vorn", "analytics", "tail", ""}, {"--follow"}},
        {{"dorez-vorn", "help", ""}, {"--roff"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bashCompletions(c.words), c.expected) << qPrintable(c.words.join(' '));
}

TEST(CompletionTest, BashCompletesPathsForImport) {
    QTemporaryDir folder;
    // Two names share the prefix "ex" and one does not, so the test sees both that matches are
    // offered and that other files are left out. Opening for writing is enough to create them.
    for (const char* name : {"export.zip", "export.xml", "steps.csv"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(bashCompletions({"dorez-vorn", "import", folder.filePath("ex")}),
              (QStringList{folder.filePath("export.xml"), folder.filePath("export.zip")}));
}

// Zsh is not run here; its file parses and names what the bash one completes.
TEST(CompletionTest, ZshCompletionParsesAndNamesEveryCommandLanguageAndKey) {
    const QString path = completions + "/_dorez-vorn";
    // With -n zsh reads the file and checks its syntax but runs nothing.
    const ProgramRun syntax = runProcess(QStringLiteral("zsh"), {"-n", path});
    EXPECT_EQ(syntax.exitCode, 0) << qPrintable(syntax.err);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith("#compdef dorez-vorn\n")) << "zsh finds the function by its first line";
    // The quote before the name and the colon after it pin down the whole word, so a longer
    // command that merely contains the name does not count.
    for (const QString& command : commandNames())
        EXPECT_TRUE(text.contains("'" + command + ":")) << qPrintable(command);
    // An option stands either directly before its bracketed description or first in a brace group
    // of spellings; the character after it keeps a longer option with the same beginning from
    // matching.
    for (const QString& option : documentedOptions())
        EXPECT_TRUE(text.contains(option + "[") || text.contains("{" + option + ",")) << qPrintable(option);
    // Captures the words between the parentheses after the language option. If nothing matches,
    // the capture is empty and the comparison fails.
    const QRegularExpression languages(QStringLiteral("--language\\[[^]]*\\]:language:\\(([^)]*)\\)"));
    EXPECT_EQ(sorted(languages.match(text).captured(1).split(' ')),
              sorted(LocalizationManager::shippedLanguages()));
    // simplified() turns line breaks and runs of spaces into single spaces, so the list may be
    // wrapped in the file. Unlike the languages, the keys have to stand in the order of
    // defaultsKeys().
    EXPECT_TRUE(text.simplified().contains("(" + defaultsKeys().join(' ') + ")"));
}

} // namespace
} // namespace dv
