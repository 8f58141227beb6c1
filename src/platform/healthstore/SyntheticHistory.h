// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/calendar/Calendar.h"
#include "platform/healthstore/HealthTypes.h"

#include <QDateTime>

#include <functional>

namespace dv {

struct SyntheticHistoryOptions {
    QDateTime end;  // nothing is generated after this instant (now)
    int days = 90;  // calendar days ending with the day of `end`
    quint64 seed = 1;
};

// The sources a synthetic history writes.
inline constexpr char syntheticPhoneSource[] = "Demo iPhone";
inline constexpr char syntheticWatchSource[] = "Demo Watch";
inline constexpr char syntheticUserSource[] = "Health";

// A realistic history for demos and benchmarks: walking bouts (commutes, a lunch walk, errands,
// an evening walk or run) recorded minute by minute as steps, distance and active energy by a
// watch and by a phone that are both carried for much of the time, so their samples overlap
// with slightly different values and boundaries; now and then an entry typed in by the user.
//
// Each day's samples depend only on the seed and the date, so two histories with the same seed
// agree on the days they share. Samples come day by day, oldest day first.
void generateSyntheticHistory(const SyntheticHistoryOptions& options, const Calendar& calendar,
                              const std::function<void(const QuantitySample&)>& sink);

} // namespace dv
