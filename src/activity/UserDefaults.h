// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Goal.h"
#include "activity/Unit.h"
#include "platform/defaults/KeyValueStore.h"

namespace dv {

// The typed view of the key-value store that services read stored settings through.
class KeyValueStorageProtocol {
public:
    virtual ~KeyValueStorageProtocol() = default;
    // 1 or 2 when that Int is stored; 0 otherwise (absent, another number, not a number).
    virtual int notificationState() const = 0;
};

// The standard user-defaults store of the app, with its typed readers. Readers never fail:
// a missing value or one of another type gives the key's default.
class UserDefaults final : public KeyValueStore, public KeyValueStorageProtocol {
public:
    using KeyValueStore::KeyValueStore;

    int notificationState() const override;
    bool hapticsEnabled() const;             // false when absent or not a Bool
    Unit storedUnit() const;                 // cm when absent, not a String or unknown
    Goal storedGoal() const;                 // recommended when absent, not a String or unknown
    bool appleHealthReadingEnabled() const;  // true when absent or not a Bool

    // The language the app shows its texts in, such as "en" or "de"; date formatters follow it.
    static QString getCurrentLanguageCode();
};

} // namespace dv
