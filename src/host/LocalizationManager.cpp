/*
 * Holds the app's current language and swaps the installed translator, the layout direction and
 * the listeners' texts when it changes, starting from the system's language.
 */
#include "host/LocalizationManager.h"

#include <QJSEngine>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

namespace dv {

LocalizationManager& LocalizationManager::shared() {
    static auto* manager = new LocalizationManager();  // lives for the process
    return *manager;
}

LocalizationManager* LocalizationManager::create(QQmlEngine*, QJSEngine*) {
    // Without this, the QML engine could take ownership of the shared instance and delete it while
    // C++ code still uses it.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

// Keeps only the part before the underscore, so a locale named pt_BR gives pt.
LocalizationManager::LocalizationManager() {
    // Follows the system language at start-up.
    setLanguage(QLocale().name().section('_', 0, 0));
}

bool LocalizationManager::isRightToLeft() const {
    return QLocale(languageCode_).textDirection() == Qt::RightToLeft;
}

void LocalizationManager::setLanguage(const QString& code) {
    const QString language = code.isEmpty() ? QStringLiteral("en") : code;
    // The same language is skipped only if its translator is installed; after a failed load,
    // asking again tries once more.
    if (language == languageCode_ && translator_)
        return;
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    // If loading or installing fails, no translator is kept, yet the language code, direction and
    // signal below still follow the request.
    if (translator->load(QStringLiteral(":/i18n/dorezvorn_%1.qm").arg(language)) &&
        QCoreApplication::installTranslator(translator.get()))
        translator_ = std::move(translator);
    languageCode_ = language;
    // The cast gives null without a GUI application, and the direction is then left alone.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->setLayoutDirection(isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // Sent last, so listeners that read texts or the direction already get the new language.
    emit languageChanged();
}

} // namespace dv
