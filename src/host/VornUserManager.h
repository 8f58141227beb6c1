// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace dv {

class VornDeepLinkManager;
class VornUserManagerAnalyticsProtocol;

// This app's entry in the host's list of the maker's apps.
enum class VornAppConfig { stepsVorn };

// Receives the host's own analytics events (its welcome page, its account screens).
class VornUserManagerAnalyticsEventsDelegate {
public:
    virtual ~VornUserManagerAnalyticsEventsDelegate() = default;
    virtual void log(const QString& name, const std::optional<QVariantMap>& parameters) = 0;
};

// What the app hands the host at launch. Service keys are deciphered values: never log them.
struct VornUserManagerConfiguration {
    VornAppConfig vornAppConfig = VornAppConfig::stepsVorn;
    QString oneSignalID;
    QString adjustToken;
    QString adjustEventToken;
    std::shared_ptr<VornUserManagerAnalyticsProtocol> analytics;
    QVariantMap launchOptions;
    QString supabaseKey;
    QString appleAppID;
    std::optional<QString> firebaseAppInstanceID;
    QStringList defaultFeatures;
    bool isIOSExtension = false;
    std::shared_ptr<VornDeepLinkManager> deepLinkManager;
    std::optional<QString> localThemeOverride;
    std::optional<QString> forcedAppearanceMode;
};

// The host's user manager: started once at launch, it names the app, forwards the host's events
// to its delegate and asks the host's analytics server who the user is. Main thread only.
class VornUserManager : public QObject {
    Q_OBJECT

public:
    // The path of the user-id request under the analytics server's base URL.
    static inline const QString userIdPath = QStringLiteral("/v1/user-id");
    // Longest wait for the analytics server; start-up never waits for it.
    static constexpr int serverTimeoutMs = 15000;

    VornUserManager();

    // The one shared instance (a container member).
    static std::shared_ptr<VornUserManager> shared();

    // Held weakly: its owner keeps it alive.
    void setAnalyticsEventsDelegate(std::weak_ptr<VornUserManagerAnalyticsEventsDelegate> delegate) {
        analyticsEventsDelegate_ = std::move(delegate);
    }
    std::shared_ptr<VornUserManagerAnalyticsEventsDelegate> analyticsEventsDelegate() const {
        return analyticsEventsDelegate_.lock();
    }

    // Keeps the configuration and runs the completion once the host is ready, on a later turn of
    // the event loop. Called once per launch.
    virtual void initialize(VornUserManagerConfiguration configuration, std::function<void()> completion);
    const std::optional<VornUserManagerConfiguration>& configuration() const { return configuration_; }

    // The app's name for people and its store id, as the host shows and reports them.
    void setAppInfo(const QString& displayName, const QString& appId);
    QString displayName() const { return displayName_; }
    QString appId() const { return appId_; }

    // Asks the analytics server at baseUrl for the user's id: one POST of {"appId", "appInstanceId"}
    // to userIdPath, answered by {"userId": "..."}. A received id goes to onUserId. An empty or
    // non-HTTPS base URL, an unreachable server or an unusable answer does nothing beyond a log line.
    void startAnalyticsServerReporting(const QString& appId, const QString& baseUrl,
                                       std::function<void(const QString& userId)> onUserId);

    // One of the host's own events, through the delegate; dropped without one.
    void reportEvent(const QString& name, const std::optional<QVariantMap>& parameters = std::nullopt);

signals:
    void appInfoChanged();

private:
    std::weak_ptr<VornUserManagerAnalyticsEventsDelegate> analyticsEventsDelegate_;
    std::optional<VornUserManagerConfiguration> configuration_;
    QString displayName_;
    QString appId_;
    // Made for the first request: a launch that sends nothing leaves Qt's network stack alone.
    std::unique_ptr<QNetworkAccessManager> network_;
};

} // namespace dv
