// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace dv::test {

// The colour drawn in the middle of the 18-point stroke of a 266-point activity ring whose centre
// is at `centre` in the picture, at an angle (degrees, clockwise from three o'clock).
inline QColor strokeColorAt(const QImage& picture, QPointF centre, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return picture.pixelColor((centre + QPointF(124 * std::cos(radians), 124 * std::sin(radians))).toPoint());
}

// Whether each channel is within `tolerance` of the expected colour's.
inline bool near(const QColor& drawn, const QColor& expected, int tolerance) {
    return std::abs(drawn.red() - expected.red()) <= tolerance &&
           std::abs(drawn.green() - expected.green()) <= tolerance &&
           std::abs(drawn.blue() - expected.blue()) <= tolerance;
}

} // namespace dv::test
