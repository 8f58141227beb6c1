// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/hostsettings/LanguageSettings.h"

#include "platform/defaults/KeyValueStore.h"
#include "ui/LocalizationManager.h"

#include <QLocale>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace dv::LanguageSettings {

namespace {

// Decides which language the app runs in and stores the user's choice of it. Reads go through
// storedLanguage, which treats a code that is not shipped as no choice. Both a new choice and a
// plain apply end in applyStoredLanguage, where a command-line override wins over the stored code,
// and that over the system's language, cut from a locale name such as "de_AT" to "de".
QString systemLanguage() { return QLocale::system().name().section(QLatin1Char('_'), 0, 0); }

} // namespace

QString storedLanguage(const KeyValueStore& defaults) {
    const QString code = defaults.string(storedKey).value_or(QString());
    return LocalizationManager::shippedLanguages().contains(code) ? code : QString();
}

void choose(KeyValueStore& defaults, const QString& code) {
    if (code.isEmpty() || !LocalizationManager::shippedLanguages().contains(code))
        defaults.remove(storedKey);
    else
        defaults.set(storedKey, code);
    // The user's own choice ends a language asked for on the command line.
    LocalizationManager::shared().clearLanguageOverride();
    // Must come after the override is cleared, or the override branch would return early and the
    // new choice would not show.
    applyStoredLanguage(defaults);
}

void applyStoredLanguage(const KeyValueStore& defaults) {
    LocalizationManager& localization = LocalizationManager::shared();
    if (!localization.languageOverride().isEmpty()) {
        localization.setLanguage(localization.languageOverride());
        return;
    }
    const QString code = storedLanguage(defaults);
    localization.setLanguage(code.isEmpty() ? systemLanguage() : code);
}

QString nativeName(const QString& code) {
    // ICU names the language alone ("English"), where Qt names its main country's variety.
    const icu::Locale locale(code.toLatin1().constData());
    icu::UnicodeString name;
    locale.getDisplayLanguage(locale, name);
    // The length is passed along because the ICU buffer need not end in a null.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(name.getBuffer()), name.length());
    if (text.isEmpty())
        return code;
    // ICU gives some names in lower case: "français" becomes "Français".
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace dv::LanguageSettings
