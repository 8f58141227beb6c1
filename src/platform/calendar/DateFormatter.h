// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/calendar/Calendar.h"

#include <QDateTime>
#include <QString>

#include <memory>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class SimpleDateFormat;
U_NAMESPACE_END

namespace dv {

// Formats instants with a UTS #35 pattern ("EEE", "MMM d, yyyy, HH:mm") in a locale and a
// calendar's zone, as the platform's date formatters write them. Use from one thread at a time.
class DateFormatter {
public:
    DateFormatter(const QString& pattern, const QString& localeId, const Calendar& calendar = Calendar::current());
    ~DateFormatter();
    DateFormatter(DateFormatter&&) noexcept;
    DateFormatter& operator=(DateFormatter&&) noexcept;

    QString format(const QDateTime& date) const;

private:
    std::unique_ptr<icu::SimpleDateFormat> format_;
};

} // namespace dv
