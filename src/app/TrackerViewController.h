// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analytics/AnalyticsEvent.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace dv {

class AnalyticsProtocol;
class SystemHelperProtocol;

// The layout event for a window ratio (window width ÷ screen width) on a tablet: thirds, half or
// full width, in landscape or portrait. Half width is "iPad_Landscape_1/2" in either orientation.
AnalyticsEvent tabletLayoutEvent(double ratio, bool landscape);

// Reports how much of a tablet's screen the window takes, each time that may have changed: when
// the window is shown, resized or moved to another screen, and when the screen turns. A burst of
// resizes (a drag) is one report, once it settles. On a phone or a desktop nothing is reported.
class TrackerViewController : public QObject {
    Q_OBJECT

public:
    // The quiet time after the last resize before the layout is reported.
    static constexpr int settleMs = 250;

    explicit TrackerViewController(QWindow* window);

    // Reports the layout now (nothing off a tablet or without a screen).
    void reportLayout();

private:
    void layoutMayHaveChanged();
    void followScreen(QScreen* screen);

    QPointer<QWindow> window_;
    std::shared_ptr<AnalyticsProtocol> analytics_;
    std::shared_ptr<const SystemHelperProtocol> systemHelper_;
    QTimer settle_;
    QMetaObject::Connection screenGeometry_;
};

} // namespace dv
