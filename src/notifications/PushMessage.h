// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

namespace dv {

// The payload of a push notification: {"custom": {"a": {"deeplink": "...", ...}, "i": "..."}}.
// Other keys are ignored at every level.
struct PushMessage {
    struct UserData {
        std::optional<QMap<QString, QString>> additionalData; // "a": every value must be text
        std::optional<QString> identifier;                    // "i"
    };

    std::optional<UserData> custom;

    // Nothing when the JSON is not an object of this shape; an absent or null key gives no value.
    static std::optional<PushMessage> decode(const QByteArray& json);
};

} // namespace dv
