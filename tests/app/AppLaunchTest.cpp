// The launch sequence of the app delegate, on a real health store in the background.
#include "app/AppDelegate.h"
#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "analytics/AnalyticsService.h"
#include "app/BuildSettings.h"
#include "app/Constants.h"
#include "app/DeepLinkManager.h"
#include "app/VORNManager.h"
#include "host/Bundle.h"
#include "host/EncryptionManager.h"
#include "host/VornUserManager.h"
#include "notifications/PushNotificationService.h"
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
using test::LoopbackHttpServer;
using test::waitUntil;
namespace API = Constants::APIConstants;

TEST(AppLaunch, StartsTheStepsObserverSoMilestonesArePostedFromLaunchOn) {
    HealthFixture health;
    health.defaults().set(StoredKeys::notifications, qint64(1));
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 5000);

    AppDelegate appDelegate;
    appDelegate.applicationDidFinishLaunching();
    ASSERT_TRUE(waitUntil([&] { return health.notifications().addedRequests().size() == 1; }));
    EXPECT_EQ(health.notifications().addedRequests().last().content.body, QStringLiteral("Half is done"));
    EXPECT_NE(appDelegate.pushNotificationService(), nullptr);

    // Another app writes while ours runs in the background: 70 %.
    health.addSteps("2024-03-15T09:00:00Z", "2024-03-15T10:00:00Z", 2000);
    ASSERT_TRUE(waitUntil([&] { return health.notifications().addedRequests().size() == 2; }));
    EXPECT_EQ(health.notifications().addedRequests().last().content.body, QStringLiteral("Notification finish line"));
    HealthFixture::settle();
}

// The steps of the launch, in the order they ran, as the fakes below saw them.
using StepLog = std::shared_ptr<QStringList>;

// The host's user manager, noting what launch hands it and what had happened by then.
class RecordingUserManager : public VornUserManager {
public:
    explicit RecordingUserManager(StepLog log) : log_(std::move(log)) {}

    void initialize(VornUserManagerConfiguration configuration, std::function<void()> completion) override {
        log_->append(QStringLiteral("initialize"));
        delegateAtInitialize = analyticsEventsDelegate();
        loggerLevelAtInitialize = InjectedValues::analyticsClient().get()->loggerLevel();
        VornUserManager::initialize(std::move(configuration), std::move(completion));
    }

    std::shared_ptr<VornUserManagerAnalyticsEventsDelegate> delegateAtInitialize;
    std::optional<AnalyticsLoggerLevel> loggerLevelAtInitialize;

private:
    StepLog log_;
};

class RecordingStarter : public HealthKitStarting {
public:
    explicit RecordingStarter(StepLog log) : log_(std::move(log)) {}
    void startObservingSteps() override {
        log_->append(QStringLiteral("startObservingSteps"));
        notificationDelegateAtStart = InjectedValues::notificationCenter().get()->delegate() != nullptr;
    }
    bool notificationDelegateAtStart = true;

private:
    StepLog log_;
};

// A launch with fakes around the app delegate: the host's user manager, the steps observer, a
// notification centre in memory, the launcher on a bus of the test's own, and an information
// dictionary whose values are enciphered with the build's key.
class LaunchSequenceTest : public ::testing::Test {
protected:
    static inline const QString appId = QStringLiteral("6479123450");
    static inline const QString storeKey = QStringLiteral("store-backend-key");
    static inline const QString sandboxKey = QStringLiteral("sandbox-backend-key");

    LaunchSequenceTest() {
        qputenv("DOREZVORN_SANDBOX", "1");
        qunsetenv("DOREZVORN_CONFIG_KEY");
        InjectedValues::userManager().set(userManager);
        InjectedValues::healthKitStarter().set(starter);
        InjectedValues::notificationCenter().set(notifications);
        InjectedValues::deepLinkManager().set(links.manager);
    }
    ~LaunchSequenceTest() override { qunsetenv("DOREZVORN_SANDBOX"); }

    void useBundle(const QString& analyticsServer, const QJsonValue& displayName = QStringLiteral("Steps Test")) {
        const QString key = BuildSettings::configurationKey();
        const auto enciphered = [&key](const QString& value) { return *EncryptionManager::encrypt(key, value); };
        InjectedValues::mainBundle().set(std::make_shared<Bundle>(QJsonObject{
            {QStringLiteral("CFBundleDisplayName"), displayName},
            {API::oneSignalIdKey, enciphered(QStringLiteral("one-signal-id"))},
            {API::adjustTokenKey, enciphered(QStringLiteral("adjust-token"))},
            {API::adjustEventTokenKey, enciphered(QStringLiteral("adjust-event-token"))},
            {API::appIdKey, enciphered(appId)},
            {API::supabaseKeyKey, enciphered(storeKey)},
            {API::supabaseDebugKeyKey, enciphered(sandboxKey)},
            {API::analyticsServerBaseUrlKey, enciphered(analyticsServer)},
        }));
    }

    // Events are uploaded, to a loopback address that takes nothing within a test's time.
    void useUpload() {
        QFile settings(profile.filePath(QStringLiteral("analytics.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(
            "measurementId=G-TEST\napiSecret=test-secret\nendpoint=http://127.0.0.1:9/mp/collect\n");
    }

    // Launches and waits until the host has run its completion.
    void launch(const QVariantMap& launchOptions = {}) {
        appDelegate.applicationDidFinishLaunching(launchOptions);
        ASSERT_TRUE(waitUntil([this] { return !userManager->appId().isEmpty(); }));
    }

    AnalyticsClient& client() { return *InjectedValues::analyticsClient().get(); }

    test::TestProfile profile;
    StepLog log = std::make_shared<QStringList>();
    std::shared_ptr<RecordingUserManager> userManager = std::make_shared<RecordingUserManager>(log);
    std::shared_ptr<RecordingStarter> starter = std::make_shared<RecordingStarter>(log);
    std::shared_ptr<InMemoryNotificationCenter> notifications = std::make_shared<InMemoryNotificationCenter>();
    test::RecordingLinks links;
    AppDelegate appDelegate;
};

TEST_F(LaunchSequenceTest, StartsTheHostWithTheDeciphredValuesBeforeTheObserverAndThePushService) {
    test::PrivateSessionBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon is not available";
    test::LauncherListener launcher;
    ASSERT_TRUE(bus.connect(QStringLiteral("launcher"))
                    .connect({}, {}, QStringLiteral("com.canonical.Unity.LauncherEntry"),
                             QStringLiteral("Update"), &launcher, SLOT(update(QDBusMessage))));
    InjectedValues::application().set(std::make_shared<Application>(bus.connect(QStringLiteral("app"))));
    useBundle(QString());
    const QVariantMap launchOptions{{QStringLiteral("url"), QStringLiteral("dorezvorn:///home")}};

    launch(launchOptions);

    EXPECT_EQ(*log, (QStringList{"initialize", "startObservingSteps"}));
    EXPECT_EQ(userManager->delegateAtInitialize, VORNManager::shared()) << "the delegate is set first";
    EXPECT_EQ(userManager->loggerLevelAtInitialize, AnalyticsLoggerLevel::error) << "analytics configured first";
    EXPECT_FALSE(starter->notificationDelegateAtStart) << "the push service comes last";
    EXPECT_EQ(notifications->delegate(), appDelegate.pushNotificationService());

    ASSERT_TRUE(userManager->configuration());
    const VornUserManagerConfiguration& configuration = *userManager->configuration();
    EXPECT_EQ(configuration.vornAppConfig, VornAppConfig::stepsVorn);
    EXPECT_EQ(configuration.oneSignalID, "one-signal-id");
    EXPECT_EQ(configuration.adjustToken, "adjust-token");
    EXPECT_EQ(configuration.adjustEventToken, "adjust-event-token");
    EXPECT_EQ(configuration.supabaseKey, sandboxKey) << "a sandbox build takes the sandbox back end's key";
    EXPECT_EQ(configuration.appleAppID, appId);
    EXPECT_EQ(configuration.analytics, AnalyticsService::shared());
    EXPECT_EQ(configuration.launchOptions, launchOptions);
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
    const QVariantMap badge = qdbus_cast<QVariantMap>(launcher.updates.at(1).value(1));
    EXPECT_EQ(badge.value(QStringLiteral("count")).toLongLong(), 0);
    EXPECT_EQ(badge.value(QStringLiteral("count-visible")), QVariant(false));
}

TEST_F(LaunchSequenceTest, AStoreBuildTakesTheStoreKeyAndADisplayNameThatIsNoTextFallsBack) {
    qputenv("DOREZVORN_SANDBOX", "0");
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    useBundle(QString(), QJsonValue(42));
    launch();
    EXPECT_EQ(userManager->configuration()->supabaseKey, Bundle::isSandbox() ? sandboxKey : storeKey);
    EXPECT_EQ(userManager->displayName(), "Dorez Vorn");
}

TEST_F(LaunchSequenceTest, TheHostEventsGoToTheAnalyticsClientUnchanged) {
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    useBundle(QString());
    launch();
    userManager->reportEvent(QStringLiteral("Host Event/1"), QVariantMap{{QStringLiteral("Some Key"), 3}});
    const auto events = client().outbox().latest(10);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Host Event/1");
    EXPECT_EQ(events[0].parameters, (QJsonObject{{"Some Key", 3}}));
}

TEST_F(LaunchSequenceTest, TheAnalyticsServersUserIdBecomesTheAnalyticsUserId) {
    LoopbackHttpServer::trustLoopbackCertificate();
    LoopbackHttpServer server(LoopbackHttpServer::Transport::https);
    server.respondWith(QList<LoopbackHttpServer::Response>{{200, R"({"userId":"user-42"})"}});
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    useBundle(server.url(QStringLiteral("/reporting/")).toString());
    useUpload();
    launch();
    test::processEvents();
    EXPECT_TRUE(server.requests().isEmpty()) << "the request waits for the window's first frame";

    InjectedValues::application().get()->firstFrameShown();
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
        int requests;  // that reach the server
    };
    const Case cases[] = {
        {"plain HTTP is never used", LoopbackHttpServer::Transport::http, {200, R"({"userId":"u"})"}, 0},
        {"a server error", LoopbackHttpServer::Transport::https, {500, R"({"userId":"u"})"}, 1},
        {"no id in the answer", LoopbackHttpServer::Transport::https, {200, R"({"user":"u"})"}, 1},
        {"an id that is no text", LoopbackHttpServer::Transport::https, {200, R"({"userId":42})"}, 1},
        {"an empty id", LoopbackHttpServer::Transport::https, {200, R"({"userId":""})"}, 1},
        {"an answer that is no JSON", LoopbackHttpServer::Transport::https, {200, "user-42"}, 1},
    };
    for (const Case& c : cases) {
        LoopbackHttpServer server(c.transport);
        server.respondWith(QList<LoopbackHttpServer::Response>{c.response});
        bool answered = false;
        userManager->startAnalyticsServerReporting(appId, server.url(QString()).toString(),
                                                   [&answered](const QString&) { answered = true; });
        if (c.requests > 0) {
            ASSERT_TRUE(waitUntil([&] { return server.requests().size() == c.requests; })) << c.what;
        }
        test::processEvents();
        EXPECT_EQ(server.requests().size(), c.requests) << c.what;
        EXPECT_FALSE(answered) << c.what;
    }

    // An unreachable server: the launch goes on and nothing is set.
    LoopbackHttpServer gone(LoopbackHttpServer::Transport::https);
    gone.stop();
    useBundle(gone.url(QString()).toString());
    useUpload();
    launch();
    InjectedValues::application().get()->firstFrameShown();
    EXPECT_EQ(*log, (QStringList{"initialize", "startObservingSteps"}));
    test::processEvents();
    EXPECT_EQ(client().userID(), std::nullopt);
}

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
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    const QStringList arguments{QStringLiteral("--profile"), folder.filePath(QStringLiteral("profile"))};

    const test::ProgramRun run = test::runDorezVorn(
        arguments + QStringList{QStringLiteral("--screenshot"), folder.filePath(QStringLiteral("home.png"))},
        environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(networkLog(log), QString()) << "the launch is over once the window has rested and been saved";

    // With an upload configured the launch asks the analytics server for the user id, and the probe sees it.
    const QString server = QUrl(API::configurationValue(API::analyticsServerBaseUrlKey)).host();
    ASSERT_FALSE(server.isEmpty());
    environment.insert(QStringLiteral("DOREZVORN_ANALYTICS_MEASUREMENT_ID"), QStringLiteral("G-TEST"));
    environment.insert(QStringLiteral("DOREZVORN_ANALYTICS_API_SECRET"), QStringLiteral("test-secret"));
    environment.insert(QStringLiteral("DOREZVORN_ANALYTICS_ENDPOINT"),
                       QStringLiteral("http://127.0.0.1:9/mp/collect"));
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    all.insert(environment);
    QProcess app;
    app.setProcessEnvironment(all);
    app.start(QStringLiteral(DOREZVORN_EXECUTABLE), arguments);
    const bool asked = waitUntil([&] { return networkLog(log).contains(QStringLiteral("lookup ") + server); },
                                 std::chrono::seconds(60));
    app.kill();
    app.waitForFinished();
    EXPECT_TRUE(asked) << networkLog(log).toStdString();
}

TEST_F(LaunchSequenceTest, AContinuedActivityIsRoutedAsAUniversalLink) {
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    EXPECT_TRUE(appDelegate.continueUserActivity(UserActivity{QUrl(QStringLiteral("https://links.dorezvorn.app/home"))}));
    EXPECT_TRUE(appDelegate.continueUserActivity(UserActivity{}));
    EXPECT_EQ(links.manager->routed, QList<QUrl>{QUrl(QStringLiteral("https://links.dorezvorn.app/home"))});
}

} // namespace
} // namespace dv
