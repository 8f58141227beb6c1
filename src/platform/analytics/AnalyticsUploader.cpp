// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/analytics/AnalyticsUploader.h"

#include "platform/analytics/AnalyticsLog.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/MeasurementProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QUrlQuery>

#include <algorithm>

namespace dv {

namespace {

// One request carries one user: events logged under another user id or other user properties
// wait for the next request.
std::vector<RecordedEvent> sameUserPrefix(std::vector<RecordedEvent> events) {
    // The events must not be empty, since the first one sets the user for the whole request.
    const auto differs = [&first = events.front()](const RecordedEvent& event) {
        return event.userId != first.userId || event.userProperties != first.userProperties;
    };
    // The batch ends at the first event that differs, so the order is kept: with users A, A, B, A
    // it holds the first two, and the last A waits behind B. The first event never differs from
    // itself, so the batch holds at least one.
    events.erase(std::find_if(events.begin(), events.end(), differs), events.end());
    return events;
}

// A request the server refuses as such: sending it again cannot succeed. Timeouts and rate limits
// are worth another try, like network and server errors.
bool isRefused(int status) { return status >= 400 && status < 500 && status != 408 && status != 429; }

} // namespace

AnalyticsUploader::AnalyticsUploader(AnalyticsOutbox& outbox, AnalyticsUploadSettings settings, QString clientId,
                                     const AnalyticsLog& log)
    : outbox_(outbox), settings_(std::move(settings)), clientId_(std::move(clientId)), log_(log) {
    // The timer fires once per start, so each send has to be asked for again.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &AnalyticsUploader::sendNextBatch);
}

void AnalyticsUploader::start() { schedule(std::chrono::milliseconds(0)); }

// After a failure the running retry is left alone: it reads the outbox afresh when it fires, so it
// can pick up the new events too.
void AnalyticsUploader::eventsAdded() {
    if (failures_ == 0)
        schedule(settings_.batchDelay);
}

void AnalyticsUploader::schedule(std::chrono::milliseconds delay) {
    // A request on its way blocks scheduling, because its events stay in the outbox until
    // finished() and would be sent twice. An earlier deadline is kept: with 4 s left, a request
    // for 10 s changes nothing, while one for 0 restarts the timer. A steady flow of events
    // therefore cannot postpone the send.
    if (sending_ || (timer_.isActive() && std::chrono::milliseconds(timer_.remainingTime()) <= delay))
        return;
    timer_.start(delay);
}

QByteArray AnalyticsUploader::requestBody(const std::vector<RecordedEvent>& batch) const {
    QJsonArray events;
    for (const RecordedEvent& event : batch) {
        events.append(QJsonObject{{"name", event.name},
                                  {"params", event.parameters},
                                  {"timestamp_micros", event.time.toMSecsSinceEpoch() * 1000}});
    }
    QJsonObject body{{"client_id", clientId_}, {"events", events}};
    // The first event speaks for the whole batch, which sameUserPrefix() has cut to one user and
    // one set of properties.
    const RecordedEvent& first = batch.front();
    if (first.userId)
        body.insert("user_id", *first.userId);
    if (!first.userProperties.isEmpty()) {
        QJsonObject properties;
        // Each value is wrapped in an object of its own: level = 3 becomes "level": {"value": 3}.
        for (auto it = first.userProperties.begin(); it != first.userProperties.end(); ++it)
            properties.insert(it.key(), QJsonObject{{"value", it.value()}});
        body.insert("user_properties", properties);
    }
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

void AnalyticsUploader::sendNextBatch() {
    const auto pending = outbox_.pendingUpload(MeasurementProtocol::maxEventsPerRequest);
    // An empty outbox ends the chain of sends until start() or eventsAdded() schedules again.
    if (pending.empty())
        return;
    const auto batch = sameUserPrefix(pending);
    std::vector<qint64> ids;
    for (const RecordedEvent& event : batch)
        ids.push_back(event.id);

    QUrl url = settings_.endpoint;
    // Starting from the endpoint's own query keeps any items it already has.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("measurement_id"), settings_.measurementId);
    query.addQueryItem(QStringLiteral("api_secret"), settings_.apiSecret);
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A transfer that stalls for 30 seconds is aborted and still reaches finished(); otherwise
    // sending_ could stay set and hold up all later sends.
    request.setTransferTimeout(30000);
    sending_ = true;
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply = network_->post(request, requestBody(batch));
    // The ids are captured by value, so exactly the events sent are removed, whatever was recorded
    // meanwhile.
    connect(reply, &QNetworkReply::finished, this, [this, reply, ids] { finished(reply, ids); });
}

void AnalyticsUploader::finished(QNetworkReply* reply, const std::vector<qint64>& ids) {
    // The reply is still emitting its signal, so it is deleted later from the event loop and stays
    // readable below.
    reply->deleteLater();
    sending_ = false;
    // Without an HTTP answer the attribute is empty and the status is 0, which leads to the retry
    // below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status < 300) {
        outbox_.remove(ids);
        failures_ = 0;
        // The next batch follows at once, until the outbox has nothing left to send.
        schedule(std::chrono::milliseconds(0));
        return;
    }
    if (isRefused(status)) {
        outbox_.remove(ids);
        failures_ = 0;
        log_.warning(QStringLiteral("Analytics upload: the server refused a batch of %1 events (HTTP %2); "
                                    "they were dropped")
                         .arg(ids.size())
                         .arg(status));
        schedule(std::chrono::milliseconds(0));
        return;
    }
    // Never the reply's error text: it carries the URL, and the URL carries the secret.
    const std::chrono::milliseconds delay =
        std::min<std::chrono::milliseconds>(settings_.maxRetryDelay, settings_.retryDelay * (1 << std::min(failures_, 20)));
    ++failures_;
    log_.warning(QStringLiteral("Analytics upload failed (%1); retrying in %2 ms")
                     .arg(status ? QStringLiteral("HTTP %1").arg(status)
                                 : QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(
                                       reply->error())))
                     .arg(delay.count()));
    timer_.start(delay);
}

} // namespace dv
