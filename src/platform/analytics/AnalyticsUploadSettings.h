// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

#include <chrono>

namespace dv {

// Where and how the analytics client uploads. Without a measurement id and an API secret nothing
// is uploaded and events stay in the local outbox. The secret is never logged or printed.
struct AnalyticsUploadSettings {
    QString measurementId;
    QString apiSecret;
    QUrl endpoint;  // the protocol's collect URL unless set
    std::chrono::milliseconds batchDelay{std::chrono::seconds(20)};  // gathers events into one request
    std::chrono::milliseconds retryDelay{std::chrono::seconds(2)};   // first retry; doubles each time
    std::chrono::milliseconds maxRetryDelay{std::chrono::minutes(10)};

    AnalyticsUploadSettings();

    bool hasCredentials() const { return !measurementId.isEmpty() && !apiSecret.isEmpty(); }
    // The secret travels in the query, so only HTTPS leaves the machine; plain HTTP is allowed to
    // a loopback address only.
    bool hasSafeEndpoint() const;
    bool isConfigured() const { return hasCredentials() && hasSafeEndpoint(); }

    // Reads the profile's settings file (INI keys measurementId, apiSecret, endpoint); the
    // environment variables DOREZVORN_ANALYTICS_MEASUREMENT_ID, DOREZVORN_ANALYTICS_API_SECRET and
    // DOREZVORN_ANALYTICS_ENDPOINT take precedence.
    static AnalyticsUploadSettings load(const QString& settingsFile);
};

} // namespace dv
