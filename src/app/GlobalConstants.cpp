// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GlobalConstants.h"

#include "container/InjectedValues.h"
#include "platform/application/Application.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace dv {

namespace {

// Answers questions about the device and the window for QML, with the device idiom taken from the
// container's Application. GlobalConstants reads it from the container on each call, while
// SystemHelper keeps the Application it was given. The two differ for an idiom that is neither
// phone nor pad: isIPad() is then true and isTablet() false.
UserInterfaceIdiom currentIdiom() {
    return InjectedValues::application().get()->userInterfaceIdiom();
}

} // namespace

bool GlobalConstants::isIPad() {
    return currentIdiom() != UserInterfaceIdiom::phone;
}

bool GlobalConstants::isSplitOrSlideOver() {
    // The window queries below need a QGuiApplication; a program with only a QCoreApplication, or
    // none, gets false.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QWindow* window = QGuiApplication::focusWindow();
    if (!window) {
        const auto windows = QGuiApplication::topLevelWindows();
        const auto shown = std::find_if(windows.cbegin(), windows.cend(), [](const QWindow* w) { return w->isVisible(); });
        window = shown != windows.cend() ? *shown : nullptr;
    }
    // Position counts as well as size: a 1920x1040 window at (0, 40) on a 1920x1080 screen gives
    // true.
    return window && window->screen() && window->geometry() != window->screen()->geometry();
}

SystemHelper* SystemHelper::create(QQmlEngine*, QJSEngine*) {
    SystemHelper* helper = InjectedValues::systemHelper().get().get();
    // The container's shared pointer owns the helper. Without this call the QML engine would take
    // ownership of the returned singleton and delete it a second time.
    QJSEngine::setObjectOwnership(helper, QJSEngine::CppOwnership);
    return helper;
}

SystemHelper::SystemHelper(std::shared_ptr<const Application> application) : application_(std::move(application)) {}

bool SystemHelper::isTablet() const {
    return application_->userInterfaceIdiom() == UserInterfaceIdiom::pad;
}

} // namespace dv
