// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/DailyStepCount.h"

#include "analytics/AnalyticsProtocol.h"
#include "platform/calendar/Calendar.h"
#include "platform/clock/Clock.h"

namespace dv {

// Sends the step count only in the last hour of the day, by comparing the current time with two
// bounds taken from the same day.
void logDailyStepCount(std::optional<int> stepCount, const Clock& clock, const Calendar& calendar,
                       AnalyticsProtocol& analytics) {
    if (!stepCount)
        return;
    // Read once, so the bounds and the comparison cannot fall on different days around midnight.
    const QDateTime now = clock.now();
    const auto windowStart = calendar.dateAt(now, 23, 0);
    const auto windowEnd = calendar.dateAt(now, 23, 59);
    // 23:59:00.000 still sends; 23:59:00.001 does not.
    if (!windowStart || !windowEnd || now < *windowStart || now > *windowEnd)
        return;
    analytics.trackEvent(AnalyticsEvent::stepsNumber, AnalyticsParameters{{AnalyticsParameter::stepNumber, *stepCount}});
}

} // namespace dv
