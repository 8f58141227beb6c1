// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/application/ApplicationDeeplinking.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <QDBusConnection>
#include <QObject>
#include <QSizeF>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

class QWindow;

namespace dv {

enum class ApplicationState {
    active,     // a window of the app has the focus
    background, // no window of the app has it, or there is none
};

// The kind of device the app runs on.
enum class UserInterfaceIdiom { phone, pad, desktop };

// The idiom named "phone", "tablet" or "desktop"; nothing for any other name.
std::optional<UserInterfaceIdiom> userInterfaceIdiomNamed(const QString& name);

// The application as the desktop sees it: its state, opening URLs elsewhere, the launcher's badge and
// quick actions, and the device idiom.
class Application final : public QObject, public ApplicationDeeplinking {
    Q_OBJECT

public:
    // The page of the app's own settings. The desktop has no system page per app; the Health data
    // window's Access page stands for it.
    static const QString openSettingsURLString;

    // The launcher entry (badge and quick actions) is signalled on this bus. Create it after the
    // QGuiApplication; without one the app counts as in the background.
    explicit Application(QDBusConnection bus);

    ApplicationState applicationState() const;
    // Marks a window as the platform's own (the Health data window): while it has the focus the
    // app counts as in the background, as while the user is in another app on the phone.
    static void markAsPlatformWindow(QWindow* window);
    // The current state first, then every change.
    AnyPublisher<ApplicationState> applicationStatePublisher() const;

    // Hands a URL to the desktop (browser, mail client). Only for URLs the app itself made; links
    // from outside never come here. False when the desktop refused it or there is no desktop.
    // The health app's URL ("x-apple-health:") stays inside: it asks for the health store's own
    // window, announced by healthDataWindowRequested.
    bool open(const QUrl& url);
    // Only the settings page: links that reach openDeeplink() never go to the desktop.
    bool canOpenURL(const QUrl& url) const;
    void openDeeplink(const QString& urlText) override;

    // The count on the launcher icon; 0 hides it. Docks that follow the Unity launcher API show it.
    void setApplicationIconBadgeNumber(int number);
    // The launcher icon's menu of quick actions is emptied.
    void clearShortcutItems();

    // The override given on the command line, else the primary screen's size.
    UserInterfaceIdiom userInterfaceIdiom() const;
    void setUserInterfaceIdiom(UserInterfaceIdiom idiom);
    // Phone below 7 inches diagonal, tablet below 13, desktop from there or when the size is unknown.
    static UserInterfaceIdiom idiomForScreenSize(const QSizeF& millimetres);

    // Launch work that the first frame need not wait for (a server request and the TLS set-up it
    // loads): held until firstFrameShown(), then run in order. Once the frame is shown, work runs on
    // the next turn of the event loop. Main thread only.
    void afterFirstFrame(std::function<void()> work);
    // The app's window has drawn its first frame; what afterFirstFrame() held runs now.
    void firstFrameShown();

signals:
    // Someone asked for the Health data window, where the user reviews access, sources and imports.
    void healthDataWindowRequested();
    // The app's settings page was asked for: the Health data window on its Access page.
    void settingsPageRequested();

private:
    void followFocus(QWindow* window);
    void updateLauncherEntry(const QVariantMap& properties);

    QDBusConnection bus_;
    CurrentValueSubject<ApplicationState> stateSubject_{ApplicationState::background};
    QMetaObject::Connection focusWindowDestroyed_;
    std::optional<UserInterfaceIdiom> idiomOverride_;
    bool firstFrameShown_ = false;
    std::vector<std::function<void()>> afterFirstFrame_;
};

} // namespace dv
