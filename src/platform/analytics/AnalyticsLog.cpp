// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/analytics/AnalyticsLog.h"

#include <cstdio>

namespace dv {

void printAnalyticsWarning(const QString& text) {
    // One write per line, so lines from several threads never interleave.
    const QByteArray line = QStringLiteral("⚠️ %1\n").arg(text).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fflush(stdout);
}

void AnalyticsLog::warning(const QString& text) const {
    if (level_ >= AnalyticsLoggerLevel::warning)
        printAnalyticsWarning(text);
}

void AnalyticsLog::error(const QString& text) const { printAnalyticsWarning(text); }

} // namespace dv
