// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

namespace dv {

// The colours of the progress bands, in one place. sRGB, opaque.
namespace ProgressPalette {
inline constexpr QColor red{255, 59, 48};
inline constexpr QColor deepRed{234, 37, 26};
inline constexpr QColor apricot{255, 160, 91};
inline constexpr QColor deepOrange{246, 101, 20};
inline constexpr QColor orange{248, 109, 29};
inline constexpr QColor yellow{255, 204, 0};
inline constexpr QColor amber{255, 192, 30};
inline constexpr QColor gold{255, 203, 18};
inline constexpr QColor olive{175, 194, 53};
inline constexpr QColor lime{191, 214, 51};
inline constexpr QColor green{52, 199, 89};
inline constexpr QColor brightGreen{50, 215, 75};
// The platform's standard gray, for bars without steps.
inline constexpr QColor gray{142, 142, 147};
} // namespace ProgressPalette

// The three colours of a progress band: the gradient's start and end, and the ring's track.
using ProgressColors = std::array<QColor, 3>;

// "#RRGGBB" in upper case, as reports print colours.
inline QString hexText(const QColor& color) {
    return color.name(QColor::HexRgb).toUpper();
}

// The hex text of each colour, in order.
template <typename Colors>
QStringList hexTexts(const Colors& colors) {
    QStringList texts;
    for (const QColor& color : colors)
        texts.append(hexText(color));
    return texts;
}

} // namespace dv
