// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/RingGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dv {

namespace {
// Turns a view size, a stroke width and a percentage into the points and angles a ring is painted
// from, and spreads colours along its arc as gradient stops. ringGeometry fills the struct in
// order of dependence: centre and radius first, since the start and end points are placed from
// them, then the gradient's range and the end cap. ringGradientStops reads that range back, so its
// stops match the conical angle stored beside it.
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
} // namespace

double ringEndAngle(double startAngle, double percent) {
    return startAngle + percent / 100 * 360;
}

RingGeometry ringGeometry(const QSizeF& size, double ringWidth, double percent, double startAngle) {
    RingGeometry ring;
    ring.center = QPointF(size.width() / 2, size.height() / 2);
    // Half the shorter side after taking off one stroke width: 100 x 80 with a stroke of 10 gives
    // 35. A stroke wider than the view gives 0.
    ring.radius = std::max(0.0, std::min(size.width() - ringWidth, size.height() - ringWidth) / 2);
    ring.startAngle = startAngle;
    ring.endAngle = ringEndAngle(startAngle, percent);

    const auto onCircle = [&ring](double degrees) {
        return ring.center + QPointF(ring.radius * std::cos(radians(degrees)), ring.radius * std::sin(radians(degrees)));
    };
    ring.startPoint = onCircle(startAngle);
    ring.endPoint = onCircle(ring.endAngle);

    const double sweep = ring.endAngle - startAngle;
    ring.gradientEndAngle = ring.endAngle;
    ring.gradientStartAngle = percent < 100 ? startAngle : ring.endAngle - 360;

    const double span = ring.gradientEndAngle - ring.gradientStartAngle;
    // Half from −90 gives a span of 180 and 90 + 90 = 180: nine o'clock, the middle of the open
    // left side.
    ring.conicalGradientAngle = std::fmod((360 - span) / 2 - ring.gradientStartAngle, 360);
    // std::fmod keeps the sign of its first operand: a full ring starting at 90 gives −90 here,
    // stored as 270.
    if (ring.conicalGradientAngle < 0)
        ring.conicalGradientAngle += 360;

    const double gapLength = radians(360 - sweep) * ring.radius;
    ring.showsEndCap = percent >= 100 || ringWidth >= gapLength;
    if (ring.showsEndCap) {
        ring.endCapCenter = ring.endPoint;
        ring.endCapDiameter = ringWidth;
        const double ahead = radians(ring.endAngle + 90);
        ring.endCapShadowOffset = QPointF(7 * std::cos(ahead), 7 * std::sin(ahead));
    }
    return ring;
}

QColor endCapColor(const QList<QColor>& foregroundColors) {
    return foregroundColors.isEmpty() ? QColor(Qt::black) : foregroundColors.last();
}

double trackOpacity(bool dark) {
    return dark ? 0.4 : 0.1;
}

QList<RingGradientStop> ringGradientStops(const RingGeometry& ring, const QList<QColor>& foregroundColors) {
    if (foregroundColors.isEmpty())
        return {};
    // Positions grow counter-clockwise, against the arc: the last colour is the lowest.
    const double span = std::clamp(ring.gradientEndAngle - ring.gradientStartAngle, 0.0, 360.0);
    const double halfGap = (360 - span) / 2;
    QList<RingGradientStop> stops{{0, foregroundColors.last()}};
    const qsizetype count = foregroundColors.size();
    for (qsizetype i = count - 1; i >= 0; --i) {
        // A single colour would divide 0 by 0.
        const double along = count == 1 ? 0 : span * static_cast<double>(i) / static_cast<double>(count - 1);
        // With a span of 180 and two colours, the last lands at 1 − 270 / 360 = 0.25 and the first
        // at 0.75.
        stops.append({1 - (halfGap + along) / 360, foregroundColors[i]});
    }
    stops.append({1, foregroundColors.first()});
    return stops;
}

RingGeometry RingLayout::geometry(const QSizeF& size, double ringWidth, double percent, double startAngle) const {
    return ringGeometry(size, ringWidth, percent, startAngle);
}

double RingLayout::trackOpacity(bool dark) const { return dv::trackOpacity(dark); }

} // namespace dv
