// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace dv {

// A number with units: fixed locale "en_US_POSIX" ("." as decimal separator whatever the
// region), grouping as that locale defines it, exactly `fractionDigits` digits, rounded half up.
// 3.14159 with 2 digits gives "3.14"; 12 gives "12.00".
QString formattedNumber(double value, int fractionDigits);

// Decimal style of the current locale with a no-break space (U+00A0) as grouping separator, so a
// wrapped line never splits the number: 12345 gives "12\u00a0345". "0" when nothing can be formatted.
QString spacedDecimalText(double value);

} // namespace dv
