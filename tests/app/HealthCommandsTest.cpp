// The health subcommands, run as a user would run them.
#include "support/ProgramRun.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Outcome = dv::test::ProgramRun;

Outcome run(const QString& profile, const QStringList& arguments) {
    return dv::test::runDorezVorn(QStringList{"--profile", profile, "--now", "2024-03-15T18:00:00+01:00"} + arguments,
                              dv::test::environmentWith("TZ", "Europe/Berlin"));
}

TEST(HealthCommands, AddListsSourcesInPriorityOrderWhichCanBeChanged) {
    QTemporaryDir profile;
    const Outcome added = run(profile.path(), {"add", "steps", "600", "--start", "2024-03-15T10:00", "--end",
                                           "2024-03-15T10:10", "--source", "Phone", "--device", "phone"});
    EXPECT_EQ(added.exitCode, 0) << added.err.toStdString();
    EXPECT_EQ(added.out.toStdString(),
              "Added 600 count of steps from Phone, 2024-03-15T10:00:00+01:00 to 2024-03-15T10:10:00+01:00\n");
    EXPECT_EQ(run(profile.path(), {"add", "distance", "0.5", "--unit", "km", "--source", "Watch", "--device", "watch"})
                  .exitCode,
              0);
    run(profile.path(), {"add", "steps", "500", "--start", "2024-03-15T10:05", "--end", "2024-03-15T10:15",
                         "--source", "Watch", "--device", "watch"});

    const Outcome listed = run(profile.path(), {"sources", "steps"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_TRUE(listed.out.contains(QRegularExpression("1\\. Watch +watch .*\n +2\\. Phone +phone")))
        << listed.out.toStdString();
    const Outcome reordered = run(profile.path(), {"sources", "steps", "--priority", "Phone"});
    EXPECT_TRUE(reordered.out.contains(QRegularExpression("1\\. Phone .*placed by --priority")))
        << reordered.out.toStdString();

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
    EXPECT_TRUE(a.out.contains(QRegularExpression("^Added [1-9][0-9]+ samples of 14 days .*\\(0 already stored\\)")))
        << a.out.toStdString();
    const Outcome again = run(first.path(), {"demo", "--days", "14", "--seed", "3"});
    EXPECT_TRUE(again.out.startsWith("Added 0 samples")) << again.out.toStdString();
    EXPECT_EQ(run(first.path(), {"sources", "steps"}).out, run(second.path(), {"sources", "steps"}).out);
}

TEST(HealthCommands, AuthorizeWritesTheAnswersTheAccessSheetWould) {
    QTemporaryDir profile;
    EXPECT_EQ(run(profile.path(), {"authorize", "--all", "allow"}).out.toStdString(),
              "steps: allowed\ndistance: allowed\nenergy: allowed\n");
    EXPECT_EQ(run(profile.path(), {"authorize", "steps", "energy", "deny"}).out.toStdString(),
              "steps: denied\nenergy: denied\n");
    EXPECT_EQ(run(profile.path(), {"authorize", "energy", "reset"}).out.toStdString(), "energy: not determined\n");
}

struct Mistake {
    QStringList arguments;
    int exitCode;
    const char* error;
};

class WrongArguments : public ::testing::TestWithParam<Mistake> {};

TEST_P(WrongArguments, AreOneLineOnStderr) {
    QTemporaryDir profile;
    const Outcome result = run(profile.path(), GetParam().arguments);
    EXPECT_EQ(result.exitCode, GetParam().exitCode);
    EXPECT_EQ(result.err.toStdString(), GetParam().error);
    EXPECT_TRUE(result.out.isEmpty());
}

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
