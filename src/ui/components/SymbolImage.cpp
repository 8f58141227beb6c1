// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/SymbolImage.h"

#include "ui/components/SymbolImages.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

namespace dv {

SymbolImage::SymbolImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void SymbolImage::setName(const QString& name) {
    if (name_ == name)
        return;
    name_ = name;
    emit nameChanged();
    update();
}

void SymbolImage::setSource(const QUrl& source) {
    if (source_ == source)
        return;
    source_ = source;
    emit sourceChanged();
    update();
}

void SymbolImage::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    emit colorChanged();
    update();
}

void SymbolImage::paint(QPainter* painter) {
    const QUrl url = name_.isEmpty() ? source_ : symbolImage(name_);
    const QSize size = boundingRect().size().toSize();
    // Only the app's own resources are drawn.
    if (url.scheme() != QLatin1String("qrc") || size.isEmpty())
        return;
    QSvgRenderer renderer(QStringLiteral(":") + url.path());
    if (!renderer.isValid())
        return;
    // The symbol's shape filled with the tint: draw it, then keep only its coverage.
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter imagePainter(&image);
    imagePainter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&imagePainter, QRectF(QPointF(0, 0), QSizeF(size)));
    imagePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    imagePainter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), color_);
    imagePainter.end();
    painter->drawImage(QPointF(0, 0), image);
}

} // namespace dv
