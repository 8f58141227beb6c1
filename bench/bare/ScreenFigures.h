// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LaunchTotals.h"

#include <QStringList>

namespace dv::bench {

// The figures and dates the home screen's week page shows, as its texts.
struct ScreenFigures {
    QString steps;
    QString goal;
    QString calories;
    QString distance;
    QStringList axisLabels;  // the chart's value axis: 0, half the goal, the goal
    QStringList dayNames;    // the bars' labels, today last
};

// Formats them with ICU as the app's formatters do: the goal grouped in thousands by a no-break
// space in the default locale, the energy and distance in en_US_POSIX with grouping and fixed
// fraction digits, the days' names with the "EEE" pattern in the local zone.
ScreenFigures formatFigures(const LaunchTotals& totals, double goal, const QDateTime& now);

} // namespace dv::bench
