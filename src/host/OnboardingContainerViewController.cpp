// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/OnboardingContainerViewController.h"

#include "container/InjectedValues.h"
#include "host/VornUserManager.h"
#include "platform/defaults/KeyValueStore.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"

#include <QJSEngine>

namespace dv {

OnboardingContainerViewController& OnboardingContainerViewController::shared() {
    return *InjectedValues::onboardingContainer().get();
}

OnboardingContainerViewController* OnboardingContainerViewController::create(QQmlEngine*, QJSEngine*) {
    // A QML engine otherwise owns what a singleton factory returns and would delete an object that
    // the container still holds.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

OnboardingContainerViewController::OnboardingContainerViewController(const LocalizationManager& localization,
                                                                     std::shared_ptr<KeyValueStore> storage)
    : storage_(std::move(storage)) {
    connect(&localization, &LocalizationManager::languageChanged, this,
            &OnboardingContainerViewController::textsChanged);
}

QString OnboardingContainerViewController::welcomeTitle() const {
    // The name goes in after the translation, so a language can put %1 wherever its grammar needs
    // it.
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Welcome to %1"))
        .arg(VornUserManager::shared()->displayName());
}

QString OnboardingContainerViewController::welcomeMessage() const {
    return L10n::localizedString(
        QT_TRANSLATE_NOOP("DorezVorn", "Your steps, your daily goal and your progress, at a glance."));
}

QString OnboardingContainerViewController::continueTitle() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Continue"));
}

void OnboardingContainerViewController::start(QQuickWindow* window) {
    // The app's name arrives when the host is ready, which may be after the page shows.
    disconnect(appInfoChanged_);
    // Keeping the connection lets the next start() drop it, so that one name change never emits
    // textsChanged several times.
    appInfoChanged_ = connect(VornUserManager::shared().get(), &VornUserManager::appInfoChanged, this,
                              &OnboardingContainerViewController::textsChanged);
    // The name may have been set before the connection above existed, so the texts are announced
    // once here as well.
    emit textsChanged();
    window_ = window;
    appRoot_ = nullptr;
    // A window of an earlier start may still show a page; the new start begins from nothing.
    page_ = Page::none;
    // Announcing none first makes a restart visible: going from appUI to appUI directly would give
    // the QML no change to react to.
    emit pageChanged();
    // A missing key counts as not seen, so a new profile gets the welcome page.
    if (storage_->boolean(welcomeShownKey).value_or(false)) {
        swapRootToMain();
        return;
    }
    page_ = Page::welcome;
    emit pageChanged();
    VornUserManager::shared()->reportEvent(welcomeStartEvent);
}

void OnboardingContainerViewController::continueFromWelcome() {
    // A second tap finds the page already at appUI and stops here, so the event is reported once
    // and getAppUI is not run again.
    if (page_ != Page::welcome)
        return;
    storage_->set(welcomeShownKey, true);
    VornUserManager::shared()->reportEvent(welcomeContinueEvent);
    swapRootToMain();
}

void OnboardingContainerViewController::swapRootToMain() {
    // The root has to exist before pageChanged, since the QML may answer that signal with
    // appUIDidLoad() straight away, which hands the item to appRoot_.
    appRoot_ = getAppUI ? getAppUI() : nullptr;
    page_ = Page::appUI;
    emit pageChanged();
}

void OnboardingContainerViewController::appUIDidLoad(QQuickItem* item) {
    // An item that arrives after a new start() has moved the page away is ignored.
    if (page_ != Page::appUI)
        return;
    if (appRoot_)
        appRoot_->setProperty("view", QVariant::fromValue(item));
    // This runs even when getAppUI was unset or returned null; only the "view" hand-over depends
    // on a root.
    if (didSwapRootToMain)
        didSwapRootToMain();
}

} // namespace dv
