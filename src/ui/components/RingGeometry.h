// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQmlIntegration>

// Where the activity ring draws its track, arc, gradient and end cap. Angles are in degrees in
// the drawing's coordinates: 0 is three o'clock and angles grow clockwise on screen, so −90 is
// twelve o'clock.
namespace dv {

struct RingGeometry {
    Q_GADGET
    Q_PROPERTY(QPointF center MEMBER center)
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(double startAngle MEMBER startAngle)
    Q_PROPERTY(double endAngle MEMBER endAngle)
    Q_PROPERTY(QPointF startPoint MEMBER startPoint)
    Q_PROPERTY(QPointF endPoint MEMBER endPoint)
    Q_PROPERTY(double gradientStartAngle MEMBER gradientStartAngle)
    Q_PROPERTY(double gradientEndAngle MEMBER gradientEndAngle)
    Q_PROPERTY(double conicalGradientAngle MEMBER conicalGradientAngle)
    Q_PROPERTY(bool showsEndCap MEMBER showsEndCap)
    Q_PROPERTY(QPointF endCapCenter MEMBER endCapCenter)
    Q_PROPERTY(double endCapDiameter MEMBER endCapDiameter)
    Q_PROPERTY(QPointF endCapShadowOffset MEMBER endCapShadowOffset)

public:
    QPointF center;    // of the view
    double radius = 0; // to the middle of the stroke, which stays inside the view
    double startAngle = 0;
    double endAngle = 0; // past start + 360 above 100 %
    QPointF startPoint;  // the middle of the stroke at the start, in view coordinates
    QPointF endPoint;    // and at the tip
    // The gradient follows the arc below 100 %, and the last full turn before the tip from then
    // on, so the tip always carries the last colour.
    double gradientStartAngle = 0;
    double gradientEndAngle = 0;
    // The angle of a conical gradient that runs counter-clockwise from three o'clock: its seam
    // sits in the middle of the gap, so neither round cap reaches across it (at the tip once the
    // ring is closed, where the end cap covers it).
    double conicalGradientAngle = 0;
    // A round cap with a shadow marks the tip once the ring is closed or the gap left is no
    // longer than the stroke is wide.
    bool showsEndCap = false;
    QPointF endCapCenter; // the arc's tip, in view coordinates
    double endCapDiameter = 0;
    QPointF endCapShadowOffset; // 7 points ahead of the tip along the direction of travel
};

// One colour stop of the arc's conical gradient.
struct RingGradientStop {
    double position = 0;
    QColor color;

    friend bool operator==(const RingGradientStop&, const RingGradientStop&) = default;
};

inline constexpr double endCapShadowOpacity = 0.2;
inline constexpr double endCapShadowRadius = 5;

// The ring of `percent` (100 = one turn, not limited) in a view of `size`, stroked `ringWidth` wide.
RingGeometry ringGeometry(const QSizeF& size, double ringWidth, double percent, double startAngle);

// Where an arc of `percent` starting at `startAngle` ends.
double ringEndAngle(double startAngle, double percent);

// The cap takes the gradient's last colour; black without colours.
QColor endCapColor(const QList<QColor>& foregroundColors);

// The track is faint: 0.4 in the dark appearance, 0.1 in the light one.
double trackOpacity(bool dark);

// The stops, in rising position, of the conical gradient at `conicalGradientAngle`: the colours
// spread evenly from the gradient's start to its end angle, the first held before the start and
// the last after the end. None without colours.
QList<RingGradientStop> ringGradientStops(const RingGeometry& ring, const QList<QColor>& foregroundColors);

// The ring's arithmetic for the activity ring component.
class RingLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE dv::RingGeometry geometry(const QSizeF& size, double ringWidth, double percent,
                                          double startAngle) const;
    Q_INVOKABLE double trackOpacity(bool dark) const;
};

} // namespace dv
