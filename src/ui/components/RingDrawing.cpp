// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/RingDrawing.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace dv {

namespace {

QRectF circleBounds(const QPointF& center, double radius) {
    return {center.x() - radius, center.y() - radius, 2 * radius, 2 * radius};
}

// Appends an arc in the geometry's angles (degrees, clockwise on screen), joined to the path by a
// line from where the path is; QPainterPath counts counter-clockwise.
void appendArc(QPainterPath& path, const QPointF& center, double radius, double startAngle, double sweep) {
    path.arcTo(circleBounds(center, radius), -startAngle, -sweep);
}

// What the gradient fills: below a full turn the arc as an outline (the outer edge, the round tip,
// the inner edge back and the round start; a stroke cannot carry the conical gradient across its
// width), from a full turn on the whole ring.
QPainterPath filledOutline(const RingGeometry& ring, double ringWidth, double sweep) {
    const double outer = ring.radius + ringWidth / 2;
    const double inner = std::max(0.0, ring.radius - ringWidth / 2);
    QPainterPath path;
    if (sweep >= 360) {
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(ring.center, outer, outer);
        path.addEllipse(ring.center, inner, inner);
        return path;
    }
    path.setFillRule(Qt::WindingFill);
    path.arcMoveTo(circleBounds(ring.center, outer), -ring.startAngle);
    appendArc(path, ring.center, outer, ring.startAngle, sweep);
    appendArc(path, ring.endPoint, ringWidth / 2, ring.endAngle, 180);
    appendArc(path, ring.center, inner, ring.endAngle, -sweep);
    appendArc(path, ring.startPoint, ringWidth / 2, ring.startAngle + 180, 180);
    path.closeSubpath();
    return path;
}

} // namespace

RingDrawing::RingDrawing(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    for (const auto changed : {&RingDrawing::ringWidthChanged, &RingDrawing::trackColorChanged,
                               &RingDrawing::trackOpacityChanged, &RingDrawing::foregroundColorsChanged})
        connect(this, changed, this, [this] { update(); });
}

void RingDrawing::setGeometry(const RingGeometry& geometry) {
    geometry_ = geometry;
    emit geometryChanged();
    update();
}

void RingDrawing::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);

    painter->setOpacity(trackOpacity_);
    painter->setPen(QPen(trackColor_, ringWidth_, Qt::SolidLine, Qt::FlatCap));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(geometry_.center, geometry_.radius, geometry_.radius);
    painter->setOpacity(1);
    painter->setPen(Qt::NoPen);

    const double sweep = geometry_.endAngle - geometry_.startAngle;
    if (sweep > 0) {
        QConicalGradient gradient(geometry_.center, geometry_.conicalGradientAngle);
        for (const RingGradientStop& stop : ringGradientStops(geometry_, foregroundColors_))
            gradient.setColorAt(stop.position, stop.color);
        painter->setBrush(gradient);
        painter->drawPath(filledOutline(geometry_, ringWidth_, sweep));
    }

    if (geometry_.showsEndCap) {
        const QPointF shadowCenter = geometry_.endCapCenter + geometry_.endCapShadowOffset;
        const double shadowRadius = geometry_.endCapDiameter / 2 + endCapShadowRadius;
        QRadialGradient shadow(shadowCenter, shadowRadius);
        shadow.setColorAt(0, QColor::fromRgbF(0, 0, 0, endCapShadowOpacity));
        shadow.setColorAt(0.6, QColor::fromRgbF(0, 0, 0, 0.7 * endCapShadowOpacity));
        shadow.setColorAt(1, Qt::transparent);
        painter->setBrush(shadow);
        painter->drawEllipse(shadowCenter, shadowRadius, shadowRadius);
        painter->setBrush(endCapColor(foregroundColors_));
        painter->drawEllipse(geometry_.endCapCenter, geometry_.endCapDiameter / 2, geometry_.endCapDiameter / 2);
    }
}

} // namespace dv
