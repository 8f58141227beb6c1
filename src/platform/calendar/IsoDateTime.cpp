// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/calendar/IsoDateTime.h"

#include <QRegularExpression>

namespace dv {

// Checks the text's shape with one pattern, then lets Qt resolve texts that carry an offset and
// the given calendar resolve those that do not.
std::optional<QDateTime> parseIsoDateTime(const QString& text, const Calendar& calendar) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.\d+)?)?)?(Z|[+-]\d{2}:?\d{2})?$)"));
    const QString trimmed = text.trimmed();
    const auto match = pattern.match(trimmed);
    if (!match.hasMatch())
        return std::nullopt;
    // Group 7 is the "Z" or the offset; with it the text names an instant, and the calendar's zone
    // plays no part.
    if (!match.captured(7).isEmpty()) {
        const QDateTime withOffset = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
        if (!withOffset.isValid())
            return std::nullopt;
        return withOffset.toUTC();
    }
    const auto field = [&](int i) { return match.captured(i).isEmpty() ? 0 : match.captured(i).toInt(); };
    // Missing parts count as 0, so a date alone means local midnight. The pattern checks digits
    // only; date() turns down 2024-02-30.
    return calendar.date(field(1), field(2), field(3), field(4), field(5), field(6));
}

} // namespace dv
