// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ProgramRun.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dv::test::ProgramRun;

// Runs the program as a child process against a temporary profile folder and judges it by its exit
// code, its output and the files it leaves. Runs within one test share state through that folder,
// so a write has to come before the read that checks it, while a new folder for each test keeps
// the tests apart. Tests that open the window also pass an environment that needs no display, and
// take a screenshot as the evidence to examine.
ProgramRun runApp(const QStringList& arguments, const QProcessEnvironment& extra = {}) {
    return dv::test::runDorezVorn(arguments, extra);
}

} // namespace

TEST(CommandLine, DefaultsWriteThenReadKeepsTheType) {
    QTemporaryDir profile;
    const QStringList base{"--profile", profile.path(), "defaults"};
    EXPECT_EQ(runApp(base + QStringList{"write", "notifications", "-int", "1"}).exitCode, 0);
    EXPECT_EQ(runApp(base + QStringList{"write", "haptics", "-bool", "true"}).exitCode, 0);
    // The offset counts: 08:00 at +02:00 is 06:00 UTC, and the reads below expect that UTC form
    // with milliseconds and a Z.
    EXPECT_EQ(runApp(base + QStringList{"write", "progressdate", "-date", "2024-03-15T08:00:00+02:00"}).exitCode, 0);
    EXPECT_EQ(runApp(base + QStringList{"read", "notifications"}).out, "1 (int)\n");
    EXPECT_EQ(runApp(base + QStringList{"read", "progressdate"}).out, "2024-03-15T06:00:00.000Z (date)\n");
    // Without a key, read lists the values sorted by key, not by time of writing: haptics comes
    // first although notifications was written before it.
    const ProgramRun all = runApp(base + QStringList{"read"});
    EXPECT_EQ(all.out, "haptics = true (bool)\nnotifications = 1 (int)\nprogressdate = 2024-03-15T06:00:00.000Z (date)\n");
}

TEST(CommandLine, WrongArgumentsGiveOneLineAndNonZeroExitWithoutWriting) {
    QTemporaryDir profile;
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // Exit code 2 is for arguments that cannot be understood, 1 for a well-formed read of a key
    // that is not set. The last three cases end in a valid "defaults read", so their failure has
    // to come from the option in front of it.
    for (const Case& c : {Case{{"defaults", "write", "haptics", "-bool", "maybe"}, 2},
                          Case{{"defaults", "write", "haptics", "-float", "1"}, 2},
                          Case{{"defaults", "write", "progressdate", "-date", "yesterday"}, 2},
                          Case{{"defaults", "read", "absent"}, 1}, Case{{"nonsense"}, 2},
                          Case{{"--now", "not-a-date", "defaults", "read"}, 2},
                          Case{{"--screen", "tomorrow", "defaults", "read"}, 2},
                          Case{{"--language", "xx", "defaults", "read"}, 2}}) {
        const ProgramRun run = runApp(QStringList{"--profile", profile.path()} + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(c.arguments.join(' '));
        // One newline means one message: silence fails here, and so does a usage text of several
        // lines.
        EXPECT_EQ(run.err.count('\n'), 1) << qPrintable(run.err);
    }
    // The cases share this profile, so an empty listing at the end shows that none of the refused
    // writes left a value behind.
    EXPECT_EQ(runApp({"--profile", profile.path(), "defaults", "read"}).out, "");
}

TEST(CommandLine, ScreenshotOfTheWindowWithoutADisplay) {
    QTemporaryDir profile;
    const QString png = profile.filePath("window.png");
    QProcessEnvironment environment;
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // An empty DISPLAY leaves no X server to fall back on, so the window has to be drawn by Qt's
    // offscreen platform.
    environment.insert("DISPLAY", "");
    const ProgramRun run = runApp({"--profile", profile.path(), "--screenshot", png}, environment);
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.err);
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(390, 844));
    // Collects the distinct colours on a grid of every seventh pixel, 56 columns by 121 rows for a
    // 390 by 844 image. A window that painted nothing would give one colour or very few, hence the
    // threshold of 10 below.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 10) << "not blank";
}

// The stores stay open for the process's life; as the window quits it empties their write-ahead
// logs into the databases, so the next launch has none to read back.
TEST(CommandLine, TheWindowEmptiesTheStoresLogsAsItQuits) {
    QTemporaryDir profile;
    const ProgramRun add = runApp({"--profile", profile.path(), "--now", "2024-03-15T10:30:00Z", "add", "steps", "900"});
    ASSERT_EQ(add.exitCode, 0) << qPrintable(add.err);
    // The log must hold something before the window starts, or finding it empty afterwards would
    // prove nothing.
    ASSERT_GT(QFileInfo(profile.filePath("health.sqlite-wal")).size(), 0);
    QProcessEnvironment environment;
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DISPLAY", "");
    const ProgramRun launch = runApp({"--profile", profile.path(), "--now", "2024-03-15T10:30:00Z", "--screenshot",
                                      profile.filePath("window.png")},
                                     environment);
    ASSERT_EQ(launch.exitCode, 0) << qPrintable(launch.err);
    // QFileInfo gives size 0 for a file that does not exist too, so a log that was deleted passes
    // just as one that was cut to nothing.
    for (const char* log : {"health.sqlite-wal", "analytics.sqlite-wal"})
        EXPECT_EQ(QFileInfo(profile.filePath(log)).size(), 0) << log;
    // Nothing was lost on the way.
    const ProgramRun tail = runApp({"--profile", profile.path(), "analytics", "tail"});
    EXPECT_TRUE(tail.out.contains("Welcome_Start")) << qPrintable(tail.out);
    // The sample came from the first run and was still in the log when the window started. Finding
    // it now shows that the log was carried over into the database and not merely dropped.
    const ProgramRun sources = runApp({"--profile", profile.path(), "sources", "steps"});
    EXPECT_TRUE(sources.out.contains("1 samples")) << qPrintable(sources.out);
}

TEST(CommandLine, AFirstLaunchRecordsTheWelcomePageAndTheTabletLayoutInOrder) {
    QTemporaryDir profile;
    QProcessEnvironment environment;
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DISPLAY", "");
    const ProgramRun launch = runApp({"--profile", profile.path(), "--now", "2024-03-15T10:30:00Z", "--idiom", "tablet",
                                      "--screenshot", profile.filePath("window.png")},
                                     environment);
    ASSERT_EQ(launch.exitCode, 0) << qPrintable(launch.err);
    // A tablet's window, not a phone's.
    EXPECT_EQ(QImage(profile.filePath("window.png")).size(), QSize(1024, 768));

    const ProgramRun tail = runApp({"--profile", profile.path(), "analytics", "tail"});
    ASSERT_EQ(tail.exitCode, 0) << qPrintable(tail.err);
    // Fields in a tail line are parted by two spaces and the name is the second, so "a
    // Welcome_Start  b" gives "Welcome_Start". The names stay in printed order, which the index
    // checks below rely on.
    QStringList names;
    for (const QString& line : tail.out.split('\n', Qt::SkipEmptyParts))
        names.append(line.section(QStringLiteral("  "), 1, 1));
    // The tablet's window is as wide as the offscreen screen or wider: it fills it.
    ASSERT_EQ(names.size(), 2) << qPrintable(tail.out);
    EXPECT_EQ(names[0], "Welcome_Start");
    EXPECT_TRUE(names[1].startsWith("iPad_") && names[1].endsWith("_Full")) << qPrintable(tail.out);
}
