// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>

namespace dv {

namespace {
const QString roundedFamily = QStringLiteral("Comfortaa");
constexpr qreal desktopBodyPointSize = 11;
constexpr qreal largestTextScale = 2;
qreal currentTextScale = 1;

// Sized in pixels, the unit the screens are laid out in, so a text keeps to the box made for it
// whatever the screen's dots per inch.
QFont textFont(qreal size, QFont::Weight weight) {
    QFont font(roundedFamily);
    font.setPixelSize(std::max(1, qRound(size * currentTextScale)));
    font.setWeight(weight);
    return font;
}
} // namespace

QFont VornFonts::rounded(qreal size, WeightTypeRounded weight) {
    static constexpr QFont::Weight weights[] = {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold};
    return textFont(size, weights[static_cast<int>(weight)]);
}

void Fonts::registerBundledFonts() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Comfortaa-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Comfortaa-Bold.ttf"));
}

void Fonts::followDesktopTextSize() {
    setTextScale(textScaleFor(QGuiApplication::font()));
    // Every text item also looks up the application font's face (for its font info), even when
    // given its own font: as the body text, that is a face the screens load anyway, not a second
    // system family for fontconfig to set up.
    QGuiApplication::setFont(vornBodyRegular());
}

qreal Fonts::textScaleFor(const QFont& desktopFont) {
    // A font sized in pixels says nothing about the reader's choice of size.
    if (desktopFont.pointSizeF() <= 0)
        return 1;
    return std::clamp(desktopFont.pointSizeF() / desktopBodyPointSize, qreal(1), largestTextScale);
}

void Fonts::setTextScale(qreal scale) { currentTextScale = scale; }

QFont Fonts::vornBodyRegular() { return textFont(17, QFont::Normal); }
QFont Fonts::vornBodySemibold() { return textFont(17, QFont::DemiBold); }
QFont Fonts::vornTitle3Semibold() { return textFont(20, QFont::DemiBold); }
QFont Fonts::vornSubheadlineRegular() { return textFont(15, QFont::Normal); }

QFont Fonts::rounded(qreal size, int weight) {
    return VornFonts::rounded(size, static_cast<WeightTypeRounded>(std::clamp(weight, 0, 3)));
}

} // namespace dv
