// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace dv {

// Translated texts. The key is the English text itself; keys are marked with
// QT_TRANSLATE_NOOP("DorezVorn", ...) (QT_TRANSLATE_N_NOOP for plurals) so the build's lupdate finds them.
struct L10n {
    // The key's translation into the app's current language; the key when none exists.
    static QString localizedString(const QString& key);
    static QString localizedString(const char* key);  // a UTF-8 key
    // A key that means two things ("Light": a goal, an appearance), marked with
    // QT_TRANSLATE_NOOP3("DorezVorn", key, disambiguation): the disambiguation tells them apart.
    struct DisambiguatedKey {
        const char* key;
        const char* disambiguation;
    };
    static QString localizedString(DisambiguatedKey key);
    // The plural form of the key for `count` (a key with "%n", which becomes the count).
    static QString localizedString(const QString& key, int count);
};

} // namespace dv
