// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/components/RingGeometry.h"

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQmlIntegration>

namespace dv {

// Draws the activity ring of a geometry: the faint track, the arc (or, once closed, the whole
// ring) in the conical gradient of the foreground colours, and the end cap with its shadow.
// One painted item instead of a shapes scene: nothing to load and little to make at start-up,
// and a sweep repaints it from the geometry alone.
class RingDrawing : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dv::RingGeometry geometry READ geometry WRITE setGeometry NOTIFY geometryChanged)
    // Each of these only asks for a repaint when it changes.
    Q_PROPERTY(double ringWidth MEMBER ringWidth_ NOTIFY ringWidthChanged)
    Q_PROPERTY(QColor trackColor MEMBER trackColor_ NOTIFY trackColorChanged)
    Q_PROPERTY(double trackOpacity MEMBER trackOpacity_ NOTIFY trackOpacityChanged)
    Q_PROPERTY(QList<QColor> foregroundColors MEMBER foregroundColors_ NOTIFY foregroundColorsChanged)

public:
    explicit RingDrawing(QQuickItem* parent = nullptr);

    RingGeometry geometry() const { return geometry_; }
    void setGeometry(const RingGeometry& geometry);

    void paint(QPainter* painter) override;

signals:
    void geometryChanged();
    void ringWidthChanged();
    void trackColorChanged();
    void trackOpacityChanged();
    void foregroundColorsChanged();

private:
    RingGeometry geometry_;
    double ringWidth_ = 0;
    QColor trackColor_ = Qt::gray;
    double trackOpacity_ = 1;
    QList<QColor> foregroundColors_;
};

} // namespace dv
