// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <atomic>

namespace dv {

// How much the analytics client reports about itself; `error` shows errors only.
enum class AnalyticsLoggerLevel { error, warning, notice, info, debug };

// Prints one warning line of the analytics path on standard output: "⚠️ " and the text.
void printAnalyticsWarning(const QString& text);

// The analytics client's own messages, filtered by its logger level.
class AnalyticsLog {
public:
    void setLevel(AnalyticsLoggerLevel level) { level_ = level; }
    AnalyticsLoggerLevel level() const { return level_; }

    void warning(const QString& text) const;  // quiet at the errors-only level
    void error(const QString& text) const;

private:
    std::atomic<AnalyticsLoggerLevel> level_ = AnalyticsLoggerLevel::notice;
};

} // namespace dv
