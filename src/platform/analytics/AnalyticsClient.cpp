// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/analytics/AnalyticsClient.h"

#include "platform/analytics/AnalyticsUploader.h"
#include "platform/analytics/MeasurementProtocol.h"
#include "platform/clock/Clock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace dv {

namespace {

// Records analytics events with the client's current settings and wakes the uploader when there is
// one. The constructor restores the settings from the outbox's state table under the keys below,
// and each setter writes its change back there. logEvent() takes a snapshot of the settings under
// mutex_, appends the event to the outbox and then queues a notice to the uploader that
// configure() made. Setters keep mutex_ while they store, so memory and outbox change in the same
// order.
const QString appInstanceIdKey = QStringLiteral("app_instance_id");
const QString userIdKey = QStringLiteral("user_id");
const QString collectionEnabledKey = QStringLiteral("collection_enabled");
const QString defaultParametersKey = QStringLiteral("default_parameters");
const QString userPropertiesKey = QStringLiteral("user_properties");

// A missing value and text that is not a JSON object both give an empty map.
QVariantMap variantMap(const std::optional<QString>& json) {
    return json ? QJsonDocument::fromJson(json->toUtf8()).object().toVariantMap() : QVariantMap();
}

} // namespace

AnalyticsClient::AnalyticsClient(const QString& outboxPath, AnalyticsUploadSettings uploadSettings,
                                 std::shared_ptr<const Clock> clock, int outboxCapacity)
    : clock_(std::move(clock)), outbox_(outboxPath, outboxCapacity), uploadSettings_(std::move(uploadSettings)) {
    appInstanceId_ = outbox_.state(appInstanceIdKey);
    // An id is made only if it can be stored; without an open outbox it stays unset, and
    // configure() then starts no uploader.
    if (!appInstanceId_ && outbox_.isOpen()) {
        appInstanceId_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
        outbox_.setState(appInstanceIdKey, appInstanceId_);
    }
    userId_ = outbox_.state(userIdKey);
    // Collection is on unless "0" was stored, so a new profile with no value starts with it on.
    collectionEnabled_ = outbox_.state(collectionEnabledKey) != QStringLiteral("0");
    defaultParameters_ = variantMap(outbox_.state(defaultParametersKey));
    userProperties_ = variantMap(outbox_.state(userPropertiesKey));
}

// The uploader was given references to outbox_ and log_. The destructor body runs before members
// are destroyed, so it goes while both still exist.
AnalyticsClient::~AnalyticsClient() { delete uploader_.load(); }

void AnalyticsClient::configure() {
    if (uploader_ || !appInstanceId_)
        return;
    if (!uploadSettings_.hasCredentials())
        return;  // the default: events stay local
    if (!uploadSettings_.hasSafeEndpoint()) {
        log_.error(QStringLiteral("Analytics upload endpoint must use HTTPS; events stay local"));
        return;
    }
    auto* uploader = new AnalyticsUploader(outbox_, uploadSettings_, *appInstanceId_, log_);
    // Published before start(), so events logged on other threads from here on can notify it.
    // Earlier ones are already waiting in the outbox.
    uploader_ = uploader;
    uploader->start();
}

void AnalyticsClient::logEvent(const QString& name, const std::optional<QVariantMap>& parameters) {
    RecordedEvent event;
    {
        // Covers the snapshot only, so an event never mixes old and new settings and the database
        // write below does not hold up other users of mutex_.
        std::lock_guard lock(mutex_);
        if (!collectionEnabled_)
            return;
        // The event's own values replace defaults of the same name: defaults a=1, b=2 with an
        // event's b=3 give a=1, b=3.
        QVariantMap merged = defaultParameters_;
        if (parameters)
            merged.insert(*parameters);
        event.name = name;
        event.time = clock_->now();
        event.parameters = MeasurementProtocol::recordedParameters(merged);
        event.userId = userId_;
        event.userProperties = QJsonObject::fromVariantMap(userProperties_);
        event.problem = MeasurementProtocol::eventProblem(name, merged).value_or(QString());
    }
    // The event is still appended below. Its non-empty problem is what makes pendingUpload() pass
    // over it.
    if (!event.problem.isEmpty())
        log_.warning(QStringLiteral("Analytics event \"%1\" is kept out of the upload: %2").arg(name, event.problem));
    if (!outbox_.append(event)) {
        log_.error(QStringLiteral("Analytics event \"%1\" could not be recorded").arg(name));
        return;
    }
    // The queued call runs in the uploader's own thread, so the caller does not wait for it.
    if (AnalyticsUploader* uploader = uploader_)
        QMetaObject::invokeMethod(uploader, &AnalyticsUploader::eventsAdded, Qt::QueuedConnection);
}

void AnalyticsClient::setDefaultEventParameters(const std::optional<QVariantMap>& parameters) {
    std::lock_guard lock(mutex_);
    if (!parameters) {
        defaultParameters_.clear();
    } else {
        // Merges into what is set: a=1, b=2 given b=null, c=3 becomes a=1, c=3.
        for (auto it = parameters->cbegin(); it != parameters->cend(); ++it) {
            if (it.value().isNull())
                defaultParameters_.remove(it.key());
            else
                defaultParameters_.insert(it.key(), it.value());
        }
    }
    storeJson(defaultParametersKey, defaultParameters_);
}

QVariantMap AnalyticsClient::defaultEventParameters() const {
    std::lock_guard lock(mutex_);
    return defaultParameters_;
}

void AnalyticsClient::setUserProperty(const std::optional<QString>& value, const QString& name) {
    std::lock_guard lock(mutex_);
    // Removal comes before the checks, so it is never refused. The limit applies to new names
    // only: with the maximum reached, an existing property can still change its value.
    if (!value) {
        userProperties_.remove(name);
    } else if (const auto problem = MeasurementProtocol::userPropertyProblem(name, *value)) {
        log_.warning(QStringLiteral("Analytics user property \"%1\" is not set: %2").arg(name, *problem));
        return;
    } else if (!userProperties_.contains(name) && userProperties_.size() >= MeasurementProtocol::maxUserProperties) {
        log_.warning(QStringLiteral("Analytics user property \"%1\" is not set: there are already %2")
                         .arg(name)
                         .arg(MeasurementProtocol::maxUserProperties));
        return;
    } else {
        userProperties_.insert(name, *value);
    }
    storeJson(userPropertiesKey, userProperties_);
}

QVariantMap AnalyticsClient::userProperties() const {
    std::lock_guard lock(mutex_);
    return userProperties_;
}

void AnalyticsClient::setUserID(const std::optional<QString>& userId) {
    std::lock_guard lock(mutex_);
    // A refused id leaves the previous one in force, in memory and in the outbox.
    if (userId && userId->size() > MeasurementProtocol::maxUserIdLength) {
        log_.warning(QStringLiteral("Analytics user id is not set: it is longer than %1 characters")
                         .arg(MeasurementProtocol::maxUserIdLength));
        return;
    }
    userId_ = userId;
    outbox_.setState(userIdKey, userId_);
}

std::optional<QString> AnalyticsClient::userID() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

void AnalyticsClient::setAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    // Only later logEvent() calls are affected; events already recorded stay in the outbox.
    collectionEnabled_ = enabled;
    outbox_.setState(collectionEnabledKey, enabled ? QStringLiteral("1") : QStringLiteral("0"));
}

bool AnalyticsClient::isAnalyticsCollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return collectionEnabled_;
}

// Needs no lock, as the id is written only in the constructor.
std::optional<QString> AnalyticsClient::appInstanceID() const { return appInstanceId_; }

void AnalyticsClient::storeJson(const QString& key, const QVariantMap& values) {
    outbox_.setState(key, QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(values)).toJson(QJsonDocument::Compact)));
}

} // namespace dv
