// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StdoutCapture.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/clock/Clock.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestProfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dv;
using namespace std::chrono_literals;

namespace {

// Each test logs into an outbox on disk, calls configure() to start the upload and watches both
// ends: what the loopback server received and what is left in the outbox. An event leaves the
// outbox when the server accepts or finally refuses it, so an empty outbox marks the end of an
// upload.
class AnalyticsUploaderTest : public ::testing::Test {
protected:
    // No batch delay and retries between 20 and 200 ms keep the tests short, including those that
    // go through several failed attempts.
    std::unique_ptr<AnalyticsClient> open(const QUrl& endpoint) const {
        AnalyticsUploadSettings settings;
        settings.measurementId = "G-TEST";
        settings.apiSecret = "s3cr3t-value";
        settings.endpoint = endpoint;
        settings.batchDelay = 0ms;
        settings.retryDelay = 20ms;
        settings.maxRetryDelay = 200ms;
        return std::make_unique<AnalyticsClient>(dir.filePath("analytics.sqlite"), settings, clock);
    }
    // Plain HTTP is accepted for this loopback address, while the same scheme with another host is
    // turned down in the last test.
    std::unique_ptr<AnalyticsClient> open() const { return open(server.url("/mp/collect")); }

    // A body that is not valid JSON gives an empty object, so the expectations on it fail without
    // a crash.
    static QJsonObject body(const test::LoopbackHttpServer::Request& request) {
        return QJsonDocument::fromJson(request.body).object();
    }
    // Keeps the order of the array, which lets the tests compare the sending order as well as the
    // names.
    static QStringList eventNames(const QJsonObject& body) {
        QStringList names;
        for (const QJsonValue& event : body.value("events").toArray())
            names << event.toObject().value("name").toString();
        return names;
    }
    // Looks at all stored events, including those held back from the upload. With such an event in
    // the outbox this would run into the time limit and return false.
    bool outboxEmptied(AnalyticsClient& client) const {
        return test::waitUntil([&] { return client.outbox().after(0).empty(); });
    }

    QTemporaryDir dir;
    std::shared_ptr<FixedClock> clock =
        std::make_shared<FixedClock>(QDateTime::fromString("2024-03-15T10:30:00Z", Qt::ISODate));
    // The client is a local of each test and is destroyed before this member, so the server
    // outlives the client that talks to it.
    test::LoopbackHttpServer server;
};

} // namespace

// Thirty events make one full request of 25, Event_0 to Event_24, and a second one with the
// remaining five.
TEST_F(AnalyticsUploaderTest, SendsBatchesOfTwentyFiveAndRemovesWhatWasAccepted) {
    auto client = open();
    client->setUserID("user-1");
    client->setUserProperty("DE", "AppStore_Country");
    for (int i = 0; i < 30; ++i)
        client->logEvent(QStringLiteral("Event_%1").arg(i), QVariantMap{{"index", i}});
    // Uploading starts after all 30 events are stored, which makes the split into 25 and 5
    // predictable.
    client->configure();

    ASSERT_TRUE(outboxEmptied(*client));
    // The count is asserted first because at() must not be called with an index outside the list.
    ASSERT_EQ(server.requests().size(), 2);
    const auto& first = server.requests().at(0);
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.target.path(), "/mp/collect");
    const QUrlQuery query(first.target);
    EXPECT_EQ(query.queryItemValue("measurement_id"), "G-TEST");
    EXPECT_EQ(query.queryItemValue("api_secret"), "s3cr3t-value");

    const QJsonObject firstBody = body(first);
    EXPECT_EQ(firstBody.value("client_id").toString(), client->appInstanceID());
    EXPECT_EQ(firstBody.value("user_id").toString(), "user-1");
    // The setter takes the value first and the name second; in the request the name is the key of
    // an object that holds the value.
    EXPECT_EQ(firstBody.value("user_properties").toObject(),
              (QJsonObject{{"AppStore_Country", QJsonObject{{"value", "DE"}}}}));
    const QJsonArray events = firstBody.value("events").toArray();
    ASSERT_EQ(events.size(), 25);
    // The whole object is compared, so an extra field would fail too. The time is in microseconds:
    // 10:30 on that day is 1710498600000 ms, sent as 1710498600000000.
    EXPECT_EQ(events.at(0).toObject(),
              (QJsonObject{{"name", "Event_0"},
                           {"params", QJsonObject{{"index", 0}}},
                           {"timestamp_micros", clock->now().toMSecsSinceEpoch() * 1000}}));
    EXPECT_EQ(eventNames(body(server.requests().at(1))),
              (QStringList{"Event_25", "Event_26", "Event_27", "Event_28", "Event_29"}));
}

// Here the upload is already configured when the event arrives, so logging itself has to set off a
// request.
TEST_F(AnalyticsUploaderTest, EventsLoggedLaterAreSentToo) {
    auto client = open();
    client->configure();
    client->logEvent("Home_Start");
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() == 1; }));
    EXPECT_EQ(eventNames(body(server.requests().at(0))), QStringList{"Home_Start"});
    // Without a user the key is left out altogether, not sent with an empty value.
    EXPECT_FALSE(body(server.requests().at(0)).contains("user_id"));
    // The event is removed after the answer has been handled, which can be later than the server's
    // record of the request, so this needs its own wait.
    EXPECT_TRUE(outboxEmptied(*client));
}

TEST_F(AnalyticsUploaderTest, AServerErrorIsRetriedWithTheSameBatch) {
    // The two scripted errors are used up by the first two attempts, and the third is accepted,
    // which gives three requests.
    server.respondWith(QList<int>{503, 500});
    auto client = open();
    client->logEvent("Home_Start");
    client->logEvent("Home_End");
    client->configure();
    ASSERT_TRUE(outboxEmptied(*client));
    ASSERT_EQ(server.requests().size(), 3);
    // Comparing the raw bytes shows that the retry repeats the batch exactly, with the same events
    // in the same order.
    EXPECT_EQ(server.requests().at(0).body, server.requests().at(2).body);
    EXPECT_EQ(eventNames(body(server.requests().at(2))), (QStringList{"Home_Start", "Home_End"}));
}

TEST_F(AnalyticsUploaderTest, ANetworkErrorIsRetried) {
    server.stop();
    auto client = open();
    client->logEvent("Home_Start");
    client->configure();
    // The first attempt and a retry find nobody answering; the event waits in the outbox.
    ASSERT_TRUE(test::waitUntil([&] { return server.refusedConnections() >= 2; }));
    // A failed attempt must not remove the event, or it would be lost while the server is away.
    EXPECT_EQ(client->outbox().after(0).size(), 1u);
    // The server returns on the same port, so the endpoint the client was given stays valid.
    server.resume();
    ASSERT_TRUE(outboxEmptied(*client));
    // Refused connections never became requests, so the one that got through is the only one
    // recorded.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(eventNames(body(server.requests().at(0))), QStringList{"Home_Start"});
}

// Unlike the 5xx answers above, a 400 is final: the batch leaves the outbox although the server
// did not take it, so it cannot block later events.
TEST_F(AnalyticsUploaderTest, ARefusedBatchIsDroppedWithAWarningAndNotSentAgain) {
    server.respondWith(QList<int>{400});
    auto client = open();
    for (const char* name : {"Home_Start", "Home_End", "Home_Tap_Goal"})
        client->logEvent(name);
    // Capturing starts just before the upload does, and the exact comparison below then also rules
    // out any further output, such as a second warning.
    test::StdoutCapture capture;
    client->configure();
    ASSERT_TRUE(outboxEmptied(*client));
    // An event logged afterwards is sent next: a retry of the refused batch would come before it.
    client->logEvent("Home_Tap_Settings");
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() >= 2; }));
    ASSERT_TRUE(outboxEmptied(*client));
    // Ends the capture before the assertions, so that their messages reach the real output.
    const QString printed = capture.finish();

    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(eventNames(body(server.requests().at(0))),
              (QStringList{"Home_Start", "Home_End", "Home_Tap_Goal"}));
    EXPECT_EQ(eventNames(body(server.requests().at(1))), QStringList{"Home_Tap_Settings"});
    EXPECT_EQ(
        printed,
        "⚠️ Analytics upload: the server refused a batch of 3 events (HTTP 400); they were dropped\n");
    EXPECT_FALSE(printed.contains("s3cr3t")) << "the secret is never printed";
}

TEST_F(AnalyticsUploaderTest, EventsTheProtocolWouldRefuseStayLocal) {
    auto client = open();
    client->logEvent("Home_Start");
    client->logEvent("iPad_Landscape_1/3");
    client->logEvent("Home_End");
    client->configure();
    // Waits on the events still due for upload, because the whole outbox never becomes empty here:
    // the name with a slash stays in it.
    ASSERT_TRUE(test::waitUntil([&] { return client->outbox().pendingUpload(10).empty(); }));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(eventNames(body(server.requests().at(0))), (QStringList{"Home_Start", "Home_End"}));
    const auto kept = client->outbox().after(0);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].name, "iPad_Landscape_1/3");
}

// Three events would fit into one request, but the user changes after the first, so the batch is
// cut there. All of them are logged before the upload starts, which shows that an event keeps the
// user that was set when it was logged.
TEST_F(AnalyticsUploaderTest, EachRequestCarriesOneUser) {
    auto client = open();
    client->logEvent("Home_Start");
    client->setUserID("user-1");
    client->logEvent("Home_End");
    client->logEvent("Home_Tap_Goal");
    client->configure();
    ASSERT_TRUE(outboxEmptied(*client));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_FALSE(body(server.requests().at(0)).contains("user_id"));
    EXPECT_EQ(eventNames(body(server.requests().at(0))), QStringList{"Home_Start"});
    EXPECT_EQ(body(server.requests().at(1)).value("user_id").toString(), "user-1");
    EXPECT_EQ(eventNames(body(server.requests().at(1))), (QStringList{"Home_End", "Home_Tap_Goal"}));
}

TEST_F(AnalyticsUploaderTest, WithoutASafeEndpointEventsStayLocal) {
    test::StdoutCapture capture;
    // The client is opened inside the capture, so the warning is caught whether opening or
    // configuring prints it.
    auto client = open(QUrl("http://analytics.example/mp/collect"));
    client->logEvent("Home_Start");
    client->configure();
    // Gives an upload that was started by mistake a chance to run before the results are checked.
    test::processEvents();
    EXPECT_EQ(capture.finish(), "⚠️ Analytics upload endpoint must use HTTPS; events stay local\n");
    EXPECT_EQ(client->outbox().after(0).size(), 1u);
}
