// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class TimeZone;
class Calendar;
U_NAMESPACE_END

namespace dv {

enum class CalendarUnit { Second, Minute, Hour, Day, Month, Year };

// The calendar fields of an instant in a calendar's zone. Month is 1–12; weekday 1 is Sunday.
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;
};

// Gregorian calendar arithmetic in one time zone, on ICU. Dates are instants (QDateTime in UTC);
// the zone decides where days and months begin, so a day can be 23 or 25 hours long.
// Cheap to copy; safe to use from several threads.
class Calendar {
public:
    // The user's calendar: Gregorian in ICU's default zone (TZ, or the system's zone).
    static Calendar current();
    // Replaces ICU's default zone for the whole process (tests, `TZ`-less runs).
    static void setCurrentZone(const QByteArray& ianaId);

    // An unknown zone id falls back to UTC.
    explicit Calendar(const QByteArray& ianaId);

    QByteArray zoneId() const;
    int utcOffsetSeconds(const QDateTime& date) const;
    DateParts parts(const QDateTime& date) const;

    QDateTime startOfDay(const QDateTime& date) const;
    // 23:59:59 of the date's day: the start of the day plus one day minus one second.
    QDateTime endOfDay(const QDateTime& date) const;
    QDateTime startOfMonth(const QDateTime& date) const;
    QDateTime startOfHour(const QDateTime& date) const;
    // Adds without wrapping: 31 January plus one month is the last day of February.
    QDateTime adding(CalendarUnit unit, int amount, const QDateTime& date) const;
    // The date's day at the given hour and minute, second 0; none when the fields cannot be formed.
    std::optional<QDateTime> dateAt(const QDateTime& date, int hour, int minute) const;
    // The instant of the given local fields; none when out of range.
    std::optional<QDateTime> date(int year, int month, int day, int hour = 0, int minute = 0,
                                  int second = 0) const;
    bool isSameDay(const QDateTime& a, const QDateTime& b) const;

private:
    explicit Calendar(std::unique_ptr<icu::TimeZone> zone);
    std::unique_ptr<icu::Calendar> make(const QDateTime& date) const;

    // Set up once (zone, locale's week data) and cloned for each computation; never changed.
    std::shared_ptr<const icu::Calendar> prototype_;
};

} // namespace dv
