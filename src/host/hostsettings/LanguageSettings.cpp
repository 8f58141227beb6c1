#include "host/hostsettings/LanguageSettings.h"

#include "activity/UserDefaults.h"
#include "container/InjectedValues.h"
#include "host/LocalizationManager.h"

#include <QDir>
#include <QLocale>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace dv::LanguageSettings {

namespace {

QString systemLanguage() { return QLocale::system().name().section(QLatin1Char('_'), 0, 0); }

} // namespace

QStringList shippedLanguages() {
    QStringList translated;
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("dorezvorn_*.qm")}, QDir::Files);
    for (const QString& file : files)
        translated << file.mid(10, file.size() - 13);  // dorezvorn_XX.qm
    translated.sort();
    translated.removeAll(QStringLiteral("en"));
    return QStringList{QStringLiteral("en")} + translated;
}

QString storedLanguage() {
    const QString code = InjectedValues::userDefaults().get()->string(storedKey).value_or(QString());
    return shippedLanguages().contains(code) ? code : QString();
}

void choose(const QString& code) {
    const auto defaults = InjectedValues::userDefaults().get();
    if (code.isEmpty() || !shippedLanguages().contains(code))
        defaults->remove(storedKey);
    else
        defaults->set(storedKey, code);
    applyStoredLanguage();
}

void applyStoredLanguage() {
    const QString code = storedLanguage();
    LocalizationManager::shared().setLanguage(code.isEmpty() ? systemLanguage() : code);
}

QString nativeName(const QString& code) {
    // ICU names the language alone ("English"), where Qt names its main country's variety.
    const icu::Locale locale(code.toLatin1().constData());
    icu::UnicodeString name;
    locale.getDisplayLanguage(locale, name);
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(name.getBuffer()), name.length());
    if (text.isEmpty())
        return code;
    return text.left(1).toUpper() + text.mid(1);
}

} // namespace dv::LanguageSettings
