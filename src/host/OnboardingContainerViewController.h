// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQmlIntegration>

#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace dv {

class KeyValueStore;
class LocalizationManager;

// The host's container of the window's content: the first time a profile opens the app it shows
// the host's welcome page, then swaps to the app's UI for good. The window's QML places an
// OnboardingContainer, which shows what `page` names. Main thread only.
class OnboardingContainerViewController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingContainerController)
    QML_SINGLETON
    Q_PROPERTY(Page page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString welcomeTitle READ welcomeTitle NOTIFY textsChanged)
    Q_PROPERTY(QString welcomeMessage READ welcomeMessage NOTIFY textsChanged)
    Q_PROPERTY(QString continueTitle READ continueTitle NOTIFY textsChanged)

public:
    enum class Page {
        none,     // not started: the window shows only its background
        welcome,  // the host's welcome page
        appUI,    // the app's own UI
    };
    Q_ENUM(Page)

    // The defaults key that remembers the welcome page was seen on this profile.
    static inline const QString welcomeShownKey = QStringLiteral("vornWelcomeShown");
    // The host's events of the welcome page.
    static inline const QString welcomeStartEvent = QStringLiteral("Welcome_Start");
    static inline const QString welcomeContinueEvent = QStringLiteral("Welcome_Tap_Continue");

    // Rebuilds its texts when the language changes.
    // The store keeps whether the welcome page was seen.
    OnboardingContainerViewController(const LocalizationManager& localization, std::shared_ptr<KeyValueStore> storage);

    // The registry's container; valid until the registry is reset.
    static OnboardingContainerViewController& shared();
    // The QML singleton is the shared instance.
    static OnboardingContainerViewController* create(QQmlEngine*, QJSEngine*);

    // Makes the app's root when the container swaps to the app's UI; its "view" property gets the
    // app's UI item once the window has made it.
    std::function<QObject*()> getAppUI;
    // Runs once the app's UI is in place.
    std::function<void()> didSwapRootToMain;

    // Shows the welcome page on the window, or the app's UI at once when this profile has seen it.
    void start(QQuickWindow* window);

    Page page() const { return page_; }
    // "Welcome to" the display name the host was given at launch.
    QString welcomeTitle() const;
    QString welcomeMessage() const;
    QString continueTitle() const;
    QQuickWindow* window() const { return window_; }

    // The user leaves the welcome page: remembered for the profile, then the swap.
    Q_INVOKABLE void continueFromWelcome();
    // The window's container made the app's UI item.
    Q_INVOKABLE void appUIDidLoad(QQuickItem* item);

signals:
    void pageChanged();
    // The language or the app's name changed.
    void textsChanged();

private:
    void swapRootToMain();

    Page page_ = Page::none;
    QPointer<QQuickWindow> window_;
    QPointer<QObject> appRoot_;
    std::shared_ptr<KeyValueStore> storage_;
    QMetaObject::Connection appInfoChanged_;
};

} // namespace dv
