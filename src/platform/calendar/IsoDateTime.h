// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/calendar/Calendar.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace dv {

// ISO 8601 date and time ("2024-03-15", "2024-03-15T10:30", "2024-03-15 10:30:45.250") with "Z"
// or a UTC offset ("+01:00", "-0400"); without one the time is read in the calendar's zone. None
// when the text is malformed or names no real time.
std::optional<QDateTime> parseIsoDateTime(const QString& text, const Calendar& calendar);

} // namespace dv
