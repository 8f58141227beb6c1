// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFigures.h"

#include <QTimeZone>

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

namespace dv::bench {

namespace {

// ICU and Qt both hold UTF-16, so the buffer is read as it is. The length is passed because the
// buffer need not end in a null, and QString copies the text, which may then go.
QString toQString(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Equal minimum and maximum pad as well as round: 2.5 with two digits gives "2.50". Both are set
// on each call because the energy and the distance share one formatter and differ in digits.
QString format(icu::NumberFormat& format, double value, int fractionDigits) {
    format.setMinimumFractionDigits(fractionDigits);
    format.setMaximumFractionDigits(fractionDigits);
    icu::UnicodeString text;
    return toQString(format.format(value, text));
}

} // namespace

ScreenFigures formatFigures(const LaunchTotals& totals, double goal, const QDateTime& now) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> figures(
        icu::NumberFormat::createInstance(icu::Locale("en_US_POSIX"), UNUM_DECIMAL, status));
    figures->setGroupingUsed(true);
    // ICU rounds half to even by default; with this, 43.125 becomes 43.13 and not 43.12.
    figures->setRoundingMode(icu::NumberFormat::kRoundHalfUp);

    const std::unique_ptr<icu::NumberFormat> counts(
        icu::NumberFormat::createInstance(icu::Locale::getDefault(), UNUM_DECIMAL, status));
    auto* grouped = dynamic_cast<icu::DecimalFormat*>(counts.get());
    // The formatter hands out its symbols as const, so a copy is changed and set back.
    icu::DecimalFormatSymbols symbols(*grouped->getDecimalFormatSymbols());
    symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, icu::UnicodeString(u"\u00a0"));
    grouped->setDecimalFormatSymbols(symbols);
    grouped->setGroupingUsed(true);
    grouped->setGroupingSize(3);

    icu::SimpleDateFormat days(icu::UnicodeString(u"EEE"), icu::Locale::getDefault(), status);
    // The formatter takes ownership of the zone. It must be the zone startOfDay uses below, or a
    // midnight could be labelled with the neighbouring day.
    days.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(QTimeZone::systemTimeZoneId().constData())));
    if (U_FAILURE(status))
        return {};

    ScreenFigures shown;
    shown.steps = QString::number(totals.todaySteps, 'f', 0);
    shown.goal = format(*grouped, goal, 0);
    // The fraction is cut before formatting, so 2509.8 shows as "2,509 kcal" and is not rounded
    // up.
    shown.calories = format(*figures, std::trunc(totals.weekKilocalories), 0) + QStringLiteral(" kcal");
    // 43167 metres become 43.167 and show as "43.17 km".
    shown.distance = format(*figures, totals.weekMetres / 1000, 2) + QStringLiteral(" km");
    // A goal of 10000 gives "0", "5.0K" and "10.0K".
    for (const double value : {0.0, goal / 2, goal})
        shown.axisLabels << (value == 0 ? QStringLiteral("0") : QString::number(value / 1000, 'f', 1) + u'K');
    const QDate today = now.toLocalTime().date();
    for (qsizetype day = 0; day < totals.weekSteps.size(); ++day) {
        // With seven days, index 0 is today minus 6 and index 6 is today, matching the order of
        // weekSteps.
        const QDateTime start = today.addDays(day + 1 - totals.weekSteps.size()).startOfDay();
        icu::UnicodeString text;
        shown.dayNames << toQString(days.format(static_cast<UDate>(start.toMSecsSinceEpoch()), text));
    }
    return shown;
}

} // namespace dv::bench
