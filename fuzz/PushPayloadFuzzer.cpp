// Decodes each input as a push payload. A payload that decodes says the same when written out and
// decoded again; the link the notification service takes from the payload (through the variant
// map a notification carries) is exactly the payload's "custom"."a"."deeplink", and once handed to
// the app's deep links it reaches the app's routing only when it is one of the app's own links.
#include "FuzzSupport.h"
#include "LinkProperties.h"

#include "notifications/PushMessage.h"
#include "notifications/PushNotificationService.h"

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

    std::optional<QUrl> expected;
    if (message->custom && message->custom->additionalData) {
        const auto deeplink = message->custom->additionalData->constFind(QStringLiteral("deeplink"));
        if (deeplink != message->custom->additionalData->cend()) {
            const QUrl candidate(*deeplink, QUrl::StrictMode);
            if (candidate.isValid() && !candidate.isEmpty())
                expected = candidate;
        }
    }
    check(url == expected, "the notification's link is the payload's deeplink");
    if (url)
        links.deliver(*url);
    return 0;
}
