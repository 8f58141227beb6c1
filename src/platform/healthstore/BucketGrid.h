// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/calendar/Calendar.h"
#include "platform/healthstore/HealthTypes.h"

#include <QDateTime>

namespace dv {

// The buckets of a statistics query: bucket k starts at the anchor plus k intervals in the
// calendar's zone, each computed from the anchor so that month buckets keep the anchor's day
// (clamped to shorter months) and day buckets run 23 or 25 hours across daylight-saving changes.
class BucketGrid {
public:
    BucketGrid(Calendar calendar, QDateTime anchor, DateComponents interval);

    // False for an invalid anchor or an interval without a positive component or with a negative one.
    bool isValid() const;

    QDateTime start(qint64 index) const;
    // The bucket holding the instant: start(k) <= date < start(k + 1).
    qint64 indexContaining(const QDateTime& date) const;

private:
    Calendar calendar_;
    QDateTime anchor_;
    DateComponents interval_;
};

} // namespace dv
