// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The launch sequence of the app delegate, on a real health store in the background.
#include "LaunchSequence.h"
#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "analytics/AnalyticsService.h"
#include "app/AppDelegate.h"
#include "app/BuildSettings.h"
#include "app/Constants.h"
#include "app/DeepLinkManager.h"
#include "app/PushNotificationService.h"
#include "app/VORNManager.h"
#include "host/Bundle.h"
#include "host/EncryptionManager.h"
#include "host/VornUserManager.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/application/Application.h"
#include "support/HealthFixture.h"
#include "support/LauncherListener.h"
#include "support/LoopbackHttpServer.h"
#include "support/PrivateSessionBus.h"
#include "support/ProgramRun.h"
#include "support/RecordingLinks.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::HealthFixture;
using test::LaunchSequenceTest;
using test::LoopbackHttpServer;
using test::waitUntil;
namespace API = Constants::APIConstants;

// The milestones follow from the step total: 5000 steps are half of the goal, and the 2000 added
// later make 7000, or 70 %, which implies a goal of 10000.
TEST(AppLaunch, StartsTheStepsObserverSoMilestonesArePostedFromLaunchOn) {
    HealthFixture health;
    health.defaults().set(StoredKeys::notifications, qint64(1));
    // Stored before the launch, so the first notification can only come from the observer looking
    // at what is already there; the second shows that it also hears of later writes.
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 5000);

    AppDelegate appDelegate;
    appDelegate.applicationDidFinishLaunching();
    // The observer works in the background, so the test polls for the request. ASSERT stops the
    // test here if none arrives, because last() needs a list that is not empty.
    ASSERT_TRUE(waitUntil([&] { return health.notifications().addedRequests().size() == 1; }));
    EXPECT_EQ(health.notifications().addedRequests().last().content.body, QStringLiteral("Half is done"));
    EXPECT_NE(appDelegate.pushNotificationService(), nullptr);

    // Another app writes while ours runs in the background: 70 %.
    health.addSteps("2024-03-15T09:00:00Z", "2024-03-15T10:00:00Z", 2000);
    // The count has to reach exactly two, so a milestone posted twice would not pass as the new
    // one.
    ASSERT_TRUE(waitUntil([&] { return health.notifications().addedRequests().size() == 2; }));
    EXPECT_EQ(health.notifications().addedRequests().last().content.body,
              QStringLiteral("Notification finish line"));
    HealthFixture::settle();
}

TEST_F(LaunchSequenceTest, StartsTheHostWithTheDeciphredValuesBeforeTheObserverAndThePushService) {
    test::PrivateSessionBus bus;
    // A machine without the bus daemon skips the test instead of failing it.
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon is not available";
    test::LauncherListener launcher;
    // The listener subscribes before the launch, as a signal sent earlier would be lost to it. The
    // empty service and path match any sender. The app gets a connection of its own below, so its
    // updates really travel over the bus.
    ASSERT_TRUE(bus.connect(QStringLiteral("launcher"))
                    .connect({}, {}, QStringLiteral("com.canonical.Unity.LauncherEntry"),
                             QStringLiteral("Update"), &launcher, SLOT(update(QDBusMessage))));
    InjectedValues::application().set(std::make_shared<Application>(bus.connect(QStringLiteral("app"))));
    useBundle(QString());
    const QVariantMap launchOptions{{QStringLiteral("url"), QStringLiteral("dorezvorn:///home")}};

    launch(launchOptions);

    // The log gives the order of these two calls only. The values noted inside the fakes at those
    // moments, checked next, place the delegate, the analytics set-up and the push service around
    // them.
    EXPECT_EQ(*log, (QStringList{"initialize", "startObservingSteps"}));
    EXPECT_EQ(userManager->delegateAtInitialize, VORNManager::shared()) << "the delegate is set first";
    EXPECT_EQ(userManager->loggerLevelAtInitialize, AnalyticsLoggerLevel::error)
        << "analytics configured first";
    // Read together with the next line: no notification delegate yet when the observer starts, but
    // the push service in that place once the launch is over, so it was set in between.
    EXPECT_FALSE(starter->notificationDelegateAtStart) << "the push service comes last";
    EXPECT_EQ(notifications->delegate(), appDelegate.pushNotificationService());

    // Stops the test before the dereference below if the host was never initialised.
    ASSERT_TRUE(userManager->configuration());
    const VornUserManagerConfiguration& configuration = *userManager->configuration();
    EXPECT_EQ(configuration.vornAppConfig, VornAppConfig::stepsVorn);
    EXPECT_EQ(configuration.oneSignalID, "one-signal-id");
    EXPECT_EQ(configuration.adjustToken, "adjust-token");
    EXPECT_EQ(configuration.adjustEventToken, "adjust-event-token");
    EXPECT_EQ(configuration.supabaseKey, sandboxKey) << "a sandbox build takes the sandbox back end's key";
    EXPECT_EQ(configuration.appleAppID, appId);
    EXPECT_EQ(configuration.analytics, InjectedValues::analyticsService().get());
    EXPECT_EQ(configuration.launchOptions, launchOptions);
    // Two empty optionals compare equal, so the id has to be present before the comparison with
    // the client's id means anything.
    ASSERT_TRUE(configuration.firebaseAppInstanceID);
    EXPECT_EQ(configuration.firebaseAppInstanceID, client().appInstanceID());
    EXPECT_TRUE(configuration.defaultFeatures.isEmpty());
    EXPECT_FALSE(configuration.isIOSExtension);
    EXPECT_EQ(configuration.deepLinkManager, links.manager);
    EXPECT_FALSE(configuration.localThemeOverride);
    EXPECT_FALSE(configuration.forcedAppearanceMode);

    // The completion names the app; without a server nothing asks for a user id.
    EXPECT_EQ(userManager->displayName(), "Steps Test");
    EXPECT_EQ(userManager->appId(), appId);
    EXPECT_EQ(client().userID(), std::nullopt);

    // The badge is cleared on the launcher.
    ASSERT_TRUE(waitUntil([&] { return launcher.updates.size() == 2; }));
    // An update carries the application's URI first and the map of properties second, hence
    // argument 1. Qt delivers such a nested map still packed as a QDBusArgument, which the cast
    // unpacks.
    const QVariantMap badge = qdbus_cast<QVariantMap>(launcher.updates.at(1).value(1));
    EXPECT_EQ(badge.value(QStringLiteral("count")).toLongLong(), 0);
    EXPECT_EQ(badge.value(QStringLiteral("count-visible")), QVariant(false));
}

// Every debug build is a sandbox build, whatever the switch says; the store build's choice is
// checked by the store-configured launch test.
TEST_F(LaunchSequenceTest, ADebugBuildTakesTheSandboxKeyAndADisplayNameThatIsNoTextFallsBack) {
    // Set before the launch to ask for a build that is no sandbox; the checks below show that a
    // debug build does not follow it.
    qputenv("DOREZVORN_SANDBOX", "0");
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    // The display name is the number 42 here, so the app's own name is expected in its place.
    useBundle(QString(), QJsonValue(42));
    launch();
    EXPECT_TRUE(Bundle::isSandbox());
    EXPECT_EQ(userManager->configuration()->supabaseKey, "sandbox-backend-key");
    EXPECT_EQ(userManager->displayName(), "Dorez Vorn");
}

TEST_F(LaunchSequenceTest, TheHostEventsGoToTheAnalyticsClientUnchanged) {
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    useBundle(QString());
    launch();
    // The space, the slash and the number 3 all have to arrive as given; the host's events do not
    // pass through the renaming that the app's own tracker applies.
    userManager->reportEvent(QStringLiteral("Host Event/1"), QVariantMap{{QStringLiteral("Some Key"), 3}});
    const auto events = client().outbox().latest(10);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Host Event/1");
    EXPECT_EQ(events[0].parameters, (QJsonObject{{"Some Key", 3}}));
}

TEST_F(LaunchSequenceTest, TheAnalyticsServersUserIdBecomesTheAnalyticsUserId) {
    // The server answers over HTTPS with a certificate of its own, so trust in it is set up before
    // the launch can send anything.
    LoopbackHttpServer::trustLoopbackCertificate();
    LoopbackHttpServer server(LoopbackHttpServer::Transport::https);
    server.respondWith(QList<LoopbackHttpServer::Response>{{200, R"({"userId":"user-42"})"}});
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    // The base address has a path, and the request below goes to "/reporting/v1/user-id": the
    // endpoint is appended to that path and does not replace it.
    useBundle(server.url(QStringLiteral("/reporting/")).toString());
    useUpload();
    launch();
    // Gives a request sent too early the chance to arrive; without this the empty list would prove
    // nothing.
    test::processEvents();
    EXPECT_TRUE(server.requests().isEmpty()) << "the request waits for the window's first frame";

    InjectedValues::application().get()->firstFrameShown();
    // Waits for the id in the client and not just for the request, so the answer has been read and
    // applied as well. The count below then shows that a single request was enough.
    ASSERT_TRUE(waitUntil([&] { return client().userID().has_value(); }));
    EXPECT_EQ(client().userID(), "user-42");
    ASSERT_EQ(server.requests().size(), 1);
    const LoopbackHttpServer::Request& request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target.path(), "/reporting/v1/user-id");
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    EXPECT_EQ(body.value("appId").toString(), appId);
    EXPECT_EQ(body.value("appInstanceId").toString(), client().appInstanceID().value_or(QString()));
}

TEST_F(LaunchSequenceTest, WithoutAUsableAnswerTheUserIdStaysUnset) {
    LoopbackHttpServer::trustLoopbackCertificate();
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    struct Case {
        const char* what;
        LoopbackHttpServer::Transport transport;
        LoopbackHttpServer::Response response;
        int requests; // that reach the server
    };
    // The first two cases carry a usable body, so only the transport or the status can be the
    // reason for refusing it. The others arrive with status 200 and differ in the body: a wrong
    // key, a number, an empty text and plain text that is no JSON.
    const Case cases[] = {
        {"plain HTTP is never used", LoopbackHttpServer::Transport::http, {200, R"({"userId":"u"})"}, 0},
        {"a server error", LoopbackHttpServer::Transport::https, {500, R"({"userId":"u"})"}, 1},
        {"no id in the answer", LoopbackHttpServer::Transport::https, {200, R"({"user":"u"})"}, 1},
        {"an id that is no text", LoopbackHttpServer::Transport::https, {200, R"({"userId":42})"}, 1},
        {"an empty id", LoopbackHttpServer::Transport::https, {200, R"({"userId":""})"}, 1},
        {"an answer that is no JSON", LoopbackHttpServer::Transport::https, {200, "user-42"}, 1},
    };
    // Each case gets its own server, so the request counts do not add up, and it calls the
    // reporting directly, without a whole launch.
    for (const Case& c : cases) {
        LoopbackHttpServer server(c.transport);
        server.respondWith(QList<LoopbackHttpServer::Response>{c.response});
        bool answered = false;
        userManager->startAnalyticsServerReporting(appId, server.url(QString()).toString(),
                                                   [&answered](const QString&) { answered = true; });
        // A case that expects no request has nothing to wait for; it relies on the events
        // processed below to bring out a request that should not have been sent.
        if (c.requests > 0) {
            ASSERT_TRUE(waitUntil([&] { return server.requests().size() == c.requests; })) << c.what;
        }
        // Once the request has arrived its answer is still on the way, so pending events are
        // handled before the callback is judged not to have run.
        test::processEvents();
        EXPECT_EQ(server.requests().size(), c.requests) << c.what;
        EXPECT_FALSE(answered) << c.what;
    }

    // An unreachable server: the launch goes on and nothing is set.
    LoopbackHttpServer gone(LoopbackHttpServer::Transport::https);
    // Started and then stopped, which leaves a well-formed address where nothing is listening.
    gone.stop();
    useBundle(gone.url(QString()).toString());
    useUpload();
    launch();
    InjectedValues::application().get()->firstFrameShown();
    EXPECT_EQ(*log, (QStringList{"initialize", "startObservingSteps"}));
    test::processEvents();
    EXPECT_EQ(client().userID(), std::nullopt);
}

// A log that cannot be opened, as when nothing was ever noted in it, reads as empty and so counts
// as no use of the network.
QString networkLog(const QString& path) {
    QFile log(path);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// The program as a new user starts it, with the shipped configuration, while a preloaded probe
// notes (and refuses) every name lookup and internet connection.
TEST(DefaultLaunch, ReachesForTheNetworkOnlyWithAnAnalyticsUpload) {
    test::TestProfile container;
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("network.log"));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(NETWORK_PROBE));
    environment.insert(QStringLiteral("DOREZVORN_NETWORK_LOG"), log);
    // The address sanitizer stops a program at its start when another library is loaded ahead of
    // its runtime, as the probe is. The switch is added to the options already set, so those stay
    // in force.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    const QStringList arguments{QStringLiteral("--profile"), folder.filePath(QStringLiteral("profile"))};

    const test::ProgramRun run = test::runDorezVorn(
        arguments + QStringList{QStringLiteral("--screenshot"), folder.filePath(QStringLiteral("home.png"))},
        environment);
    // A program that failed at its start would leave an empty log too, so the exit code is checked
    // before the log is.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(networkLog(log), QString()) << "the launch is over once the window has rested and been saved";

    // With an upload configured the launch asks the analytics server for the user id, and the probe sees it.
    const QString server = QUrl(API::configurationValue(API::analyticsServerBaseUrlKey)).host();
    // With an empty host the search below would match any lookup at all.
    ASSERT_FALSE(server.isEmpty());
    environment.insert(QStringLiteral("DOREZVORN_ANALYTICS_MEASUREMENT_ID"), QStringLiteral("G-TEST"));
    environment.insert(QStringLiteral("DOREZVORN_ANALYTICS_API_SECRET"), QStringLiteral("test-secret"));
    // A numeric address needs no name lookup, so the upload itself cannot be mistaken for the
    // question to the analytics server.
    environment.insert(QStringLiteral("DOREZVORN_ANALYTICS_ENDPOINT"),
                       QStringLiteral("http://127.0.0.1:9/mp/collect"));
    // A process environment set on QProcess replaces the inherited one as a whole, so the system's
    // variables are copied first and the test's laid over them.
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    all.insert(environment);
    QProcess app;
    app.setProcessEnvironment(all);
    app.start(QStringLiteral(DOREZVORN_EXECUTABLE), arguments);
    // The result is kept and checked only after the program was killed, so a lookup that never
    // comes does not leave it running. This run takes no screenshot, so the test watches the log
    // and does not wait for an exit.
    const bool asked = waitUntil([&] { return networkLog(log).contains(QStringLiteral("lookup ") + server); },
                                 std::chrono::seconds(60));
    app.kill();
    app.waitForFinished();
    EXPECT_TRUE(asked) << networkLog(log).toStdString();
}

TEST_F(LaunchSequenceTest, AContinuedActivityIsRoutedAsAUniversalLink) {
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    EXPECT_TRUE(appDelegate.continueUserActivity(
        UserActivity{QUrl(QStringLiteral("https://links.dorezvorn.app/home"))}));
    // An activity without a web address is reported as handled too, but it routes nothing: the
    // list below holds the first link alone.
    EXPECT_TRUE(appDelegate.continueUserActivity(UserActivity{}));
    EXPECT_EQ(links.manager->routed, QList<QUrl>{QUrl(QStringLiteral("https://links.dorezvorn.app/home"))});
}

} // namespace
} // namespace dv
