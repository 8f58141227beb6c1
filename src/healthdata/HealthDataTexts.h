// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Unit.h"
#include "platform/healthstore/HealthTypes.h"

#include <QString>

namespace dv {

// The English name of a type, also its translation key: "Steps", "Walking + Running Distance",
// "Active Energy".
QString typeTitleKey(const QuantityType& type);

// The kind of device a source writes from: "Entered by you", "Watch", "Phone", "Other app".
QString sourceKindKey(SourceTier tier);

// A total of the type as the Health data window shows it: steps grouped ("12 345"), distance in
// the unit ("3.46 km"), energy in kilocalories ("812 kcal"). `value` is in the canonical unit.
QString typeTotalText(const QuantityType& type, double value, Unit unit);

} // namespace dv
