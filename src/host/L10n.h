#pragma once

#include <QString>

namespace dv {

// Translated texts. The key is the English text itself; keys are marked with
// QT_TRANSLATE_NOOP("DorezVorn", ...) (QT_TRANSLATE_N_NOOP for plurals) so the build's lupdate finds them.
struct L10n {
    // The key's translation into the app's current language; the key when none exists.
    static QString localizedString(const QString& key);
    // The plural form of the key for `count` (a key with "%n", which becomes the count).
    static QString localizedString(const QString& key, int count);
};

} // namespace dv
