// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/AnalyticsUploadSettings.h"

#include <QString>
#include <QVariantMap>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace dv {

class AnalyticsUploader;
class Clock;

// The file of the outbox in the profile folder.
inline const QString analyticsOutboxFileName = QStringLiteral("analytics.sqlite");
// The upload settings file in the profile folder (see AnalyticsUploadSettings::load).
inline const QString analyticsSettingsFileName = QStringLiteral("analytics.ini");

// The app's analytics client. Every accepted event goes into the durable outbox with the default
// parameters, the user id and the user properties of that moment; the uploader sends the outbox
// when uploads are configured, otherwise it stays local. The app-instance id, user id, default
// parameters, user properties and the collection switch are kept in the outbox and outlive the
// process. An event or property the protocol would refuse is kept out of the upload with a
// warning. Safe to call from any thread; no error reaches the caller.
class AnalyticsClient {
public:
    AnalyticsClient(const QString& outboxPath, AnalyticsUploadSettings uploadSettings, std::shared_ptr<const Clock> clock,
                    int outboxCapacity = AnalyticsOutbox::defaultCapacity);
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    // Starts uploading when uploads are configured. Once, on the main thread.
    void configure();
    // Whether events leave the machine: a measurement id and secret with a safe endpoint.
    bool isUploadConfigured() const { return uploadSettings_.isConfigured(); }
    void setLoggerLevel(AnalyticsLoggerLevel level) { log_.setLevel(level); }
    AnalyticsLoggerLevel loggerLevel() const { return log_.level(); }

    // No parameters and an empty dictionary are the same. Nothing is recorded while collection is off.
    void logEvent(const QString& name, const std::optional<QVariantMap>& parameters = std::nullopt);
    // Adds to the parameters of every later event (an event's own value wins); a null value
    // removes that parameter, no dictionary removes them all.
    void setDefaultEventParameters(const std::optional<QVariantMap>& parameters);
    QVariantMap defaultEventParameters() const;
    // No value removes the property.
    void setUserProperty(const std::optional<QString>& value, const QString& name);
    QVariantMap userProperties() const;
    void setUserID(const std::optional<QString>& userId);
    std::optional<QString> userID() const;
    void setAnalyticsCollectionEnabled(bool enabled);
    bool isAnalyticsCollectionEnabled() const;
    // A UUID made on first use and kept in the profile; none when the outbox cannot be used.
    std::optional<QString> appInstanceID() const;

    AnalyticsOutbox& outbox() { return outbox_; }

private:
    void storeJson(const QString& key, const QVariantMap& values);

    const std::shared_ptr<const Clock> clock_;
    AnalyticsLog log_;
    AnalyticsOutbox outbox_;
    AnalyticsUploadSettings uploadSettings_;
    std::atomic<AnalyticsUploader*> uploader_ = nullptr;  // owned; set once by configure()

    mutable std::mutex mutex_;
    std::optional<QString> appInstanceId_;
    std::optional<QString> userId_;
    bool collectionEnabled_ = true;
    QVariantMap defaultParameters_;
    QVariantMap userProperties_;  // name to text
};

} // namespace dv
