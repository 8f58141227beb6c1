// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/calendar/DateFormatter.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace dv {

namespace {
// Formats instants through one icu::SimpleDateFormat, built by the constructor and reused by
// format(). If ICU rejects the pattern or locale set-up, format_ stays empty and format() returns
// an empty string, as it does for an invalid date. Text passes between Qt and ICU without
// transcoding, since both hold UTF-16.
icu::UnicodeString toIcu(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}
} // namespace

DateFormatter::DateFormatter(const QString& pattern, const QString& localeId, const Calendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeId.toUtf8().constData());
    format_ = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), locale, status);
    if (U_FAILURE(status)) {
        format_.reset();
        return;
    }
    // The formatter owns this zone, rebuilt from the id, so it does not depend on the calendar's
    // lifetime.
    format_->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.zoneId().constData())));
}

// Defaulted here because deleting format_ needs the complete SimpleDateFormat, which the header
// only forward-declares.
DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;

QString DateFormatter::format(const QDateTime& date) const {
    if (!format_ || !date.isValid())
        return {};
    icu::UnicodeString text;
    format_->format(static_cast<UDate>(date.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace dv
