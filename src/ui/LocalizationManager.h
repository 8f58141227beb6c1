// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtQmlIntegration>

class QQmlEngine;
class QJSEngine;

#include <memory>

namespace dv {

// The app's language. Switching it installs the language's translations and notifies every
// observer, so screens and view models rebuild their texts and mirror for right-to-left languages.
class LocalizationManager : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Localization)
    QML_SINGLETON
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool isRightToLeft READ isRightToLeft NOTIFY languageChanged)

public:
    // Starts in that language (English when none is shipped for it). Not default-constructible,
    // so QML takes the registry's instance from create() instead of making its own.
    explicit LocalizationManager(const QString& language);

    // The registry's localization manager; valid until the registry is reset.
    static LocalizationManager& shared();
    // The QML singleton is the shared instance.
    static LocalizationManager* create(QQmlEngine*, QJSEngine*);

    // The languages with texts in the app: English and each compiled-in translation.
    static QStringList shippedLanguages();

    QString languageCode() const { return languageCode_; }
    bool isRightToLeft() const;
    // A language with no shipped translations shows the English texts.
    Q_INVOKABLE void setLanguage(const QString& code);

    // The language the command line asked for: it outranks the stored language for this run,
    // until the user chooses one. Empty when none was asked for.
    QString languageOverride() const { return languageOverride_; }
    void overrideLanguage(const QString& code);
    void clearLanguageOverride() { languageOverride_.clear(); }

signals:
    void languageChanged();

private:
    QString languageCode_ = QStringLiteral("en");
    QString languageOverride_;
    std::unique_ptr<QTranslator> translator_;
    // Qt's own texts (the file dialog's buttons and labels), from the system's Qt translations.
    std::unique_ptr<QTranslator> qtTranslator_;
};

} // namespace dv
