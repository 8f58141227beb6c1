/*
 * Works out where a progress ring's arc, gradient and end cap lie for a given size, in degrees
 * that become radians only for lengths and trigonometry, with a percent that may exceed 100.
 */
#include "home/RingGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dv {

namespace {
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
    // The ring's width is taken off so the stroke stays inside the shorter side; a size smaller
    // than the width gives radius 0, not a negative one.
    ring.radius = std::max(0.0, std::min(size.width() - ringWidth, size.height() - ringWidth) / 2);
    ring.startAngle = startAngle;
    ring.endAngle = ringEndAngle(startAngle, percent);

    const double sweep = ring.endAngle - startAngle;
    ring.gradientEndAngle = ring.endAngle;
    // From 100 percent on, the gradient spans just the last full turn behind the tip. With a start
    // of -90 and 150 percent, the end is 450 and the gradient runs from 90 to 450.
    ring.gradientStartAngle = percent < 100 ? startAngle : ring.endAngle - 360;

    // Arc length still open between tip and start. At 95 percent and radius 100, 18 degrees leave
    // about 31.4, so a ring 35 wide shows its cap and one 20 wide doesn't.
    const double gapLength = radians(360 - sweep) * ring.radius;
    ring.showsEndCap = percent >= 100 || ringWidth >= gapLength;
    if (ring.showsEndCap) {
        const double tip = radians(ring.endAngle);
        ring.endCapCenter = ring.center + QPointF(ring.radius * std::cos(tip), ring.radius * std::sin(tip));
        ring.endCapDiameter = ringWidth;
        // A quarter turn past the tip's angle points along the arc's direction of travel, so the
        // shadow falls ahead of the cap, 7 units away at every angle.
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

} // namespace dv
