// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decodes each input as a push payload. A payload that decodes says the same when written out and
// decoded again; the link the notification service takes from the payload (through the variant
// map a notification carries) is the text at "custom"."a"."deeplink" of the payload's JSON, read
// as a URL, whenever that is a valid one and the payload decodes; and once handed to the app's
// deep links it reaches the app's routing only when it is one of the app's own links. The input
// also goes in as the link of a payload made here, which must give it back.
#include "FuzzSupport.h"
#include "LinkProperties.h"

#include "app/PushNotificationService.h"
#include "notifications/PushMessage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray encoded(const dv::PushMessage& message) {
    QJsonObject root;
    if (message.custom) {
        QJsonObject custom;
        if (message.custom->additionalData) {
            QJsonObject additionalData;
            for (auto entry = message.custom->additionalData->cbegin(); entry != message.custom->additionalData->cend();
                 ++entry)
                additionalData.insert(entry.key(), entry.value());
            custom.insert(QStringLiteral("a"), additionalData);
        }
        if (message.custom->identifier)
            custom.insert(QStringLiteral("i"), *message.custom->identifier);
        root.insert(QStringLiteral("custom"), custom);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The link a payload's deeplink value names: a text that is a valid, non-empty URL.
std::optional<QUrl> linkOf(const QJsonValue& deeplink) {
    if (!deeplink.isString())
        return std::nullopt;
    const QUrl url(deeplink.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

bool same(const dv::PushMessage& a, const dv::PushMessage& b) {
    if (a.custom.has_value() != b.custom.has_value())
        return false;
    return !a.custom || (a.custom->additionalData == b.custom->additionalData && a.custom->identifier == b.custom->identifier);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::fuzz::check;
    static dv::fuzz::LinkProperties links;
    const QByteArray payload(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(payload);
    const QJsonObject made{
        {QStringLiteral("custom"),
         QJsonObject{{QStringLiteral("a"), QJsonObject{{QStringLiteral("deeplink"), text}}},
                     {QStringLiteral("i"), QStringLiteral("made-here")}}}};
    check(dv::PushNotificationService::deepLinkURL(made.toVariantMap()) == linkOf(QJsonValue(text)),
          "the link of a payload is the text it was given");

    const auto message = dv::PushMessage::decode(payload);
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    check(!message || document.isObject(), "only a JSON object decodes");
    const auto url = dv::PushNotificationService::deepLinkURL(document.object().toVariantMap());
    if (!message) {
        check(!url, "a payload that does not decode has no link");
        return 0;
    }
    const auto again = dv::PushMessage::decode(encoded(*message));
    check(again && same(*message, *again), "a decoded payload decodes the same when written out again");

    // Read from the JSON itself, not through the decoder.
    const QJsonValue deeplink = document.object()
                                    .value(QStringLiteral("custom"))
                                    .toObject()
                                    .value(QStringLiteral("a"))
                                    .toObject()
                                    .value(QStringLiteral("deeplink"));
    const std::optional<QUrl> expected = linkOf(deeplink);
    check(url == expected, "the notification's link is the payload's deeplink");
    if (url)
        links.deliver(*url);
    return 0;
}
