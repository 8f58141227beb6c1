// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/Unit.h"

#include "ui/L10n.h"

namespace dv {

// Maps a unit to its stored text and title, and finds the unit again by comparing stored text with
// what rawValue() gives.
QString rawValue(Unit unit) { return unit == Unit::inch ? QStringLiteral("inch") : QStringLiteral("cm"); }

std::optional<Unit> unitFromRawValue(const QString& raw) {
    for (Unit unit : allUnits) {
        if (rawValue(unit) == raw)
            return unit;
    }
    // The match is exact, so "CM" gives none and the caller picks the fallback.
    return std::nullopt;
}

QString titleKey(Unit unit) {
    return unit == Unit::inch ? QT_TRANSLATE_NOOP("DorezVorn", "Imperial system (miles / inches)")
                              : QT_TRANSLATE_NOOP("DorezVorn", "Metric (km / cm)");
}

QString id(Unit unit) { return L10n::localizedString(titleKey(unit)); }

} // namespace dv
