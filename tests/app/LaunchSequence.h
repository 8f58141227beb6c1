// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A launch of the app delegate with fakes around it, shared by the launch tests of a debug build and
// of a store-configured one.
#include "app/AppDelegate.h"
#include "app/BuildSettings.h"
#include "app/Constants.h"
#include "container/InjectedValues.h"
#include "health/HealthKitRoles.h"
#include "host/Bundle.h"
#include "host/EncryptionManager.h"
#include "host/VornUserManager.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/notifications/InMemoryNotificationCenter.h"
#include "support/RecordingLinks.h"
#include "support/TestProfile.h"

#include <QFile>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace dv::test {

namespace API = Constants::APIConstants;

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

    void useBundle(const QString& analyticsServer,
                   const QJsonValue& displayName = QStringLiteral("Steps Test")) {
        const QString key = BuildSettings::configurationKey();
        const auto enciphered = [&key](const QString& value) {
            return *EncryptionManager::encrypt(key, value);
        };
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
    std::shared_ptr<InMemoryNotificationCenter> notifications =
        std::make_shared<InMemoryNotificationCenter>();
    test::RecordingLinks links;
    AppDelegate appDelegate;
};

} // namespace dv::test
