// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LocalizationManager.h"

#include "container/InjectedValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJSEngine>
#include <QLibraryInfo>
#include <QQmlEngine>
#include <QLocale>

namespace dv {

// Keeps one language for the whole app by swapping two translators, the app's own and Qt's. The
// constructor and overrideLanguage both go through setLanguage, which checks the code against the
// shipped list, replaces the translators, sets the layout direction and then signals the change.
// QML receives the same shared instance through create, so both sides follow one signal.
LocalizationManager& LocalizationManager::shared() { return *InjectedValues::localizationManager().get(); }

LocalizationManager* LocalizationManager::create(QQmlEngine* engine, QJSEngine*) {
    // Without this the QML engine would take ownership of the singleton and delete an object the
    // registry holds.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    // The engine's qsTranslate texts follow the language as the C++ ones do.
    connect(&shared(), &LocalizationManager::languageChanged, engine, &QQmlEngine::retranslate);
    return &shared();
}

LocalizationManager::LocalizationManager(const QString& language) { setLanguage(language); }

QStringList LocalizationManager::shippedLanguages() {
    QStringList languages{QStringLiteral("en")};
    for (const QString& file :
         QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("dorezvorn_*.qm")}, QDir::Files)) {
        // "dorezvorn_pt_BR.qm" is cut after the first underscore to "pt_BR.qm", then before the
        // first dot to "pt_BR".
        const QString code = file.section('_', 1).section('.', 0, 0);
        if (!languages.contains(code))
            languages.append(code);
    }
    return languages;
}

bool LocalizationManager::isRightToLeft() const {
    return QLocale(languageCode_).textDirection() == Qt::RightToLeft;
}

void LocalizationManager::setLanguage(const QString& code) {
    const QString language = shippedLanguages().contains(code) ? code : QStringLiteral("en");
    // translator_ is null on the first call, so starting in "en" still runs the setup although
    // languageCode_ already says "en".
    if (language == languageCode_ && translator_)
        return;
    // Both go first: a switch to English installs no new Qt translator, so the old one would keep
    // supplying its texts.
    for (std::unique_ptr<QTranslator>* installed : {&translator_, &qtTranslator_}) {
        if (*installed) {
            QCoreApplication::removeTranslator(installed->get());
            installed->reset();
        }
    }
    const auto install = [](const QString& file, const QString& folder) -> std::unique_ptr<QTranslator> {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
            return translator;
        return nullptr;
    };
    // English is the source language of both: nothing to load.
    if (language != QLatin1String("en"))
        qtTranslator_ = install(QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    translator_ = install(QStringLiteral("dorezvorn_") + language, QStringLiteral(":/i18n"));
    languageCode_ = language;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->setLayoutDirection(isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // Comes last, so observers that fetch their texts again find the new translators, code and
    // direction in place.
    emit languageChanged();
}

// Keeps the code as asked for, even when setLanguage falls back to English.
void LocalizationManager::overrideLanguage(const QString& code) {
    languageOverride_ = code;
    setLanguage(code);
}

} // namespace dv
