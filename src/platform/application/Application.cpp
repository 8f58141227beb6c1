// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/Application.h"

#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <utility>

namespace dv {

// Ties the program to the desktop session: it follows window focus as active or background state,
// holds start-up work until the first frame, routes URLs, sends badge and menu data to the
// launcher over D-Bus and picks an idiom from the screen size. Focus changes pass through
// followFocus(), which recomputes applicationState() and publishes it only when it differs.
// Without a QGuiApplication the state is background.
Q_LOGGING_CATEGORY(lcApplication, "dorezvorn.application")

namespace {

const QString launcherEntryPath = QStringLiteral("/app/dorezvorn/LauncherEntry");
const QString launcherEntryInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString desktopEntryUri = QStringLiteral("application://" DOREZVORN_APP_ID ".desktop");

QGuiApplication* guiApplication() {
    // Null before an application object exists or under a plain QCoreApplication, so callers test
    // the result.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

constexpr char platformWindowProperty[] = "dorezvornPlatformWindow";

} // namespace

const QString Application::openSettingsURLString = QStringLiteral("app-settings:");

// The match is exact and case-sensitive, and "tablet" stands for pad; other names give no value.
std::optional<UserInterfaceIdiom> userInterfaceIdiomNamed(const QString& name) {
    if (name == QLatin1String("phone"))
        return UserInterfaceIdiom::phone;
    if (name == QLatin1String("tablet"))
        return UserInterfaceIdiom::pad;
    if (name == QLatin1String("desktop"))
        return UserInterfaceIdiom::desktop;
    return std::nullopt;
}

Application::Application(QDBusConnection bus) : bus_(std::move(bus)) {
    // The QGuiApplication must exist before this object, or focus is never followed. The signal
    // tells only of later changes, so a window already focused is taken up by the direct call.
    if (auto* app = guiApplication()) {
        connect(app, &QGuiApplication::focusWindowChanged, this, &Application::followFocus);
        followFocus(QGuiApplication::focusWindow());
    }
}

ApplicationState Application::applicationState() const {
    if (!guiApplication())
        return ApplicationState::background;
    const QWindow* focused = QGuiApplication::focusWindow();
    // Focus on a window marked by markAsPlatformWindow() counts as background, like no focus at
    // all.
    return focused && !focused->property(platformWindowProperty).toBool() ? ApplicationState::active
                                                                          : ApplicationState::background;
}

void Application::markAsPlatformWindow(QWindow* window) { window->setProperty(platformWindowProperty, true); }

AnyPublisher<ApplicationState> Application::applicationStatePublisher() const {
    return stateSubject_.eraseToAnyPublisher();
}

void Application::afterFirstFrame(std::function<void()> work) {
    // Even once the frame has been shown the work is queued, so it never runs inside this call.
    if (firstFrameShown_)
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    else
        afterFirstFrame_.push_back(std::move(work));
}

void Application::firstFrameShown() {
    if (firstFrameShown_)
        return;
    // Raised before the loop: otherwise work that defers more would land in the list just emptied
    // and never run, as later calls return early.
    firstFrameShown_ = true;
    // The work may defer more; it then goes through the event loop.
    for (auto& work : std::exchange(afterFirstFrame_, {}))
        work();
}

void Application::followFocus(QWindow* window) {
    // A focused window that is destroyed loses the focus without a focus change being signalled.
    disconnect(focusWindowDestroyed_);
    if (window)
        focusWindowDestroyed_ = connect(window, &QObject::destroyed, this, [this] { followFocus(nullptr); });
    // The argument serves only the connection above; the state itself comes from the window Qt
    // reports as focused now.
    const ApplicationState state = applicationState();
    if (state != stateSubject_.value())
        stateSubject_.send(state);
}

bool Application::open(const QUrl& url) {
    // Handled before the checks below, so this scheme needs no GUI application and never reaches
    // the desktop's URL handler.
    if (url.scheme() == QLatin1String("x-apple-health")) {
        emit healthDataWindowRequested();
        return true;
    }
    if (!url.isValid() || !guiApplication())
        return false;
    return QDesktopServices::openUrl(url);
}

// Narrower than open(): a web link gives false here, so openDeeplink() ignores it although open()
// would pass it on.
bool Application::canOpenURL(const QUrl& url) const { return url == QUrl(openSettingsURLString); }

void Application::openDeeplink(const QString& urlText) {
    // Strict mode makes malformed text an invalid URL instead of repairing it.
    const QUrl url(urlText, QUrl::StrictMode);
    if (!url.isValid() || !canOpenURL(url))
        return;
    emit settingsPageRequested();
}

void Application::setApplicationIconBadgeNumber(int number) {
    // A number of 3 sends count 3 and count-visible true; 0 sends count-visible false, which hides
    // the badge. The cast makes the count travel as a 64-bit D-Bus integer, where a plain int
    // would go as 32 bits.
    updateLauncherEntry(
        {{QStringLiteral("count"), qint64(number)}, {QStringLiteral("count-visible"), number != 0}});
}

void Application::clearShortcutItems() {
    // The quick actions are a menu exported on the bus; an empty path means none.
    updateLauncherEntry({{QStringLiteral("quicklist"), QString()}});
}

void Application::updateLauncherEntry(const QVariantMap& properties) {
    if (!bus_.isConnected())
        return; // no session, no launcher to tell
    QDBusMessage update =
        QDBusMessage::createSignal(launcherEntryPath, launcherEntryInterface, QStringLiteral("Update"));
    update << desktopEntryUri << properties;
    if (!bus_.send(update))
        qCWarning(lcApplication).noquote()
            << "could not update the launcher entry:" << bus_.lastError().message();
}

UserInterfaceIdiom Application::userInterfaceIdiom() const {
    if (idiomOverride_)
        return *idiomOverride_;
    // Asked anew on each call, so without an override the answer follows a change of primary
    // screen.
    const QScreen* screen = guiApplication() ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? idiomForScreenSize(screen->physicalSize()) : UserInterfaceIdiom::desktop;
}

void Application::setUserInterfaceIdiom(UserInterfaceIdiom idiom) {
    idiomOverride_ = idiom;
}

UserInterfaceIdiom Application::idiomForScreenSize(const QSizeF& millimetres) {
    constexpr double millimetresPerInch = 25.4;
    const double inches = std::hypot(millimetres.width(), millimetres.height()) / millimetresPerInch;
    // Written as a negation so that NaN, as well as a screen that reports no size, ends as
    // desktop.
    if (!(inches > 0))
        return UserInterfaceIdiom::desktop;
    // The bounds are exclusive. A 70 by 150 mm screen has a diagonal of about 6.5 inches and is a
    // phone, 160 by 230 mm gives about 11 and a pad, and 600 by 340 mm gives about 27 and a
    // desktop; exactly 7 is already a pad.
    if (inches < 7)
        return UserInterfaceIdiom::phone;
    if (inches < 13)
        return UserInterfaceIdiom::pad;
    return UserInterfaceIdiom::desktop;
}

} // namespace dv
