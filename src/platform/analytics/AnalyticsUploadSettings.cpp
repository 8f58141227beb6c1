// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/analytics/AnalyticsUploadSettings.h"

#include "platform/analytics/MeasurementProtocol.h"

#include <QHostAddress>
#include <QSettings>

namespace dv {

// Builds the upload settings from two sources and judges whether the endpoint may carry the
// secret. A new object starts at the protocol's default endpoint; load() replaces that only when a
// source names another, so with nothing configured the credentials are empty but the endpoint is
// usable.
AnalyticsUploadSettings::AnalyticsUploadSettings() : endpoint(QString::fromLatin1(MeasurementProtocol::defaultEndpoint)) {}

bool AnalyticsUploadSettings::hasSafeEndpoint() const {
    if (!endpoint.isValid() || endpoint.host().isEmpty())
        return false;
    if (endpoint.scheme() == QLatin1String("https"))
        return true;
    return endpoint.scheme() == QLatin1String("http") &&
           (endpoint.host() == QLatin1String("localhost") || QHostAddress(endpoint.host()).isLoopback());
}

AnalyticsUploadSettings AnalyticsUploadSettings::load(const QString& settingsFile) {
    const QSettings file(settingsFile, QSettings::IniFormat);
    const auto setting = [&file](const char* variable, const char* key) {
        // An empty variable counts as unset, so it cannot blank out a key of the file.
        const QString fromEnvironment = qEnvironmentVariable(variable);
        return fromEnvironment.isEmpty() ? file.value(QLatin1String(key)).toString() : fromEnvironment;
    };
    AnalyticsUploadSettings settings;
    settings.measurementId = setting("DOREZVORN_ANALYTICS_MEASUREMENT_ID", "measurementId");
    settings.apiSecret = setting("DOREZVORN_ANALYTICS_API_SECRET", "apiSecret");
    if (const QString endpoint = setting("DOREZVORN_ANALYTICS_ENDPOINT", "endpoint"); !endpoint.isEmpty())
        settings.endpoint = QUrl(endpoint);
    return settings;
}

} // namespace dv
