// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

#include <atomic>

namespace dv {

// The source of "now". Logic code asks a Clock, never the system, so tests and `--now` can fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The system's wall clock.
class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};

// A clock that stands still at a given instant until moved.
class FixedClock final : public Clock {
public:
    explicit FixedClock(const QDateTime& now) : msecs_(now.toMSecsSinceEpoch()) {}
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(msecs_, Qt::UTC); }
    void setNow(const QDateTime& now) { msecs_ = now.toMSecsSinceEpoch(); }
    void advance(qint64 seconds) { msecs_ += seconds * 1000; }

private:
    std::atomic<qint64> msecs_;
};

} // namespace dv
