// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notifications/PushMessage.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace dv {

namespace {

// Decodes a push payload strictly. The helpers throw DecodingError at whatever depth a known key
// has the wrong type, and decode() turns that into no message at all, so a half-read payload does
// not get out. Keys that are absent or null are no error and leave their field empty.
struct DecodingError {};

// The object under the key; nothing when the key is absent or null. Throws for any other type.
std::optional<QJsonObject> optionalObject(const QJsonObject& parent, const QString& key) {
    const QJsonValue value = parent.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isObject())
        throw DecodingError{};
    return value.toObject();
}

QString text(const QJsonValue& value) {
    // Checked first because QJsonValue::toString() would quietly turn a number into an empty
    // string.
    if (!value.isString())
        throw DecodingError{};
    return value.toString();
}

PushMessage::UserData decodeUserData(const QJsonObject& object) {
    PushMessage::UserData userData;
    if (const auto additionalData = optionalObject(object, QStringLiteral("a"))) {
        // Created before the loop, so an empty "a" object gives an empty map, distinct from no map
        // at all.
        userData.additionalData.emplace();
        // Unlike "a" itself, an entry inside it may not be null: text() throws for it and the
        // whole message is refused.
        for (auto entry = additionalData->begin(); entry != additionalData->end(); ++entry)
            userData.additionalData->insert(entry.key(), text(entry.value()));
    }
    const QJsonValue identifier = object.value(QStringLiteral("i"));
    if (!identifier.isUndefined() && !identifier.isNull())
        userData.identifier = text(identifier);
    return userData;
}

} // namespace

std::optional<PushMessage> PushMessage::decode(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // Covers text that is not valid JSON as well, since the parser then returns a null document.
    if (!document.isObject())
        return std::nullopt;
    try {
        PushMessage message;
        if (const auto custom = optionalObject(document.object(), QStringLiteral("custom")))
            message.custom = decodeUserData(*custom);
        return message;
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

} // namespace dv
