// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/StepRecord.h"
#include "charts/ProgressPalette.h"
#include "platform/calendar/Calendar.h"
#include "platform/calendar/DateFormatter.h"

#include <QList>
#include <QString>

#include <map>

// How a step record is coloured, labelled and described, on the chart and on the home screen.
namespace dv {

// Steps as a percent of the record's goal; 0 when the goal is 0. Not clamped: 12000 of 10000 is 120.
double progressPercent(const StepRecord& record);

// The band of a percent: up to 25 red, up to 50 orange, up to 75 yellow, below 100 lime, then green.
ProgressColors progressColors(double percent);
ProgressColors progressColors(const StepRecord& record);

// The two gradient colours of a bar, bottom first: gray without steps, red below 5 % of the
// goal, otherwise the record's band with its first two colours swapped.
QList<QColor> barColors(const StepRecord& record);

// The short label under a bar: hour, weekday, day of month or month, by the record's category.
// Day numbers follow the device's locale; the others the app's language.
QString barLabel(const StepRecord& record, const Calendar& calendar = Calendar::current());

// "Dec 13, 2026, 07:00, steps, 523": the date in the category's long format, the word for
// steps and the count.
QString chartAccessibilityText(const StepRecord& record, const Calendar& calendar = Calendar::current());

// The label and the spoken text of many bars, as barLabel and chartAccessibilityText write them,
// with the date formatters made once per category: making one costs far more than using it, and a
// month's chart would otherwise make sixty. Made for one chart, so a language change shows at the
// next one.
class BarTexts {
public:
    explicit BarTexts(const Calendar& calendar) : calendar_(calendar) {}

    QString label(const StepRecord& record);
    QString accessibilityText(const StepRecord& record);

private:
    struct Formatters {
        DateFormatter label;
        DateFormatter longDate;
    };
    const Formatters& formattersFor(StepRecord::Category category);

    const Calendar& calendar_;
    std::map<StepRecord::Category, Formatters> formatters_;
};

// 750, 5.0K, 10.0K, 300.0K, 1.5M: one decimal from a thousand on, rounded half away from zero.
QString abbreviatedCount(int count);

// A formatter in the app's language (the device's locale when no language is set); a new one on
// every call, so a language change shows at the next use.
DateFormatter localizedDateFormatter(const QString& format, const Calendar& calendar = Calendar::current());
// A formatter in the device's locale, whatever the app's language.
DateFormatter deviceDateFormatter(const QString& format, const Calendar& calendar = Calendar::current());

// The key of a category's title in the period selector: "Daily", "Weekly", "Monthly", "Annual".
QString categoryTitleKey(StepRecord::Category category);

} // namespace dv
