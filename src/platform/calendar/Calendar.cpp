// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/calendar/Calendar.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace dv {

namespace {

// Does calendar arithmetic by turning instants into local fields and back through ICU. Each
// computation works on its own clone of the shared prototype, made by make(), so the prototype's
// fields and leniency stay untouched. parts() reads the local fields of an instant and date()
// builds an instant from such fields; the day and month starts, dateAt() and isSameDay() are built
// on these two. Results go back to QDateTime in UTC, whole milliseconds since the epoch being the
// common currency. ICU reports failure through a status code, which becomes an invalid QDateTime
// or an empty optional where the result allows it.
UDate toUDate(const QDateTime& date) { return static_cast<UDate>(date.toMSecsSinceEpoch()); }

QDateTime fromUDate(UDate date) { return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date), Qt::UTC); }

UCalendarDateFields icuField(CalendarUnit unit) {
    switch (unit) {
    case CalendarUnit::Second:
        return UCAL_SECOND;
    case CalendarUnit::Minute:
        return UCAL_MINUTE;
    case CalendarUnit::Hour:
        return UCAL_HOUR_OF_DAY;
    case CalendarUnit::Day:
        return UCAL_DATE;
    case CalendarUnit::Month:
        return UCAL_MONTH;
    case CalendarUnit::Year:
        return UCAL_YEAR;
    }
    return UCAL_DATE;
}

QDateTime timeOf(icu::Calendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    const UDate time = calendar.getTime(status);
    return U_SUCCESS(status) ? fromUDate(time) : QDateTime();
}

} // namespace

Calendar Calendar::current() { return Calendar(std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault())); }

void Calendar::setCurrentZone(const QByteArray& ianaId) {
    // ICU takes ownership of the new zone. Calendars that already exist keep theirs, as each
    // prototype holds its own.
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(ianaId.constData())));
}

Calendar::Calendar(const QByteArray& ianaId)
    : Calendar(std::unique_ptr<icu::TimeZone>(
          icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(ianaId.constData())))) {}

Calendar::Calendar(std::unique_ptr<icu::TimeZone> zone) {
    UErrorCode status = U_ZERO_ERROR;
    // The ICU calendar adopts the zone, hence release().
    auto prototype = std::make_unique<icu::GregorianCalendar>(zone.release(), status);
    prototype->setLenient(true);
    prototype_ = std::move(prototype);
}

// A clone copies the prototype's fields; a new calendar would read the zone's rules and the
// locale's week data again.
std::unique_ptr<icu::Calendar> Calendar::make(const QDateTime& date) const {
    std::unique_ptr<icu::Calendar> calendar(prototype_->clone());
    // An invalid date leaves the prototype's time in the clone; date() passes one because it
    // clears the fields anyway.
    if (date.isValid()) {
        UErrorCode status = U_ZERO_ERROR;
        calendar->setTime(toUDate(date), status);
    }
    return calendar;
}

QByteArray Calendar::zoneId() const {
    icu::UnicodeString id;
    prototype_->getTimeZone().getID(id);
    std::string utf8;
    id.toUTF8String(utf8);
    return QByteArray::fromStdString(utf8);
}

int Calendar::utcOffsetSeconds(const QDateTime& date) const {
    int raw = 0;
    int dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The false says that the date is given in UTC, not in local time. Both offsets come in
    // milliseconds: 3600000 raw plus 3600000 daylight saving gives 7200 seconds.
    prototype_->getTimeZone().getOffset(toUDate(date), false, raw, dst, status);
    return (raw + dst) / 1000;
}

DateParts Calendar::parts(const QDateTime& date) const {
    auto calendar = make(date);
    UErrorCode status = U_ZERO_ERROR;
    DateParts parts;
    parts.year = calendar->get(UCAL_YEAR, status);
    // ICU counts months from 0, so 1 is added here and taken off again in date().
    parts.month = calendar->get(UCAL_MONTH, status) + 1;
    parts.day = calendar->get(UCAL_DATE, status);
    parts.hour = calendar->get(UCAL_HOUR_OF_DAY, status);
    parts.minute = calendar->get(UCAL_MINUTE, status);
    parts.second = calendar->get(UCAL_SECOND, status);
    parts.weekday = calendar->get(UCAL_DAY_OF_WEEK, status);
    return parts;
}

QDateTime Calendar::startOfDay(const QDateTime& date) const {
    // The day is the local one: 23:30 UTC on 15 March is already 16 March at +01:00, whose day
    // starts at 23:00 UTC on the 15th.
    const DateParts p = parts(date);
    // A day that starts inside a daylight-saving gap starts at the first instant that exists.
    return this->date(p.year, p.month, p.day).value_or(date);
}

QDateTime Calendar::endOfDay(const QDateTime& date) const {
    // Adding a calendar day instead of 86400 seconds follows the zone: a 23-hour day ends 22:59:59
    // after its start. The result has no milliseconds, so instants within the last second compare
    // later than it.
    return adding(CalendarUnit::Second, -1, adding(CalendarUnit::Day, 1, startOfDay(date)));
}

QDateTime Calendar::startOfMonth(const QDateTime& date) const {
    const DateParts p = parts(date);
    return this->date(p.year, p.month, 1).value_or(date);
}

QDateTime Calendar::startOfHour(const QDateTime& date) const {
    auto calendar = make(date);
    // Local fields are cleared, which matters in zones with a half-hour offset: 10:45 UTC at
    // +05:30 is 16:15, and its hour starts at 10:30 UTC.
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    return timeOf(*calendar);
}

QDateTime Calendar::adding(CalendarUnit unit, int amount, const QDateTime& date) const {
    auto calendar = make(date);
    UErrorCode status = U_ZERO_ERROR;
    // Days and larger units keep the local time of day across a daylight-saving change, while
    // hours, minutes and seconds count elapsed time.
    calendar->add(icuField(unit), amount, status);
    return U_SUCCESS(status) ? timeOf(*calendar) : QDateTime();
}

std::optional<QDateTime> Calendar::dateAt(const QDateTime& date, int hour, int minute) const {
    // Checked here because the lenient pass in date() compares only the day: 10:75 would come back
    // as 11:15.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return std::nullopt;
    const DateParts p = parts(date);
    return this->date(p.year, p.month, p.day, hour, minute);
}

std::optional<QDateTime> Calendar::date(int year, int month, int day, int hour, int minute, int second) const {
    auto calendar = make(QDateTime());
    calendar->clear();
    // The strict pass refuses fields that do not exist as given, be it 31 April or a time inside a
    // daylight-saving gap.
    calendar->setLenient(false);
    calendar->set(year, month - 1, day, hour, minute, second);
    UErrorCode status = U_ZERO_ERROR;
    const UDate time = calendar->getTime(status);
    if (U_SUCCESS(status))
        return fromUDate(time);
    // Local times skipped by a daylight-saving change resolve to the instant after the gap.
    calendar->setLenient(true);
    // ICU calls do nothing when handed a status that already holds an error, so it is reset before
    // the second try.
    status = U_ZERO_ERROR;
    const UDate lenient = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    const DateParts resolved = parts(fromUDate(lenient));
    // The day tells the two cases apart: 02:30 in a one-hour gap becomes 03:30 on the same day and
    // is kept, while 31 April becomes 1 May and is rejected.
    if (resolved.year != year || resolved.month != month || resolved.day != day)
        return std::nullopt;
    return fromUDate(lenient);
}

// Compares local dates, not elapsed time, so two instants a second apart across local midnight are
// different days.
bool Calendar::isSameDay(const QDateTime& a, const QDateTime& b) const {
    const DateParts pa = parts(a);
    const DateParts pb = parts(b);
    return pa.year == pb.year && pa.month == pb.month && pa.day == pb.day;
}

} // namespace dv
