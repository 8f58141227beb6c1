// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/analytics/AnalyticsClient.h"

#include "StdoutCapture.h"
#include "platform/analytics/MeasurementProtocol.h"
#include "platform/clock/Clock.h"
#include "platform/sqlite/Sqlite.h"
#include "support/KilledWriter.h"
#include "support/TestProfile.h"

#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace dv;

namespace {

// Tests the analytics client over its SQLite outbox, and then the settings that decide whether
// uploads are possible. A logged event is checked, completed with the user and the default
// parameters, and appended to the outbox, where the tests read it back. The fixture gives each
// test its own folder and a clock that stands still; opening a second client on the same path
// plays the part of a restart. Printed warnings are caught by a capture that must start before the
// call under test.
class AnalyticsClientTest : public ::testing::Test {
protected:
    // Each call makes a new client over the same file, so whatever a second one knows came from
    // disk. The default upload settings carry no credentials. A small `capacity` lets a test
    // overflow the outbox with a few events.
    std::unique_ptr<AnalyticsClient> open(int capacity = AnalyticsOutbox::defaultCapacity) const {
        return std::make_unique<AnalyticsClient>(path(), AnalyticsUploadSettings(), clock, capacity);
    }
    QString path() const { return dir.filePath("analytics.sqlite"); }

    QTemporaryDir dir;
    std::shared_ptr<FixedClock> clock =
        std::make_shared<FixedClock>(QDateTime::fromString("2024-03-15T10:30:00Z", Qt::ISODate));
};

QStringList names(const std::vector<RecordedEvent>& events) {
    QStringList list;
    for (const RecordedEvent& event : events)
        list << event.name;
    return list;
}

} // namespace

TEST_F(AnalyticsClientTest, AcceptedEventsSurviveTheProcessBeingKilled) {
    QProcess child;
    const QByteArray output = test::killAfterReports(child, OUTBOX_CHILD_EXECUTABLE, {path()}, 25);
    // A writer that ended by itself could have closed its database in an orderly way, and the test
    // would then say nothing about a kill.
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the writer ended by itself";
    // The child prints each event's number once the client has accepted it; a last line may be cut.
    const int accepted = static_cast<int>(output.count('\n'));
    // Without this check a child that reported nothing would leave no event to look for.
    ASSERT_GE(accepted, 25);
    EXPECT_TRUE(test::keepsEveryAcceptedEvent(AnalyticsOutbox(path()).after(0), accepted));
}

// An event logged while collection is off is dropped, not held back: Home_End and Home_Tap_Goal
// stay missing after collection is turned on again. The switch itself is stored, so the second
// client starts with collection off.
TEST_F(AnalyticsClientTest, NothingIsRecordedWhileCollectionIsOffAndTheSwitchIsKept) {
    {
        auto client = open();
        client->logEvent("Home_Start");
        client->setAnalyticsCollectionEnabled(false);
        client->logEvent("Home_End");
    }
    auto client = open();
    EXPECT_FALSE(client->isAnalyticsCollectionEnabled());
    client->logEvent("Home_Tap_Goal");
    client->setAnalyticsCollectionEnabled(true);
    client->logEvent("Goal_Achieved");
    EXPECT_EQ(names(client->outbox().after(0)), (QStringList{"Home_Start", "Goal_Achieved"}));
}

TEST_F(AnalyticsClientTest, StateOutlivesTheProcess) {
    QString instanceId;
    {
        auto client = open();
        instanceId = client->appInstanceID().value_or(QString());
        client->setUserID("user-1");
        client->setUserProperty("DE", "AppStore_Country");
        client->setDefaultEventParameters(QVariantMap{{"Campaign", "spring"}});
    }
    // Comparing the two ids alone would also accept a malformed one that is merely stable, so the
    // form is checked first.
    EXPECT_FALSE(QUuid::fromString(instanceId).isNull());
    auto client = open();
    EXPECT_EQ(client->appInstanceID(), instanceId);
    EXPECT_EQ(client->userID(), "user-1");
    EXPECT_EQ(client->userProperties(), (QVariantMap{{"AppStore_Country", "DE"}}));
    // The getters have shown that the state was read back; this event shows that it is also put on
    // what is logged after the restart.
    client->logEvent("Home_Start");
    const auto events = client->outbox().after(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters, (QJsonObject{{"Campaign", "spring"}}));
    EXPECT_EQ(events[0].userId, "user-1");
    EXPECT_EQ(events[0].userProperties, (QJsonObject{{"AppStore_Country", "DE"}}));
}

TEST_F(AnalyticsClientTest, DefaultParametersMergeAndTheEventsOwnValueWins) {
    auto client = open();
    client->setDefaultEventParameters(QVariantMap{{"Campaign", "spring"}, {"Network", "organic"}});
    // A second call merges into the defaults instead of replacing them: Feature joins Campaign,
    // and the invalid QVariant removes Network.
    client->setDefaultEventParameters(QVariantMap{{"Feature", "ring"}, {"Network", QVariant()}});
    // The event's own "summer" wins over the default "spring", and the bool true is stored as the
    // number 1.
    client->logEvent("Home_Start", QVariantMap{{"Campaign", "summer"}, {"premium", true}, {"ratio", 0.5}});
    // Passing no map at all clears the defaults, so Home_End is left without parameters.
    client->setDefaultEventParameters(std::nullopt);
    client->logEvent("Home_End", QVariantMap{});

    const auto events = client->outbox().after(0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters,
              (QJsonObject{{"Campaign", "summer"}, {"Feature", "ring"}, {"premium", 1}, {"ratio", 0.5}}));
    EXPECT_EQ(events[0].time, clock->now());
    EXPECT_TRUE(events[1].parameters.isEmpty());
}

// The user id and the user properties are copied into an event when it is logged. A later change
// or removal therefore does not reach events already in the outbox: the middle event keeps user-1
// after the id is cleared.
TEST_F(AnalyticsClientTest, EachEventKeepsTheUserOfItsMoment) {
    auto client = open();
    client->logEvent("Home_Start");
    client->setUserID("user-1");
    client->setUserProperty("DE", "AppStore_Country");
    client->logEvent("Home_End");
    client->setUserID(std::nullopt);
    // The value comes first and the name second; no value removes the property of that name.
    client->setUserProperty(std::nullopt, "AppStore_Country");
    client->logEvent("Home_Tap_Goal");

    const auto events = client->outbox().after(0);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].userId, std::nullopt);
    EXPECT_EQ(events[1].userId, "user-1");
    EXPECT_EQ(events[1].userProperties, (QJsonObject{{"AppStore_Country", "DE"}}));
    EXPECT_EQ(events[2].userId, std::nullopt);
    EXPECT_TRUE(events[2].userProperties.isEmpty());
}

// A refused event is still stored, but with a problem text that keeps it out of pendingUpload();
// an accepted one has an empty problem and prints nothing. The table stands on both sides of the
// limits: names of 40 and 41 characters, texts of 100 and 101, and a parameter count at the
// maximum and one above it.
TEST_F(AnalyticsClientTest, EventsTheProtocolWouldRefuseAreKeptOutWithAWarning) {
    QVariantMap manyParameters;
    for (int i = 0; i < MeasurementProtocol::maxParametersPerEvent; ++i)
        manyParameters.insert(QStringLiteral("p%1").arg(i), i);
    QVariantMap tooManyParameters = manyParameters;
    // The count grows only because p99 is a new key, which holds as long as the maximum is below
    // 100; otherwise this would overwrite an entry.
    tooManyParameters.insert("p99", 99);

    struct Case {
        QString name;
        QVariantMap parameters;
        bool refused;
    };
    // After three accepted cases come names that are too long, contain a slash or a space, start
    // with a digit or with firebase_, or are empty. The last ones have a good name and are refused
    // for the number, length, key or type of their parameters.
    const Case cases[] = {
        {QString(40, 'a'), {}, false},
        {"Steps_Number", manyParameters, false},
        {"Home", {{"text", QString(100, 'x')}, {"count", 3}, {"ratio", 1.5}, {"flag", true}}, false},
        {QString(41, 'a'), {}, true},
        {"iPad_Landscape_1/3", {}, true},
        {"Host Event", {}, true},
        {"1st_event", {}, true},
        {"firebase_event", {}, true},
        {"", {}, true},
        {"Steps_Number", tooManyParameters, true},
        {"Home", {{"text", QString(101, 'x')}}, true},
        {"Home", {{"Some Key", 1}}, true},
        {"Home", {{"google_key", 1}}, true},
        {"Home", {{"when", QDateTime::currentDateTimeUtc()}}, true},
        {"Home", {{"tags", QVariantList{1, 2}}}, true},
    };
    auto client = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        test::StdoutCapture capture;
        client->logEvent(c.name, c.parameters);
        const QString printed = capture.finish();
        // The cases share one client, so the newest entry is the event just logged, whether it was
        // refused or not.
        const RecordedEvent event = client->outbox().latest(1).at(0);
        EXPECT_EQ(event.name, c.name);
        EXPECT_EQ(!event.problem.isEmpty(), c.refused) << event.problem.toStdString();
        if (c.refused)
            EXPECT_TRUE(
                printed.startsWith("⚠️ Analytics event \"" + c.name + "\" is kept out of the upload: "))
                << printed.toStdString();
        else
            EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
    }
    EXPECT_EQ(client->outbox().pendingUpload(100).size(), 3u);
}

// A refused call prints one warning and changes nothing: 25 characters are too many for a property
// name, 37 for its value and 257 for a user id, and a name may not start with ga_. The property
// with a name of 24 and a value of 36 characters is set silently, so five calls give four
// warnings.
TEST_F(AnalyticsClientTest, UserPropertiesOutsideTheLimitsAreNotSet) {
    auto client = open();
    test::StdoutCapture capture;
    client->setUserProperty("x", QString(25, 'n'));
    client->setUserProperty(QString(37, 'v'), "long_value");
    client->setUserProperty("x", "ga_thing");
    client->setUserProperty(QString(36, 'v'), QString(24, 'n'));
    client->setUserID(QString(257, 'u'));
    EXPECT_EQ(capture.finish().count("⚠️ "), 4);
    EXPECT_EQ(client->userProperties(), (QVariantMap{{QString(24, 'n'), QString(36, 'v')}}));
    EXPECT_EQ(client->userID(), std::nullopt);
}

// The level silences the printing only; the event is still checked and stored with its problem.
TEST_F(AnalyticsClientTest, ErrorsOnlyLoggingKeepsWarningsQuiet) {
    auto client = open();
    client->setLoggerLevel(AnalyticsLoggerLevel::error);
    test::StdoutCapture capture;
    client->logEvent("Bad Name");
    EXPECT_TRUE(capture.finish().isEmpty());
    EXPECT_FALSE(client->outbox().latest(1).at(0).problem.isEmpty());
}

// With room for 5, logging Event_0 to Event_7 pushes out the oldest three, which leaves 3 to 7 and
// a dropped count of 3. In a full outbox each further event costs one more.
TEST_F(AnalyticsClientTest, OutboxKeepsTheNewestEventsAndCountsWhatItDropped) {
    auto client = open(5);
    for (int i = 0; i < 8; ++i)
        client->logEvent(QStringLiteral("Event_%1").arg(i));
    EXPECT_EQ(names(client->outbox().after(0)),
              (QStringList{"Event_3", "Event_4", "Event_5", "Event_6", "Event_7"}));
    EXPECT_EQ(client->outbox().droppedCount(), 3);
    client->logEvent("Event_8");
    EXPECT_EQ(client->outbox().droppedCount(), 4);
}

// Another program's trigger makes each write of the outbox fail in SQLite; none may pass as done.
TEST_F(AnalyticsClientTest, AFailedOutboxWriteIsReportedAndChangesNothing) {
    const auto event = [&](const char* name) {
        RecordedEvent recorded;
        recorded.name = name;
        recorded.time = clock->now();
        return recorded;
    };
    struct Refusal {
        const char* name;
        const char* trigger;
        std::function<bool(AnalyticsOutbox&)> write;
    };
    // The remove case names id 1, the row of First in a new outbox, because a delete trigger fires
    // only when a row is really being deleted.
    const std::vector<Refusal> refusals{
        {"append", "BEFORE INSERT ON events",
         [&](AnalyticsOutbox& outbox) { return outbox.append(event("Second")); }},
        {"remove", "BEFORE DELETE ON events", [](AnalyticsOutbox& outbox) { return outbox.remove({1}); }},
        {"setState", "BEFORE INSERT ON state",
         [](AnalyticsOutbox& outbox) { return outbox.setState("key", QStringLiteral("value")); }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // A new file for each refusal keeps the trigger of one from blocking the next, and lets
        // them share the trigger name.
        QTemporaryDir folder;
        AnalyticsOutbox outbox(folder.filePath("analytics.sqlite"));
        // Written before the trigger exists, so it must succeed; it is the entry that the refused
        // write has to leave alone.
        ASSERT_TRUE(outbox.append(event("First")));
        {
            // RAISE(ABORT) makes the statement fail with the text 'refused', which the printed
            // report must carry. The second connection is closed at the end of this scope, before
            // the write under test, so the failure comes from the trigger and not from a lock.
            sqlite::Connection other(folder.filePath("analytics.sqlite"));
            other.exec(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                           .arg(refusal.trigger)
                           .toUtf8()
                           .constData());
        }
        test::StdoutCapture capture;
        EXPECT_FALSE(refusal.write(outbox));
        const QString printed = capture.finish();
        EXPECT_TRUE(printed.contains("refused")) << printed.toStdString();
        // One pair of checks covers the three writes: append adds no Second, remove keeps First,
        // and setState leaves "key" unset.
        EXPECT_EQ(names(outbox.after(0)), QStringList{"First"});
        EXPECT_EQ(outbox.state("key"), std::nullopt);
    }
}

// A file that is no SQLite database must not stop analytics. It is kept under a name with
// ".corrupt-", and a new outbox takes its place at once, ready for events and with an instance id.
TEST_F(AnalyticsClientTest, AnUnreadableOutboxIsSetAsideAndANewOneStarted) {
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    test::StdoutCapture capture;
    auto client = open();
    EXPECT_TRUE(capture.finish().startsWith("⚠️ Analytics outbox "));
    EXPECT_TRUE(client->outbox().isOpen());
    EXPECT_TRUE(client->appInstanceID());
    client->logEvent("Home_Start");
    EXPECT_EQ(names(client->outbox().after(0)), QStringList{"Home_Start"});
    EXPECT_EQ(QDir(dir.path()).entryList({"analytics.sqlite.corrupt-*"}).size(), 1);
}

TEST(AnalyticsUploadSettings, UploadsNeedCredentialsAndASafeEndpoint) {
    struct Case {
        const char* endpoint;
        bool withCredentials;
        bool configured;
    };
    const Case cases[] = {
        {"https://www.google-analytics.com/mp/collect", false, false},
        {"https://www.google-analytics.com/mp/collect", true, true},
        {"http://127.0.0.1:8080/mp/collect", true, true},
        {"http://localhost/mp/collect", true, true},
        {"http://[::1]:9000/collect", true, true},
        {"http://analytics.example/mp/collect", true, false},
        {"ftp://127.0.0.1/collect", true, false},
        {"not a url", true, false},
    };
    for (const Case& c : cases) {
        AnalyticsUploadSettings settings;
        settings.endpoint = QUrl(c.endpoint);
        if (c.withCredentials) {
            settings.measurementId = "G-TEST";
            settings.apiSecret = "secret";
        }
        EXPECT_EQ(settings.isConfigured(), c.configured) << c.endpoint;
    }
    EXPECT_EQ(AnalyticsUploadSettings().endpoint, QUrl(MeasurementProtocol::defaultEndpoint));
}

// An environment variable replaces only its own setting: with the secret taken from there, the
// measurement id still comes from the file.
TEST(AnalyticsUploadSettings, EnvironmentOverridesTheSettingsFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath("analytics.ini");
    {
        // The scope closes the file, which writes the buffered text to disk before load() reads
        // it.
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("measurementId=G-FILE\napiSecret=file-secret\nendpoint=http://127.0.0.1:1/collect\n");
    }
    const AnalyticsUploadSettings fromFile = AnalyticsUploadSettings::load(file);
    EXPECT_EQ(fromFile.measurementId, "G-FILE");
    EXPECT_EQ(fromFile.apiSecret, "file-secret");
    EXPECT_EQ(fromFile.endpoint, QUrl("http://127.0.0.1:1/collect"));

    qputenv("DOREZVORN_ANALYTICS_API_SECRET", "env-secret");
    const AnalyticsUploadSettings withEnvironment = AnalyticsUploadSettings::load(file);
    // The variable belongs to the whole process, so it is removed right after the load and cannot
    // reach the tests that follow.
    qunsetenv("DOREZVORN_ANALYTICS_API_SECRET");
    EXPECT_EQ(withEnvironment.measurementId, "G-FILE");
    EXPECT_EQ(withEnvironment.apiSecret, "env-secret");

    // A missing file is not an error; it loads as settings without credentials.
    EXPECT_FALSE(AnalyticsUploadSettings::load(dir.filePath("missing.ini")).hasCredentials());
}
