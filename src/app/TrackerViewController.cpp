// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TrackerViewController.h"

#include "analytics/AnalyticsProtocol.h"
#include "app/GlobalConstants.h"
#include "container/InjectedValues.h"

#include <QScreen>

namespace dv {

// Turns window and screen changes into one analytics event per settled layout. Signals from the
// window and its current screen restart a single-shot timer, and its timeout calls reportLayout,
// which measures the ratio and picks the event here. Each range includes its lower bound and
// excludes its upper: on a 1024 by 768 screen, a 512 wide window gives 0.5 and so half, while 1024
// gives 1 and so full. Any ratio outside 0 to 1 also counts as full.
AnalyticsEvent tabletLayoutEvent(double ratio, bool landscape) {
    if (ratio >= 0 && ratio < 0.4)
        return landscape ? AnalyticsEvent::iPadLandscapeOneThird : AnalyticsEvent::iPadPortraitOneThird;
    if (ratio >= 0.4 && ratio < 0.6)
        return AnalyticsEvent::iPadLandscapeHalf;
    if (ratio >= 0.6 && ratio < 1)
        return landscape ? AnalyticsEvent::iPadLandscapeTwoThirds : AnalyticsEvent::iPadPortraitTwoThirds;
    return landscape ? AnalyticsEvent::iPadLandscapeFull : AnalyticsEvent::iPadPortraitFull;
}

TrackerViewController::TrackerViewController(QWindow* window)
    : window_(window), analytics_(InjectedValues::analytics().get()), systemHelper_(InjectedValues::systemHelper().get()) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleMs);
    connect(&settle_, &QTimer::timeout, this, &TrackerViewController::reportLayout);
    connect(window, &QWindow::widthChanged, this, &TrackerViewController::layoutMayHaveChanged);
    connect(window, &QWindow::visibleChanged, this, &TrackerViewController::layoutMayHaveChanged);
    connect(window, &QWindow::screenChanged, this, &TrackerViewController::followScreen);
    followScreen(window->screen());
    layoutMayHaveChanged();
}

void TrackerViewController::followScreen(QScreen* screen) {
    // Without this, the screen the window has left would still trigger reports when its geometry
    // changes. On the first call there is no connection yet, and disconnecting does nothing.
    disconnect(screenGeometry_);
    if (screen)
        screenGeometry_ = connect(screen, &QScreen::geometryChanged, this, &TrackerViewController::layoutMayHaveChanged);
    layoutMayHaveChanged();
}

void TrackerViewController::layoutMayHaveChanged() {
    // Starting a running timer restarts it, so the wait counts from the last change.
    if (window_ && window_->isVisible())
        settle_.start();
}

void TrackerViewController::reportLayout() {
    if (!window_ || !systemHelper_->isTablet())
        return;
    const QScreen* screen = window_->screen();
    // The width is the divisor below, so a screen without one is skipped.
    if (!screen || screen->geometry().width() <= 0)
        return;
    const QSize screenSize = screen->geometry().size();
    const double ratio = double(window_->width()) / screenSize.width();
    analytics_->trackEvent(tabletLayoutEvent(ratio, screenSize.width() > screenSize.height()));
}

} // namespace dv
