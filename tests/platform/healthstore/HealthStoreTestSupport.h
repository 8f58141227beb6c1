// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock/Clock.h"
#include "platform/healthstore/SqliteHealthStore.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// Lets GoogleTest print texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace dv::test {

QDateTime at(const char* iso);
qint64 ms(const char* iso);

// A store in a temporary folder with every type readable, the clock fixed and a prompter that
// allows everything.
class StoreFixture {
public:
    StoreFixture();

    SqliteHealthStore& store() { return *store_; }
    std::shared_ptr<SqliteHealthStore> shared() { return store_; }
    QString directory() const { return dir_.path(); }
    QString databasePath() const { return dir_.filePath("health.sqlite"); }
    ScriptedAuthorizationPrompter& prompter() { return *prompter_; }
    // Closes and opens the store again, as a new process would.
    void reopen();

private:
    QTemporaryDir dir_;
    std::shared_ptr<FixedClock> clock_;
    std::shared_ptr<ScriptedAuthorizationPrompter> prompter_;
    std::shared_ptr<SqliteHealthStore> store_;
};

// A test on a fresh store; the user's zone goes back to UTC afterwards.
class StoreTest : public ::testing::Test {
protected:
    void TearDown() override;
    StoreFixture fixture;
    SqliteHealthStore& store = fixture.store();
};

inline constexpr DateComponents oneHour{0, 0, 1};
inline constexpr DateComponents oneDay{0, 1, 0};
inline constexpr DateComponents oneMonth{1, 0, 0};

QuantitySample sample(QuantityType type, const char* start, const char* end, double value, const char* source,
                      const char* deviceModel = "", bool userEntered = false);
inline QuantityType steps() { return QuantityType(QuantityType::Kind::stepCount); }
inline QuantityType distance() { return QuantityType(QuantityType::Kind::distanceWalkingRunning); }
inline QuantityType energy() { return QuantityType(QuantityType::Kind::activeEnergyBurned); }

struct Bucket {
    QDateTime start;
    std::optional<double> sum;  // in the type's canonical unit
};

struct QueryResult {
    std::vector<Bucket> buckets;
    std::optional<HealthError> error;
    bool handlerOnCallersThread = false;
};

// Runs a statistics-collection query with cumulative sum and enumerates [from, to].
QueryResult runStatistics(HealthStore& store, QuantityType type, std::optional<SamplePredicate> predicate,
                          const QDateTime& anchor, DateComponents interval, const QDateTime& from, const QDateTime& to);

// The sum over [from, to) as one bucket of an interval that starts there.
std::optional<double> sumBetween(HealthStore& store, QuantityType type, const char* from, DateComponents interval,
                                 std::optional<SamplePredicate> predicate = std::nullopt);

SamplePredicate excludingUserEntered();

// Rows in the samples table of the database, read directly.
qint64 storedSampleCount(const QString& databasePath);

// Files of tests/data/healthstore, written for these tests.
QString testDataPath(const char* name);
// Real health-app exports of tests/data/health-exports (origins in its README).
QString fixturePath(const char* name);

} // namespace dv::test
