// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace dv::bench {

// The totals the home screen's first frame shows on the week's page: today's steps, the week's
// steps a day, and the week's distance and energy.
struct LaunchTotals {
    double todaySteps = 0;
    QList<double> weekSteps;  // seven days, today last
    double weekMetres = 0;
    double weekKilocalories = 0;
};

// Opens the health store at `path` as the app does (read-write, write-ahead log) and runs the
// SELECTs of the app's launch loads for the week ending on `now`'s day in the local zone: each
// type's read access and sources, today's total and each day's. Throws std::runtime_error.
LaunchTotals readLaunchTotals(const QString& path, const QDateTime& now);

} // namespace dv::bench
