/*
 * Builds the app's fonts from one bundled family, with fixed sizes for the text styles and a free
 * size and weight for the rounded face.
 */
#include "host/Fonts.h"

#include <QFontDatabase>

#include <algorithm>

namespace dv {

namespace {
// Fonts are requested by this name, so it must match the family in the registered files; otherwise
// Qt substitutes another font.
const QString roundedFamily = QStringLiteral("Comfortaa");

QFont textFont(qreal size, QFont::Weight weight) {
    QFont font(roundedFamily);
    font.setPointSizeF(size);
    font.setWeight(weight);
    return font;
}
} // namespace

QFont VornFonts::rounded(qreal size, WeightTypeRounded weight) {
    // Indexed by WeightTypeRounded, so the order must follow that enum: semibold is 2 and picks
    // DemiBold.
    static constexpr QFont::Weight weights[] = {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold};
    return textFont(size, weights[static_cast<int>(weight)]);
}

void Fonts::registerBundledFonts() {
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Comfortaa-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Comfortaa-Bold.ttf"));
}

QFont Fonts::rounded(qreal size, int weight) const {
    // QML can pass any integer, and the clamp keeps it inside the four-entry table: 7 becomes 3,
    // bold, and -1 becomes 0, regular.
    return VornFonts::rounded(size, static_cast<WeightTypeRounded>(std::clamp(weight, 0, 3)));
}

QFont Fonts::vornBodyRegular() { return textFont(17, QFont::Normal); }
QFont Fonts::vornBodySemibold() { return textFont(17, QFont::DemiBold); }
QFont Fonts::vornTitle3Semibold() { return textFont(20, QFont::DemiBold); }
QFont Fonts::vornSubheadlineRegular() { return textFont(15, QFont::Normal); }

} // namespace dv
