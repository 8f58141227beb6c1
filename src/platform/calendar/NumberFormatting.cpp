// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/calendar/NumberFormatting.h"

#include <unicode/decimfmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/numfmt.h>

#include <memory>

namespace dv {

namespace {
// Formats numbers with ICU in two styles: formattedNumber() is tied to a fixed locale and digit
// count, while spacedDecimalText() follows the process's default locale and replaces its grouping
// separator. Each call builds its own formatter, so nothing is shared between calls. Both have a
// fallback text for when ICU yields nothing.
QString toQString(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}
} // namespace

QString formattedNumber(double value, int fractionDigits) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(icu::Locale("en_US_POSIX"), UNUM_DECIMAL, status));
    if (U_SUCCESS(status) && format) {
        format->setGroupingUsed(true);
        format->setMinimumFractionDigits(fractionDigits);
        format->setMaximumFractionDigits(fractionDigits);
        // ICU's default rounds halves to the even digit, which would turn 2.5 into 2 at 0 digits;
        // this mode gives 3, and -3 for -2.5.
        format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
        icu::UnicodeString text;
        format->format(value, text);
        if (!text.isEmpty())
            return toQString(text);
    }
    // The fallback keeps the digit count but has no grouping separators.
    return QString::asprintf("%.*f", fractionDigits, value);
}

QString spacedDecimalText(double value) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icu::Locale::getDefault(), UNUM_DECIMAL, status));
    // Symbols and grouping size belong to DecimalFormat, not to its base class. The cast of a null
    // format is null as well, so the check below covers both cases.
    auto* decimal = dynamic_cast<icu::DecimalFormat*>(format.get());
    if (U_FAILURE(status) || !decimal)
        return QStringLiteral("0");
    // The formatter exposes its symbols as const, so a copy is changed and then set back.
    icu::DecimalFormatSymbols symbols(*decimal->getDecimalFormatSymbols());
    // A no-break space: a line is never broken inside a number.
    symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, icu::UnicodeString(u"\u00a0"));
    decimal->setDecimalFormatSymbols(symbols);
    decimal->setGroupingUsed(true);
    // Locales without grouping in their pattern (POSIX) still group goal counts in thousands.
    if (decimal->getGroupingSize() < 1)
        decimal->setGroupingSize(3);
    icu::UnicodeString text;
    decimal->format(value, text);
    return text.isEmpty() ? QStringLiteral("0") : toQString(text);
}

} // namespace dv
