// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The health subcommands, run as a user would run them.
#include "support/ProgramRun.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Outcome = dv::test::ProgramRun;

// Runs the real program once per command and compares its exit code, stdout and stderr with the
// exact text a user would see. Each run is a new process, so a command learns of earlier ones
// through the profile directory alone. The clock is fixed with --now and the time zone with TZ,
// which keeps printed times, demo data and backup file names the same on any machine. Tests
// therefore build up state by running commands in order on one profile, and use a fresh temporary
// profile to start clean.
Outcome run(const QString& profile, const QStringList& arguments) {
    return dv::test::runDorezVorn(QStringList{"--profile", profile, "--now", "2024-03-15T18:00:00+01:00"} + arguments,
                              dv::test::environmentWith("TZ", "Europe/Berlin"));
}

TEST(HealthCommands, AddListsSourcesInPriorityOrderWhichCanBeChanged) {
    QTemporaryDir profile;
    const Outcome added = run(profile.path(), {"add", "steps", "600", "--start", "2024-03-15T10:00", "--end",
                                           "2024-03-15T10:10", "--source", "Phone", "--device", "phone"});
    EXPECT_EQ(added.exitCode, 0) << added.err.toStdString();
    // The times were given without an offset. They are read in Berlin time, which is +01:00 in
    // March.
    EXPECT_EQ(added.out.toStdString(),
              "Added 600 count of steps from Phone, 2024-03-15T10:00:00+01:00 to 2024-03-15T10:10:00+01:00\n");
    EXPECT_EQ(run(profile.path(), {"add", "distance", "0.5", "--unit", "km", "--source", "Watch", "--device", "watch"})
                  .exitCode,
              0);
    // Overlaps the Phone sample from 10:05 to 10:10 and gives Watch its first steps sample. Its
    // exit code is not checked here, but the listing below needs the sample to be stored.
    run(profile.path(), {"add", "steps", "500", "--start", "2024-03-15T10:05", "--end", "2024-03-15T10:15",
                         "--source", "Watch", "--device", "watch"});

    const Outcome listed = run(profile.path(), {"sources", "steps"});
    EXPECT_EQ(listed.exitCode, 0);
    // A dot does not match a line break, so Phone must stand on the line right after Watch.
    EXPECT_TRUE(listed.out.contains(QRegularExpression("1\\. Watch +watch .*\n +2\\. Phone +phone")))
        << listed.out.toStdString();
    // Naming one source is enough to move it to the front.
    const Outcome reordered = run(profile.path(), {"sources", "steps", "--priority", "Phone"});
    EXPECT_TRUE(reordered.out.contains(QRegularExpression("1\\. Phone .*placed by --priority")))
        << reordered.out.toStdString();

    // The command line is well formed but names a source without steps samples, so the exit code
    // is 1 and not the 2 of a usage mistake.
    const Outcome unknown = run(profile.path(), {"sources", "steps", "--priority", "Tablet"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.err.toStdString(), "dorez-vorn sources: no source named 'Tablet' has steps samples\n");
}

TEST(HealthCommands, DemoIsTheSameForASeedAndAddsNothingTheSecondTime) {
    QTemporaryDir first;
    QTemporaryDir second;
    const Outcome a = run(first.path(), {"demo", "--days", "14", "--seed", "3"});
    const Outcome b = run(second.path(), {"demo", "--days", "14", "--seed", "3"});
    EXPECT_EQ(a.exitCode, 0) << a.err.toStdString();
    EXPECT_EQ(a.out, b.out);
    // The pattern asks for at least two digits, so ten samples or more, and for none of them to
    // have been stored before.
    EXPECT_TRUE(a.out.contains(QRegularExpression("^Added [1-9][0-9]+ samples of 14 days .*\\(0 already stored\\)")))
        << a.out.toStdString();
    // The same seed, days and clock produce the same samples, which the store recognises and does
    // not add again.
    const Outcome again = run(first.path(), {"demo", "--days", "14", "--seed", "3"});
    EXPECT_TRUE(again.out.startsWith("Added 0 samples")) << again.out.toStdString();
    // Equal printed totals could hide different data, so the stored sources are compared as well.
    EXPECT_EQ(run(first.path(), {"sources", "steps"}).out, run(second.path(), {"sources", "steps"}).out);
}

TEST(HealthCommands, AuthorizeWritesTheAnswersTheAccessSheetWould) {
    QTemporaryDir profile;
    EXPECT_EQ(run(profile.path(), {"authorize", "--all", "allow"}).out.toStdString(),
              "steps: allowed\ndistance: allowed\nenergy: allowed\n");
    // The last word is the answer and the words before it are types. The reply lists the types
    // named, so distance is absent here.
    EXPECT_EQ(run(profile.path(), {"authorize", "steps", "energy", "deny"}).out.toStdString(),
              "steps: denied\nenergy: denied\n");
    // A reset is a third state, not a denial: the type goes back to not determined.
    EXPECT_EQ(run(profile.path(), {"authorize", "energy", "reset"}).out.toStdString(), "energy: not determined\n");
}

struct Mistake {
    // What follows the profile and clock options that run puts in front.
    QStringList arguments;
    // 2 for arguments that cannot be accepted as written, 1 for a well-formed request that is
    // refused.
    int exitCode;
    // The whole of stderr including the line break, so a usage text printed after it would fail
    // the test.
    const char* error;
};

class WrongArguments : public ::testing::TestWithParam<Mistake> {};

TEST_P(WrongArguments, AreOneLineOnStderr) {
    QTemporaryDir profile;
    const Outcome result = run(profile.path(), GetParam().arguments);
    EXPECT_EQ(result.exitCode, GetParam().exitCode);
    EXPECT_EQ(result.err.toStdString(), GetParam().error);
    // Errors stay off stdout, so a script that reads the output does not take a message for data.
    EXPECT_TRUE(result.out.isEmpty());
}

// A health store with demo data whose file is then overwritten at its start.
QByteArray damageStore(const QString& profile) {
    // The demo run creates the store file that is overwritten next. Expectations are used because
    // an ASSERT cannot return from a function that has a result.
    EXPECT_EQ(run(profile, {"demo", "--days", "3"}).exitCode, 0);
    QFile store(profile + "/health.sqlite");
    // ReadWrite does not truncate the file, as WriteOnly would. The first 4096 bytes are replaced,
    // and whatever the store holds beyond them stays.
    EXPECT_TRUE(store.open(QIODevice::ReadWrite));
    store.write(QByteArray(4096, 'x'));
    // Closing flushes the buffered bytes, so the read that follows sees what is on the disk.
    store.close();
    EXPECT_TRUE(store.open(QIODevice::ReadOnly));
    // Returns the whole damaged file, so that a test can later prove that not one byte of it
    // changed.
    return store.readAll();
}

// An unreadable or missing file gives an empty array, which cannot equal the non-empty bytes it is
// compared with.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Goes through the life of a damaged store on one profile: commands refuse it, a reset moves it
// aside, a second reset finds nothing to do, and new damage gets a name of its own. The order
// matters, since each step relies on the files left by the one before.
TEST(HealthCommands, ADamagedStoreStopsEveryReaderWithOneLineAndIsOnlyMovedAsideOnRequest) {
    QTemporaryDir profile;
    const QByteArray damaged = damageStore(profile.path());
    const QString csv = profile.filePath("samples.csv");
    QFile samples(csv);
    ASSERT_TRUE(samples.open(QIODevice::WriteOnly));
    samples.write("type,start,end,value\nsteps,2024-03-15T10:00,2024-03-15T10:10,600\n");
    // Closed before the import runs, because another process has to find the complete file.
    samples.close();
    // Commands that write are here too. An add, import, demo or authorize must stop before it
    // touches the damaged file.
    const QList<QStringList> readers{{"report", "--period", "today"},
                                     {"report", "--period", "week", "--json"},
                                     {"insights"},
                                     {"import", csv},
                                     {"add", "steps", "5"},
                                     {"demo", "--days", "1"},
                                     {"sources", "steps"},
                                     {"authorize", "--all", "allow"}};
    // The part of the message that the commands share. The loop puts the program name and the
    // subcommand in front, as in "dorez-vorn report: the health store".
    const QString line = QStringLiteral(": the health store %1 cannot be read (file is not a database); "
                                        "`dorez-vorn store reset` moves it aside and starts a new one\n")
                             .arg(profile.filePath("health.sqlite"));
    for (const QStringList& arguments : readers) {
        const Outcome outcome = run(profile.path(), arguments);
        EXPECT_EQ(outcome.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.err, "dorez-vorn " + arguments.first() + line) << arguments.join(' ').toStdString();
        EXPECT_EQ(outcome.out, "") << arguments.join(' ').toStdString();
    }
    // Checked once after the loop: a change made by any of the commands would still show here.
    EXPECT_EQ(contents(profile.filePath("health.sqlite")), damaged) << "never written over";

    // The name of the moved file carries the time in UTC, so 18:00 at +01:00 becomes T170000.
    const Outcome reset = run(profile.path(), {"store", "reset"});
    ASSERT_EQ(reset.exitCode, 0) << reset.err.toStdString();
    // The clock is --now: 2024-03-15T18:00:00+01:00.
    const QString aside = profile.filePath("health.sqlite.corrupt-20240315T170000");
    EXPECT_EQ(reset.out, "The health store could not be read: it was moved to " + aside +
                             " and a new, empty store was started.\n");
    EXPECT_EQ(contents(aside), damaged);
    // The new store is empty but usable, so a report on it succeeds.
    const Outcome report = run(profile.path(), {"report", "--period", "today"});
    EXPECT_EQ(report.exitCode, 0) << report.err.toStdString();

    // A store that can be read is never reset; a second damage goes beside the first.
    const Outcome again = run(profile.path(), {"store", "reset"});
    // Asking to reset a readable store counts as a failure, so a script can tell that nothing was
    // moved.
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "dorez-vorn store: the health store " + profile.filePath("health.sqlite") +
                             " can be read; nothing to reset\n");
    // Fills the new store with demo data before damaging it, so its content is a second file to be
    // kept.
    const QByteArray second = damageStore(profile.path());
    ASSERT_EQ(run(profile.path(), {"store", "reset"}).exitCode, 0);
    // The clock is fixed, so both resets arrive at the same timestamp. The first file keeps its
    // name and content, and the second gets -2 at the end.
    EXPECT_EQ(contents(aside), damaged);
    EXPECT_EQ(contents(aside + "-2"), second);
}

// The cases exit with 2 except the sample from March 2023 to March 2024. Its dates are valid and
// in order, but it spans 366 days against a limit of 7, so it is refused with 1. In the demo case,
// 0 lies just below the lowest number of days allowed.
INSTANTIATE_TEST_SUITE_P(
    Commands, WrongArguments,
    ::testing::Values(
        Mistake{{"add", "flights", "3"}, 2, "dorez-vorn add: unknown type 'flights' (use steps, distance or energy)\n"},
        Mistake{{"add", "steps", "-3"}, 2, "dorez-vorn add: '-3' is not a number of at least 0\n"},
        Mistake{{"add", "steps", "3", "--start", "2024-03-15T11:00", "--end", "2024-03-15T10:00"}, 2,
                "dorez-vorn add: --end is before --start\n"},
        Mistake{{"add", "steps", "3", "--start", "2023-03-15T10:00", "--end", "2024-03-15T10:00"}, 1,
                "dorez-vorn add: a sample lasts longer than 7 days\n"},
        Mistake{{"add", "energy", "3", "--unit", "mi"}, 2, "dorez-vorn add: --unit: 'mi' is not a unit of energy\n"},
        Mistake{{"demo", "--days", "0"}, 2, "dorez-vorn demo: --days: '0' is not a number of days from 1 to 36500\n"},
        Mistake{{"authorize", "steps", "maybe"}, 2, "dorez-vorn authorize: 'maybe' is not allow, deny or reset\n"},
        Mistake{{"import", "/nonexistent/export.zip"}, 2, "dorez-vorn import: /nonexistent/export.zip: no such file\n"}));

} // namespace
