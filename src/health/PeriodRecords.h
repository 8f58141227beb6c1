// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/StepRecord.h"

#include <QList>

namespace dv {

// The step records of one period, with the period they were loaded for: the chart labels them
// by it, whatever period has been picked since.
struct PeriodRecords {
    StepRecord::Category category = StepRecord::Category::today;
    QList<StepRecord> records;  // oldest first, only buckets with steps

    friend bool operator==(const PeriodRecords&, const PeriodRecords&) = default;
};

} // namespace dv
