// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <optional>

namespace dv {

// The measuring system. It only chooses the unit in which distance is read (miles or kilometres).
enum class Unit { inch = 0, cm = 1 };

inline constexpr std::array<Unit, 2> allUnits{Unit::inch, Unit::cm};
inline constexpr Unit defaultUnit = Unit::cm;

QString rawValue(Unit unit);
std::optional<Unit> unitFromRawValue(const QString& raw);
QString titleKey(Unit unit);
QString id(Unit unit);

} // namespace dv
