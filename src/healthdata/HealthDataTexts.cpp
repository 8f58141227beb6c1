// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "healthdata/HealthDataTexts.h"

#include "home/HomePresentation.h"
#include "platform/calendar/NumberFormatting.h"

#include <cmath>

namespace dv {

// Turns health types, source tiers and totals into texts for the Health data window. The two key
// functions return English text that is only marked for translation, so the caller has to
// translate it, while a total comes back ready to show. A value that matches no case gives an
// empty string.
QString typeTitleKey(const QuantityType& type) {
    switch (type.kind()) {
    case QuantityType::Kind::stepCount:
        return QT_TRANSLATE_NOOP("DorezVorn", "Steps");
    case QuantityType::Kind::distanceWalkingRunning:
        return QT_TRANSLATE_NOOP("DorezVorn", "Walking + Running Distance");
    case QuantityType::Kind::activeEnergyBurned:
        return QT_TRANSLATE_NOOP("DorezVorn", "Active Energy");
    }
    return {};
}

QString sourceKindKey(SourceTier tier) {
    switch (tier) {
    case SourceTier::userEntered:
        return QT_TRANSLATE_NOOP("DorezVorn", "Entered by you");
    case SourceTier::watch:
        return QT_TRANSLATE_NOOP("DorezVorn", "Watch");
    case SourceTier::phone:
        return QT_TRANSLATE_NOOP("DorezVorn", "Phone");
    case SourceTier::other:
        return QT_TRANSLATE_NOOP("DorezVorn", "Other app");
    }
    return {};
}

QString typeTotalText(const QuantityType& type, double value, Unit unit) {
    switch (type.kind()) {
    case QuantityType::Kind::stepCount:
        // Cuts instead of rounding, so 999.8 steps show as 999.
        return spacedDecimalText(std::trunc(value));
    case QuantityType::Kind::distanceWalkingRunning: {
        // The value is in metres whatever the unit setting. With Unit::cm it is shown in
        // kilometres, 3456 m becoming 3.456 km; any other unit gives miles, 1609.344 m becoming 1
        // mile.
        const HealthUnit shown = unit == Unit::cm ? HealthUnit::meterWithKiloPrefix() : HealthUnit::mile();
        return distanceDescription(formattedDistance(Quantity(HealthUnit::meter(), value).doubleValue(shown)), unit);
    }
    case QuantityType::Kind::activeEnergyBurned:
        return caloriesDescription(formattedCalories(value));
    }
    return {};
}

} // namespace dv
