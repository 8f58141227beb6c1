// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/analytics/AnalyticsUploadSettings.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QNetworkReply;

namespace dv {

class AnalyticsLog;
class AnalyticsOutbox;
struct RecordedEvent;

// Sends the outbox to the collect endpoint with the GA4 Measurement Protocol, one batch of at
// most 25 events a request, oldest first. An accepted batch leaves the outbox; a network error or
// a server error is retried later with a growing delay; a batch the server refuses (4xx) is
// dropped with a warning, as sending it again cannot succeed. Works on the thread it lives on
// (the main thread) without ever waiting there.
class AnalyticsUploader : public QObject {
    Q_OBJECT

public:
    AnalyticsUploader(AnalyticsOutbox& outbox, AnalyticsUploadSettings settings, QString clientId, const AnalyticsLog& log);

    // Sends what is waiting now.
    void start();
    // New events were recorded: sends them after the batch delay, or with the retry in progress.
    Q_INVOKABLE void eventsAdded();

private:
    void schedule(std::chrono::milliseconds delay);
    void sendNextBatch();
    void finished(QNetworkReply* reply, const std::vector<qint64>& ids);
    QByteArray requestBody(const std::vector<RecordedEvent>& batch) const;

    AnalyticsOutbox& outbox_;
    const AnalyticsUploadSettings settings_;
    const QString clientId_;
    const AnalyticsLog& log_;
    // Made for the first request: a launch that sends nothing leaves Qt's network stack alone.
    std::unique_ptr<QNetworkAccessManager> network_;
    QTimer timer_;
    bool sending_ = false;
    int failures_ = 0;  // in a row; sets the retry delay
};

} // namespace dv
