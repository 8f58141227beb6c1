// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/SymbolImage.h"

#include "ui/components/SymbolImages.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>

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

namespace {

// The symbol's coverage at that size in pixels, black where it covers: the picture drawn at build
// time for the sizes the screens use, else the SVG read at that size (Qt's SVG image plugin).
QImage symbolCoverage(const QString& svgPath, const QSize& pixels) {
    QFile picture(QStringLiteral(":/symbol-pictures/%1-%2x%3.alpha")
                      .arg(QFileInfo(svgPath).completeBaseName())
                      .arg(pixels.width())
                      .arg(pixels.height()));
    if (!picture.open(QIODevice::ReadOnly)) {
        QImageReader reader(svgPath);
        reader.setScaledSize(pixels);
        return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    const QByteArray bytes = picture.readAll();
    if (bytes.size() != qsizetype(pixels.width()) * pixels.height())
        return {};
    const QImage coverage(reinterpret_cast<const uchar*>(bytes.constData()), pixels.width(), pixels.height(),
                          pixels.width(), QImage::Format_Alpha8);
    return coverage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void SymbolImage::paint(QPainter* painter) {
    const QUrl url = name_.isEmpty() ? source_ : symbolImage(name_);
    const QSize size = boundingRect().size().toSize();
    // Only the app's own resources are drawn.
    if (url.scheme() != QLatin1String("qrc") || size.isEmpty())
        return;
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    QImage image = symbolCoverage(QStringLiteral(":") + url.path(), size * scale);
    if (image.isNull())
        return;
    // The symbol's shape filled with the tint: keep only its coverage.
    image.setDevicePixelRatio(scale);
    QPainter imagePainter(&image);
    imagePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    imagePainter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), color_);
    imagePainter.end();
    painter->drawImage(QPointF(0, 0), image);
}

} // namespace dv
