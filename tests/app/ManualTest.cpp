// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/Manual.h"

#include "app/cli/CommandLine.h"
#include "app/cli/Commands.h"
#include "support/ProgramRun.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::ProgramRun;
using test::runDorezVorn;

// Checks the manual from several sides: the real program's output against the manual rendered in
// the test, the documented options against the parser, and the text and roff formatters on small
// handmade manuals with exact expected output. This helper matches a title exactly and returns a
// reference into the manual it is given, so that manual must outlive the result. An unknown title
// throws, which GoogleTest reports as a failure of the calling test.
const ManualSection& section(const Manual& manual, const QString& title) {
    for (const ManualSection& candidate : manual.sections)
        if (candidate.title == title)
            return candidate;
    throw std::runtime_error("no section " + title.toStdString());
}

// A value the parser takes for an option's placeholder or list of choices.
QString sampleValue(const QString& placeholder) {
    static const QMap<QString, QString> samples{{"DIR", "/tmp/profile"},
                                                {"ISO-8601", "2024-06-15T14:00:00"},
                                                {"PNG", "/tmp/window.png"},
                                                {"URL", "dorezvorn:///home"}};
    // A placeholder missing from the table is taken as a list of choices and gives its first one,
    // so "a|b" becomes "a". Without a bar the placeholder itself is the value.
    return samples.value(placeholder, placeholder.section('|', 0, 0));
}

TEST(ManualTest, HelpPrintsTheManualWithEveryCommandAndItsArguments) {
    const ProgramRun help = runDorezVorn({"help"});
    ASSERT_EQ(help.exitCode, 0) << qPrintable(help.err);
    EXPECT_EQ(help.out, manualAsText(programManual()));
    EXPECT_EQ(runDorezVorn({"--help"}).out, help.out);
    for (const Command& command : commands()) {
        const QString term = QStringLiteral("%1 %2").arg(command.name, command.arguments);
        // Help text may wrap between a command and its arguments; simplified() turns each run of
        // spaces and line breaks into one space, so the term is still found.
        EXPECT_TRUE(help.out.simplified().contains(term)) << qPrintable(term);
    }
    // The newlines on both sides require each heading to stand alone on its line, not merely to
    // occur in a sentence.
    for (const char* title : {"options:", "commands:", "environment:", "files:", "exit status:"})
        EXPECT_TRUE(help.out.contains(QStringLiteral("\n%1\n").arg(title))) << qPrintable(title);
    EXPECT_TRUE(help.out.contains("\n  --version\n"));
    for (const QString& line : help.out.split('\n'))
        EXPECT_LE(line.size(), 80) << qPrintable(line);
}

TEST(ManualTest, VersionAndManualPageSourceNeedNoProfile) {
    // The profile path is one not expected to exist, so a version request that depended on an
    // existing profile would fail here.
    const ProgramRun version = runDorezVorn({"--profile", "/nonexistent/profile", "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("dorez-vorn %1\n").arg(DOREZVORN_VERSION));

    const ProgramRun roff = runDorezVorn({"help", "--roff"});
    EXPECT_EQ(roff.exitCode, 0);
    EXPECT_TRUE(roff.out.startsWith(QStringLiteral(".TH DOREZ\\-VORN 1 \"%1\" \"Dorez Vorn %2\"")
                                        .arg(DOREZVORN_RELEASE_DATE, DOREZVORN_VERSION)))
        << qPrintable(roff.out.left(80));

    const ProgramRun wrong = runDorezVorn({"help", "--html"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err, "dorez-vorn help: usage: help [--roff]\n");
}

TEST(ManualTest, EveryDocumentedOptionIsOneTheCommandLineTakes) {
    const Manual manual = programManual();  // held: the loop reads into it
    for (const ManualItem& option : section(manual, "Options").items) {
        // "--help, -h" is two spellings; "--profile DIR" one with its value.
        for (const QString& form : option.term.split(", ")) {
            // The parser is given the program name first, then the spelling without its value:
            // "--profile DIR" ends up as dorez-vorn, --profile, /tmp/profile.
            QStringList arguments{"dorez-vorn", form.section(' ', 0, 0)};
            if (form.contains(' '))
                arguments << sampleValue(form.section(' ', 1));
            EXPECT_NO_THROW(parseGlobalOptions(arguments)) << qPrintable(arguments.join(' '));
        }
    }
    // The parser does reject an option it does not know, which gives the no-throw checks above
    // their meaning.
    EXPECT_THROW(parseGlobalOptions({"dorez-vorn", "--verbose"}), UsageError);
}

TEST(ManualTest, RoffEscapesTextAndSetsTermsInTheirFonts) {
    const Manual manual{
        "a summary",
        {"[OPTION...] FILE"},
        {{"Details",
          ".starts with a dot, has a back\\slash and a dash-separated word",
          {{"--size N|max", "'quoted at the start"}, {"run", ""}}}},
    };
    const QString roff = manualAsRoff(manual, "1.2.3", "2024-06-15");
    // A dot or quote at the start of a line would be read as a roff request, so \& goes before it,
    // while a backslash becomes \e and a dash \-. In terms, literal words are bold and capitalised
    // placeholders italic: "--size N|max" switches font at N and back at max. The item with no
    // text ends after its term.
    EXPECT_EQ(roff, ".TH DOREZ\\-VORN 1 \"2024-06-15\" \"Dorez Vorn 1.2.3\" \"User Commands\"\n"
                    ".SH NAME\n"
                    "dorez\\-vorn \\- a summary\n"
                    ".SH SYNOPSIS\n"
                    "\\fBdorez\\-vorn\\fR [\\fIOPTION\\fR...] \\fIFILE\\fR\n"
                    ".SH DETAILS\n"
                    "\\&.starts with a dot, has a back\\eslash and a dash\\-separated word\n"
                    ".TP\n"
                    "\\fB\\-\\-size\\fR \\fIN\\fR|\\fBmax\\fR\n"
                    "\\&'quoted at the start\n"
                    ".TP\n"
                    "\\fBrun\\fR\n");
}

TEST(ManualTest, TextWrapsParagraphsUnderTheirTerms) {
    const Manual manual{"", {"COMMAND"}, {{"Things", "", {{"--long", "one two three four five six"}}}}};
    // At width 20 with an indent of six, "one two three" reaches column 19 and adding "four" would
    // reach 24, so the line breaks there. The usage line is 25 characters long and stays whole.
    EXPECT_EQ(manualAsText(manual, 20), "usage: dorez-vorn COMMAND\n"
                                        "\n"
                                        "things:\n"
                                        "  --long\n"
                                        "      one two three\n"
                                        "      four five six\n");
}

} // namespace
} // namespace dv
