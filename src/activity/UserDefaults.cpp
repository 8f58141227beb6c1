// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/UserDefaults.h"

#include "activity/StoredKeys.h"
#include "ui/LocalizationManager.h"

namespace dv {

// Reads stored settings as typed values, replacing what is missing or unknown with a default, so
// callers need no error handling.
int UserDefaults::notificationState() const {
    const auto state = integer(StoredKeys::notifications);
    // An empty optional equals neither 1 nor 2, so it is dereferenced only when it holds a value;
    // a stored 3 gives 0.
    return state == 1 || state == 2 ? static_cast<int>(*state) : 0;
}

bool UserDefaults::hapticsEnabled() const { return boolean(StoredKeys::haptics).value_or(false); }

Unit UserDefaults::storedUnit() const {
    const auto raw = string(StoredKeys::selectedUnit);
    // Falls back twice: when no text is stored, and when the text names no unit.
    return raw ? unitFromRawValue(*raw).value_or(defaultUnit) : defaultUnit;
}

Goal UserDefaults::storedGoal() const {
    const auto raw = string(StoredKeys::selectedGoal);
    return raw ? goalFromRawValue(*raw).value_or(defaultGoal) : defaultGoal;
}

bool UserDefaults::appleHealthReadingEnabled() const {
    return boolean(StoredKeys::appleHealthReadingEnabled).value_or(true);
}

QString UserDefaults::getCurrentLanguageCode() { return LocalizationManager::shared().languageCode(); }

} // namespace dv
