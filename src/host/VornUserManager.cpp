// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/VornUserManager.h"

#include "container/InjectedValues.h"
#include "host/VornDeepLinkManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace dv {

Q_LOGGING_CATEGORY(lcUserManager, "dorezvorn.host.user")

namespace {

// The analytics user id is at most 256 characters; longer answers are not an id.
constexpr qsizetype maxUserIdLength = 256;
constexpr qint64 maxAnswerBytes = 64 * 1024;

// Each parsing step falls through to an empty value, so broken JSON, an array at the top or a
// missing key all end in nullopt. A number such as 42 is refused too, as only a JSON string
// counts.
std::optional<QString> userIdFromAnswer(const QByteArray& answer) {
    const QJsonValue userId = QJsonDocument::fromJson(answer).object().value(QStringLiteral("userId"));
    const QString text = userId.toString();
    if (!userId.isString() || text.isEmpty() || text.size() > maxUserIdLength)
        return std::nullopt;
    return text;
}

} // namespace

VornUserManager::VornUserManager() = default;

std::shared_ptr<VornUserManager> VornUserManager::shared() {
    return InjectedValues::userManager().get();
}

// The configuration is stored before the timer is set, so the completion can already read
// configuration(). With this object as the timer's context, the completion is dropped if the
// manager is destroyed first.
void VornUserManager::initialize(VornUserManagerConfiguration configuration, std::function<void()> completion) {
    configuration_ = std::move(configuration);
    // Nothing of the host's needs to be fetched before the app may go on: ready on the next turn.
    QTimer::singleShot(0, this, [completion = std::move(completion)] {
        if (completion)
            completion();
    });
}

// Both values are set before the signal, so a listener never sees a new name with an old id.
void VornUserManager::setAppInfo(const QString& displayName, const QString& appId) {
    displayName_ = displayName;
    appId_ = appId;
    emit appInfoChanged();
}

void VornUserManager::startAnalyticsServerReporting(const QString& appId, const QString& baseUrl,
                                                    std::function<void(const QString& userId)> onUserId) {
    // An empty URL ends quietly, whereas a malformed one is logged below.
    if (baseUrl.isEmpty())
        return;
    QUrl url(baseUrl, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        qCWarning(lcUserManager) << "the analytics server's base URL is not an https URL; the user id is not asked for";
        return;
    }
    QString path = url.path();
    // Trailing slashes go, so that the joined path has exactly one: "/api/" becomes
    // "/api/v1/user-id", and an empty path becomes "/v1/user-id".
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + userIdPath);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A stalled transfer is aborted, which still finishes the reply, with an error that takes the
    // log branch below.
    request.setTransferTimeout(serverTimeoutMs);
    // Before initialize() there is no configuration; the id is then sent as JSON null, so the key
    // is present in every request.
    const std::optional<QString> appInstanceId = configuration_ ? configuration_->firebaseAppInstanceID : std::nullopt;
    const QJsonObject body{{QStringLiteral("appId"), appId},
                           {QStringLiteral("appInstanceId"), appInstanceId ? QJsonValue(*appInstanceId) : QJsonValue()}};
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply = network_->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // The manager is the connection's context, so an answer that comes after its destruction calls
    // nothing.
    connect(reply, &QNetworkReply::finished, this, [reply, onUserId = std::move(onUserId)] {
        // Deletion is deferred to the event loop because the rest of this handler still reads the
        // reply.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Without an HTTP response the status attribute is missing and reads as 0, which the range
        // check also refuses.
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            qCWarning(lcUserManager).noquote() << "the analytics server did not give a user id:" << reply->errorString();
            return;
        }
        // Reading one byte past the limit tells a full answer from an oversized one: 65536 bytes
        // are parsed, 65537 are refused without parsing a cut-off text.
        const QByteArray answer = reply->read(maxAnswerBytes + 1);
        const auto userId = answer.size() > maxAnswerBytes ? std::nullopt : userIdFromAnswer(answer);
        if (!userId) {
            qCWarning(lcUserManager) << "the analytics server's answer holds no usable user id";
            return;
        }
        if (onUserId)
            onUserId(*userId);
    });
}

void VornUserManager::reportEvent(const QString& name, const std::optional<QVariantMap>& parameters) {
    // The locked pointer keeps the delegate alive until log() returns, even if its owner lets go
    // meanwhile.
    if (const auto delegate = analyticsEventsDelegate())
        delegate->log(name, parameters);
}

} // namespace dv
