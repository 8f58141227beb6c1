// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SceneDelegate.h"

#include "app/DeepLinkManager.h"
#include "app/PushNotificationService.h"
#include "app/VORNManager.h"
#include "container/InjectedValues.h"
#include "host/OnboardingContainerViewController.h"
#include "platform/application/Application.h"
#include "ui/AppThemeManager.h"

#include <QQmlProperty>

namespace dv {

namespace {

// Connects a new window to the link queue, the theme and the onboarding container. A launch link
// is queued in willConnect, before the container starts; the container's callbacks then supply the
// app's root and mark its UI as loaded. Links that arrive later go straight to the link manager
// when the application state is active and are queued otherwise. Each change to the active state
// checks the queue, provided the UI is loaded.
const char* const tintProperty = "palette.highlight";

} // namespace

SceneDelegate::SceneDelegate(QObject* parent)
    : QObject(parent), deepLinkManager_(DeepLinkManager::shared()) {}

// At most one link is taken. A notification response decides the result by itself: activities and
// URLs are not looked at even if it yields no link.
std::optional<QUrl> SceneDelegate::pendingLink(const SceneConnectionOptions& options) {
    if (options.notificationResponse)
        return PushNotificationService::deepLinkURL(options.notificationResponse->request.content.userInfo);
    if (!options.userActivities.isEmpty())
        return options.userActivities.constFirst().webpageURL;
    if (!options.urlContexts.isEmpty())
        return options.urlContexts.constFirst();
    return std::nullopt;
}

void SceneDelegate::willConnect(QQuickWindow* window, const SceneConnectionOptions& options) {
    if (!window)
        return;
    window_ = window;
    if (const auto link = pendingLink(options))
        deepLinkManager_->enqueue(*link, VornActionSource::scene);

    tintWindow();
    connect(&AppThemeManager::shared(), &AppThemeManager::themeChanged, this, &SceneDelegate::tintWindow);

    auto& container = OnboardingContainerViewController::shared();
    // Both callbacks are set before start, so they are in place whenever the container calls them.
    container.getAppUI = [] {
        auto root = std::make_unique<RootViewController>();
        // The raw pointer is taken before the move: the manager owns the root from then on, and
        // the container only borrows it.
        RootViewController* made = root.get();
        VORNManager::shared()->setRootViewController(std::move(root));
        return made;
    };
    // The shared container can outlive this delegate, so the callback holds a guarded pointer and
    // does nothing once the delegate is gone.
    container.didSwapRootToMain = [weakSelf = QPointer(this)] {
        if (weakSelf)
            weakSelf->deepLinkManager_->setAppUILoaded();
    };
    container.start(window);

    // frameSwapped fires for every frame; the single-shot connection drops itself after the first.
    connect(window, &QQuickWindow::frameSwapped, this, [] { InjectedValues::application().get()->firstFrameShown(); },
            Qt::SingleShotConnection);

    activation_ = InjectedValues::application().get()->applicationStatePublisher().sink(
        [this](ApplicationState state) {
            if (state == ApplicationState::active)
                sceneDidBecomeActive();
        },
        {.context = this});
}

void SceneDelegate::tintWindow() {
    if (window_)
        QQmlProperty::write(window_, QString::fromLatin1(tintProperty), AppThemeManager::shared().uiColor(VornSemanticColor::accent));
}

QColor tintColor(const QQuickWindow& window) {
    return QQmlProperty::read(&window, QString::fromLatin1(tintProperty)).value<QColor>();
}

bool SceneDelegate::isActive() const {
    return InjectedValues::application().get()->applicationState() == ApplicationState::active;
}

void SceneDelegate::sceneDidBecomeActive() {
    if (deepLinkManager_->appUILoaded())
        deepLinkManager_->checkForPendingDeepLinks();
}

// While active, the optional URL is passed on as it is; the queue takes a plain URL, so an
// activity without one is dropped there.
void SceneDelegate::continueUserActivity(const UserActivity& activity) {
    if (isActive())
        deepLinkManager_->openUniversalLink(activity.webpageURL);
    else if (activity.webpageURL)
        deepLinkManager_->enqueue(*activity.webpageURL, VornActionSource::scene);
}

void SceneDelegate::openURLContexts(const QUrl& url) {
    if (isActive())
        deepLinkManager_->openURL(url);
    else
        deepLinkManager_->enqueue(url, VornActionSource::scene);
}

} // namespace dv
