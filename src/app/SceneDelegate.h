// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/application/UserActivity.h"
#include "platform/notifications/UserNotificationCenter.h"
#include "platform/reactive/Cancellable.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <memory>
#include <optional>

namespace dv {

class DeepLinkManager;

// What started the app, handed to the window as it is made.
struct SceneConnectionOptions {
    // The notification the user answered, when that started the app.
    std::optional<NotificationResponse> notificationResponse;
    // Web links to continue with (an https --link, or one handed over by `open URL`).
    QList<UserActivity> userActivities;
    // Links of the app's own scheme.
    QList<QUrl> urlContexts;
};

// The window's side of the launch and of deep links: it queues the link the app was started with,
// tints the window with the theme's accent, and hands the window to the host's onboarding
// container. Links arriving while the window lacks the focus wait, and are delivered when it gains
// it once the app's UI is in place.
class SceneDelegate final : public QObject {
    Q_OBJECT

public:
    explicit SceneDelegate(QObject* parent = nullptr);

    // The window is made: nothing without one.
    void willConnect(QQuickWindow* window, const SceneConnectionOptions& options);
    // The window gained the focus.
    void sceneDidBecomeActive();
    // A web link handed to the running app: routed now while the window has the focus, else kept.
    void continueUserActivity(const UserActivity& activity);
    // A link of the app's scheme handed to the running app: routed now while the window has the
    // focus, else kept.
    void openURLContexts(const QUrl& url);

    QQuickWindow* window() const { return window_; }

    // The first link found in the options: the notification's, else an activity's, else a URL's.
    static std::optional<QUrl> pendingLink(const SceneConnectionOptions& options);

private:
    bool isActive() const;
    void tintWindow();

    QPointer<QQuickWindow> window_;
    std::shared_ptr<DeepLinkManager> deepLinkManager_;
    Cancellable activation_;
};

// The window's tint: the colour its controls are highlighted with.
QColor tintColor(const QQuickWindow& window);

} // namespace dv
