// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/analytics/AnalyticsClient.h"
#include "platform/clock/Clock.h"
#include "support/TestProfile.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv;

namespace {

// The fixture writes events through a client in this process and lets the real program read them
// from the same profile folder in a second process.
class AnalyticsTailTest : public ::testing::Test {
protected:
    std::unique_ptr<AnalyticsClient> open(int capacity = AnalyticsOutbox::defaultCapacity) const {
        return std::make_unique<AnalyticsClient>(profile.filePath(analyticsOutboxFileName), AnalyticsUploadSettings(),
                                                 clock, capacity);
    }
    // The profile option comes before the subcommand, so the started program opens the temporary
    // folder and not the user's own data.
    QStringList arguments(const QStringList& command) const {
        return QStringList{"--profile", profile.path(), "analytics"} + command;
    }

    QTemporaryDir profile;
    // This clock moves only through advance(), which makes the printed times exact.
    std::shared_ptr<FixedClock> clock =
        std::make_shared<FixedClock>(QDateTime::fromString("2024-03-15T23:30:00Z", Qt::ISODate));
};

} // namespace

// Fourteen events go into an outbox that holds 11, so Event_0 to Event_2 are dropped and the first
// line reports 3. Of the 11 left, tail prints the last ten, from Event_4 to Bad Name, which makes
// 11 lines with the notice.
TEST_F(AnalyticsTailTest, ShowsTheLastTenEventsWithTimeNameAndParameters) {
    {
        auto client = open(11);
        for (int i = 0; i < 12; ++i) {
            client->logEvent(QStringLiteral("Event_%1").arg(i));
            // Advancing after each event gives Event_4 the time 23:34 and leaves the clock at
            // 23:42 for the two events after the loop.
            clock->advance(60);
        }
        client->logEvent("Steps_Number", QVariantMap{{"Steps_Number", 10000}});
        client->logEvent("Bad Name");
    }
    QProcess tail;
    tail.start(DOREZVORN_EXECUTABLE, arguments({"tail"}));
    ASSERT_TRUE(tail.waitForFinished(30000));
    EXPECT_EQ(tail.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(tail.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.at(0), "(3 older events were dropped to keep the outbox small)");
    EXPECT_EQ(lines.at(1), "2024-03-15T23:34:00Z  Event_4");
    EXPECT_EQ(lines.at(9), "2024-03-15T23:42:00Z  Steps_Number  {\"Steps_Number\":10000}");
    EXPECT_EQ(lines.at(10), "2024-03-15T23:42:00Z  Bad Name  (not uploaded: the event name must start with a letter "
                            "and hold only letters, digits and underscores)");
}

TEST_F(AnalyticsTailTest, FollowShowsEventsAsTheyAreRecorded) {
    auto client = open();
    client->logEvent("Home_Start");
    QProcess tail;
    tail.start(DOREZVORN_EXECUTABLE, arguments({"tail", "--follow"}));
    QString output;
    // Output is collected across calls, and counting line breaks means that a half-received line
    // does not count yet.
    const auto showsLines = [&](int count) {
        return test::waitUntil([&] {
            output += QString::fromUtf8(tail.readAllStandardOutput());
            return output.count('\n') >= count;
        }, std::chrono::seconds(20));
    };
    // The first line must arrive before the second event is logged. Otherwise the initial listing
    // could show both and following would not be tested.
    EXPECT_TRUE(showsLines(1));
    client->logEvent("Home_End", QVariantMap{{"Feature", "ring"}});
    EXPECT_TRUE(showsLines(2));
    // The following program is still running here, so the test ends it and waits until the process
    // is gone.
    tail.kill();
    tail.waitForFinished();
    // Both times are equal because the clock was not advanced.
    EXPECT_EQ(output, "2024-03-15T23:30:00Z  Home_Start\n2024-03-15T23:30:00Z  Home_End  {\"Feature\":\"ring\"}\n");
}

// A missing subcommand, an unknown one and an unknown option all end with the same usage line.
TEST_F(AnalyticsTailTest, AWrongArgumentIsOneLineAndExitTwo) {
    for (const QStringList& command : {QStringList{}, QStringList{"head"}, QStringList{"tail", "--bogus"}}) {
        QProcess tail;
        tail.start(DOREZVORN_EXECUTABLE, arguments(command));
        ASSERT_TRUE(tail.waitForFinished(30000));
        EXPECT_EQ(tail.exitCode(), 2);
        EXPECT_EQ(QString::fromUtf8(tail.readAllStandardError()), "dorez-vorn analytics: usage: analytics tail [--follow]\n");
    }
}
