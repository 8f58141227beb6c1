// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/BucketGrid.h"

#include <cmath>

namespace dv {

namespace {

// Converts bucket numbers to start dates and instants back to bucket numbers. The start dates come
// from calendar arithmetic; the way back divides by a nominal bucket length and then corrects the
// guess against the real start dates. Both directions expect a grid for which isValid holds, since
// an interval of zero would make the nominal length zero.
constexpr qint64 hourMs = 3600LL * 1000;
constexpr qint64 dayMs = 24 * hourMs;
// Only feeds the first guess in indexContaining, so it need not match any real month.
constexpr double averageMonthMs = 30.436875 * static_cast<double>(dayMs);

} // namespace

BucketGrid::BucketGrid(Calendar calendar, QDateTime anchor, DateComponents interval)
    : calendar_(std::move(calendar)), anchor_(std::move(anchor)), interval_(interval) {}

bool BucketGrid::isValid() const {
    const bool negative = interval_.month < 0 || interval_.day < 0 || interval_.hour < 0;
    const bool positive = interval_.month > 0 || interval_.day > 0 || interval_.hour > 0;
    return anchor_.isValid() && positive && !negative;
}

QDateTime BucketGrid::start(qint64 index) const {
    // Months go first, because the order changes the result: January 30 plus a month and a day is
    // February 28, then March 1, while adding the day first would end on February 28.
    QDateTime date = anchor_;
    if (interval_.month)
        date = calendar_.adding(CalendarUnit::Month, static_cast<int>(index * interval_.month), date);
    if (interval_.day)
        date = calendar_.adding(CalendarUnit::Day, static_cast<int>(index * interval_.day), date);
    if (interval_.hour)
        date = calendar_.adding(CalendarUnit::Hour, static_cast<int>(index * interval_.hour), date);
    return date;
}

qint64 BucketGrid::indexContaining(const QDateTime& date) const {
    const double nominalMs = interval_.month * averageMonthMs + static_cast<double>(interval_.day * dayMs) +
                             static_cast<double>(interval_.hour * hourMs);
    const auto elapsed = static_cast<double>(date.toMSecsSinceEpoch() - anchor_.toMSecsSinceEpoch());
    // Floor rather than a plain cast, which rounds towards zero: one hour before the anchor of a
    // daily grid is -0.04 buckets and belongs to bucket -1, not 0.
    auto index = static_cast<qint64>(std::floor(elapsed / nominalMs));
    // The estimate is off by at most a bucket or two (month lengths, daylight-saving hours); the
    // bound only guards against a calendar that cannot form a date.
    for (int step = 0; step < 64 && start(index) > date; ++step)
        --index;
    for (int step = 0; step < 64 && start(index + 1) <= date; ++step)
        ++index;
    return index;
}

} // namespace dv
