// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/calendar/Calendar.h"
#include "platform/calendar/DateFormatter.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

using namespace dv;

namespace {
// Pins calendar arithmetic and date formatting to fixed instants, so the expected results don't
// depend on the machine's zone. Expected instants are mostly written in UTC and compared with what
// a calendar for a named zone computes, which exposes a wrong offset or a wrong local day. The day
// cases run as a table through one parameterised body, and the other tests each build their own
// calendar. One test also changes the process-wide current zone and ICU default locale, and must
// put both into a known state before it ends.
QDateTime utc(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC(); }
} // namespace

struct DayCase {
    const char* zone;
    const char* instant;
    const char* startOfDay;
    // The last whole second of the local day, 23:59:59, not the next midnight.
    const char* endOfDay;
    qint64 dayLengthHours;
};

class CalendarDays : public ::testing::TestWithParam<DayCase> {};

TEST_P(CalendarDays, DaysRunFromLocalMidnightAcrossDaylightSaving) {
    const DayCase c = GetParam();
    const Calendar calendar(c.zone);
    const QDateTime start = calendar.startOfDay(utc(c.instant));
    EXPECT_EQ(start, utc(c.startOfDay));
    EXPECT_EQ(calendar.endOfDay(utc(c.instant)), utc(c.endOfDay));
    // Adding a calendar day must land on the next local midnight, so the gap is 23 * 3600 = 82800
    // seconds when clocks spring forward; adding a fixed 86400 would fail here.
    EXPECT_EQ(start.secsTo(calendar.adding(CalendarUnit::Day, 1, start)), c.dayLengthHours * 3600);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, CalendarDays,
    ::testing::Values(
        DayCase{"UTC", "2024-03-15T10:30:00Z", "2024-03-15T00:00:00Z", "2024-03-15T23:59:59Z", 24},
        // New York springs forward on 10 March 2024 and falls back on 3 November.
        DayCase{"America/New_York", "2024-03-10T12:00:00Z", "2024-03-10T05:00:00Z", "2024-03-11T03:59:59Z", 23},
        DayCase{"America/New_York", "2024-11-03T12:00:00Z", "2024-11-03T04:00:00Z", "2024-11-04T04:59:59Z", 25},
        // 02:00 UTC is still the previous evening in New York and already the next morning in Tokyo.
        DayCase{"America/New_York", "2024-06-01T02:00:00Z", "2024-05-31T04:00:00Z", "2024-06-01T03:59:59Z", 24},
        DayCase{"Asia/Tokyo", "2024-05-31T20:00:00Z", "2024-05-31T15:00:00Z", "2024-06-01T14:59:59Z", 24},
        DayCase{"Europe/Berlin", "2024-03-31T12:00:00Z", "2024-03-30T23:00:00Z", "2024-03-31T21:59:59Z", 23}));

TEST(Calendar, AddingMonthsClampsInsteadOfWrapping) {
    const Calendar calendar("Europe/Berlin");
    const QDateTime jan31 = *calendar.date(2024, 1, 31);
    // Wrapping would turn 31 February into 2 March; the day is cut to the leap year's 29th
    // instead.
    EXPECT_EQ(calendar.adding(CalendarUnit::Month, 1, jan31), *calendar.date(2024, 2, 29));
    // Both months are stepped at once: going through April would clamp to the 30th and end on 30
    // March.
    EXPECT_EQ(calendar.adding(CalendarUnit::Month, -2, *calendar.date(2024, 5, 31)), *calendar.date(2024, 3, 31));
}

TEST(Calendar, StartOfMonthIsLocalMidnightOfTheFirst) {
    const Calendar calendar("America/Los_Angeles");
    // The instant is still 20:00 on 30 June in Los Angeles (UTC-7), so the month is June, not
    // July.
    EXPECT_EQ(calendar.startOfMonth(utc("2024-07-01T03:00:00Z")), utc("2024-06-01T07:00:00Z"));
}

TEST(Calendar, DateAtKeepsTheDayAndRejectsImpossibleTimes) {
    const Calendar calendar("America/New_York");
    // 23:30 falls after the clock change, so the offset is -4 hours and the result 03:30 UTC; the
    // morning's -5 would give 04:30.
    EXPECT_EQ(calendar.dateAt(utc("2024-03-10T20:00:00Z"), 23, 30), utc("2024-03-11T03:30:00Z"));
    // Hour 24 yields no value rather than rolling over to the next midnight.
    EXPECT_FALSE(calendar.dateAt(utc("2024-03-10T20:00:00Z"), 24, 0));
    EXPECT_FALSE(calendar.date(2023, 2, 29));
    // 02:30 does not exist on the spring-forward day; it resolves past the gap on the same day.
    const auto gap = calendar.date(2024, 3, 10, 2, 30);
    ASSERT_TRUE(gap);
    EXPECT_EQ(calendar.parts(*gap).day, 10);
}

TEST(Calendar, PartsAndOffsetsFollowTheZone) {
    const Calendar calendar("Asia/Kolkata");
    const DateParts parts = calendar.parts(utc("2024-03-15T20:00:00Z"));
    EXPECT_EQ(parts.day, 16);
    EXPECT_EQ(parts.hour, 1);
    EXPECT_EQ(parts.minute, 30);
    // Weekdays count from Sunday as 1.
    EXPECT_EQ(parts.weekday, 7);  // Saturday
    EXPECT_EQ(calendar.utcOffsetSeconds(utc("2024-03-15T20:00:00Z")), 5 * 3600 + 1800);
}

// Each computation starts from the calendar's set-up: a rejected strict date leaves the next
// sum lenient, and a set-up made after a zone or language change follows it.
TEST(Calendar, ComputationsStartFromTheSetUpOfTheirZone) {
    const Calendar berlin("Europe/Berlin");
    EXPECT_FALSE(berlin.date(2023, 2, 29));
    EXPECT_EQ(berlin.adding(CalendarUnit::Month, 1, *berlin.date(2024, 1, 31)), *berlin.date(2024, 2, 29));

    // Kept so that the default locale, shared by the whole process, can be restored for later
    // tests.
    const icu::Locale language = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    Calendar::setCurrentZone("Asia/Tokyo");
    icu::Locale::setDefault(icu::Locale("de_DE"), status);
    const Calendar tokyo = Calendar::current();
    Calendar::setCurrentZone("America/New_York");
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    const Calendar newYork = Calendar::current();
    // The last check relies on this zone; the two calendars made earlier must keep theirs.
    Calendar::setCurrentZone("UTC");
    icu::Locale::setDefault(language, status);

    const QDateTime instant = utc("2024-03-15T20:00:00Z");
    EXPECT_EQ(tokyo.zoneId(), "Asia/Tokyo");
    EXPECT_EQ(tokyo.startOfDay(instant), utc("2024-03-15T15:00:00Z"));
    // Numbering stays Sunday-based under the German locale too, although its week starts on
    // Monday.
    EXPECT_EQ(tokyo.parts(instant).weekday, 7); // Saturday 05:00 in Tokyo
    EXPECT_EQ(newYork.zoneId(), "America/New_York");
    EXPECT_EQ(newYork.startOfDay(instant), utc("2024-03-15T04:00:00Z"));
    EXPECT_EQ(newYork.parts(instant).weekday, 6); // Friday 16:00 in New York
    EXPECT_EQ(Calendar::current().startOfDay(instant), utc("2024-03-15T00:00:00Z"));
}

TEST(DateFormatter, WritesUts35PatternsInLocaleAndZone) {
    const Calendar tokyo("Asia/Tokyo");
    const QDateTime instant = utc("2024-03-15T20:05:00Z");
    // 20:05 UTC on Friday is 05:05 on Saturday the 16th in Tokyo, so a formatter ignoring the
    // calendar's zone would print Fri.
    EXPECT_EQ(DateFormatter("EEE", "en_US_POSIX", tokyo).format(instant), "Sat");
    EXPECT_EQ(DateFormatter("MMM d, yyyy, HH:mm", "en_US_POSIX", tokyo).format(instant), "Mar 16, 2024, 05:05");
    EXPECT_EQ(DateFormatter("EEE", "de", tokyo).format(instant), "Sa.");
    EXPECT_EQ(DateFormatter("d", "en", tokyo).format(instant), "16");
}
