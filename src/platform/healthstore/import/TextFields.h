// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <string_view>

// Small readers of the fixed-width fields that exports write (dates, times, offsets).
namespace dv::importing {

// The number written in `count` decimal digits at `at`; none when they are not all digits.
inline std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A UTC offset written "+01:00", "-0530" or "UTC+0100" at the end of the text, in seconds.
inline std::optional<int> offsetAtEnd(std::string_view text) {
    std::string_view tail = text.size() >= 5 ? text.substr(text.size() - 5) : std::string_view();
    if (tail.size() == 5 && tail[2] == ':' && text.size() >= 6)
        tail = text.substr(text.size() - 6);
    if (tail.empty() || (tail[0] != '+' && tail[0] != '-'))
        return std::nullopt;
    const std::size_t minutesAt = tail.size() == 6 ? 4 : 3;
    const auto hours = digitsAt(tail, 1, 2);
    const auto minutes = digitsAt(tail, minutesAt, 2);
    if (!hours || !minutes || *hours > 18 || *minutes > 59)
        return std::nullopt;
    const int seconds = *hours * 3600 + *minutes * 60;
    return tail[0] == '-' ? -seconds : seconds;
}

// Days from 1970-01-01 to the proleptic Gregorian date; none when the date does not exist.
inline std::optional<qint64> daysFromCivil(int year, int month, int day) {
    static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month < 1 || month > 12 || day < 1 || day > monthDays[month - 1] + (month == 2 && leap ? 1 : 0))
        return std::nullopt;
    const qint64 y = year - (month <= 2 ? 1 : 0);
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yearOfEra = y - era * 400;
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Seconds of a wall-clock time of day; none when out of range.
inline std::optional<int> secondsOfDay(int hour, int minute, int second) {
    if (hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    return hour * 3600 + minute * 60 + second;
}

inline QString textOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace dv::importing
