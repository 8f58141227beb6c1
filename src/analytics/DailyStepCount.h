// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace dv {

class AnalyticsProtocol;
class Calendar;
class Clock;

// The day-end step count: between 23:00:00 and 23:59:00 of today (both included) sends
// "Steps_Number" with today's count as its "Steps_Number" parameter. Every call inside that window
// sends again; no count, or a time outside it, sends nothing.
void logDailyStepCount(std::optional<int> stepCount, const Clock& clock, const Calendar& calendar,
                       AnalyticsProtocol& analytics);

} // namespace dv
