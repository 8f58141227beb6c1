// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run at build time: draws each symbol at the sizes the screens show it at, for each pixel ratio,
// as the coverage SymbolImage tints: one byte of alpha a pixel, row after row, in
// NAME-WxH.alpha (W and H in pixels). Raw bytes, so the window needs neither an SVG renderer
// nor an image decoder (whose format lookup loads every image plugin) for its symbols.
// Usage: symbol_pictures OUT-DIR SVG-DIR RATIOS NAME:WxH...   (RATIOS as "1,2")
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: symbol_pictures OUT-DIR SVG-DIR RATIOS NAME:WxH...\n");
        return 2;
    }
    const QDir out(arguments[1]);
    const QDir svgs(arguments[2]);
    const QStringList ratios = arguments[3].split(',');
    static const QRegularExpression entryPattern(QStringLiteral("^(.+):(\\d+)x(\\d+)$"));
    for (const QString& entry : arguments.mid(4)) {
        const QRegularExpressionMatch match = entryPattern.match(entry);
        const QString svg = match.hasMatch() ? svgs.filePath(match.captured(1) + QStringLiteral(".svg")) : QString();
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "symbol_pictures: cannot draw %s\n", qPrintable(entry));
            return 1;
        }
        const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
        for (const QString& ratio : ratios) {
            // The symbol over a transparent picture; only its coverage is kept.
            const int scale = ratio.toInt();
            QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
            painter.end();
            const QImage coverage = image.convertToFormat(QImage::Format_Alpha8);
            const QString name =
                QStringLiteral("%1-%2x%3.alpha").arg(match.captured(1)).arg(image.width()).arg(image.height());
            QFile file(out.filePath(name));
            bool written = file.open(QIODevice::WriteOnly);
            for (int y = 0; written && y < coverage.height(); ++y)
                written = file.write(reinterpret_cast<const char*>(coverage.constScanLine(y)), coverage.width()) ==
                          coverage.width();
            if (!written) {
                std::fprintf(stderr, "symbol_pictures: cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
    }
    return 0;
}
