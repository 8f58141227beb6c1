// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/HealthTypes.h"
#include "platform/healthstore/SamplePredicate.h"
#include "platform/sqlite/Sqlite.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

// The database of the health store: schema, source ranking, and the de-duplicated totals that
// make statistics queries independent of how many samples are stored.
//
// Samples are the truth. For the two filters the app uses (all samples; without user-entered
// ones) the store keeps the merged sum of every quarter hour and UTC day that holds a
// sample; a query adds the coarsest rows that fit inside a bucket and merges the raw samples only
// for the sub-quarter edges. Every write rebuilds the rows of the UTC days it touched, in the
// same transaction; a change of the source order rebuilds the type.
namespace dv::storage {

inline constexpr qint64 quarterMs = 15LL * 60 * 1000;
inline constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;

// Creates the tables of a new database and checks the version of an existing one; throws
// sqlite::Error.
void prepareDatabase(sqlite::Connection& connection);

struct SampleRow {
    qint64 startMs = 0;
    qint64 endMs = 0;
    double value = 0;
    qint64 sourceId = 0;
    bool userEntered = false;
};

// Calls `visit` for every sample of the type that overlaps [fromMs, toMs) (a zero-length sample
// when its instant lies inside), in order of start, restricted by the user-entered filter.
void forEachSample(sqlite::Connection& connection, QuantityType type, qint64 fromMs, qint64 toMs,
                   SamplePredicate::UserEnteredFilter filter, const std::function<void(const SampleRow&)>& visit);

// The sources of one type in priority order: the stored order first, then the default order
// (tier, then earliest first sample).
class SourceRanking {
public:
    static SourceRanking load(sqlite::Connection& connection, QuantityType type);
    static std::vector<SourceSummary> summaries(sqlite::Connection& connection, QuantityType type);

    // Sources the ranking does not know rank last.
    int rankOf(qint64 sourceId) const;
    // True when the sources of `before` keep their order among each other.
    bool keepsOrderOf(const SourceRanking& before) const;

private:
    std::vector<qint64> order_;
    std::unordered_map<qint64, int> ranks_;
};

struct RangeSum {
    double sum = 0;
    bool present = false;  // some sample overlaps the range
    RangeSum& operator+=(const RangeSum& other);
};

// The merged sum of the type's samples over [fromMs, toMs) that match the predicate.
RangeSum sumOver(sqlite::Connection& connection, QuantityType type, const std::optional<SamplePredicate>& predicate,
                 const SourceRanking& ranking, qint64 fromMs, qint64 toMs);

// Recomputes the stored totals of the UTC days [fromDay, toDay) (day numbers since the epoch).
void rebuildTotals(sqlite::Connection& connection, QuantityType type, const SourceRanking& ranking, qint64 fromDay,
                   qint64 toDay);
// Recomputes every stored total of the type.
void rebuildAllTotals(sqlite::Connection& connection, QuantityType type, const SourceRanking& ranking);

HKAuthorizationStatus readAccess(sqlite::Connection& connection, QuantityType type);
void setReadAccess(sqlite::Connection& connection, QuantityType type, HKAuthorizationStatus status);

// Records a committed write for observers, in the same transaction as the write.
void recordChange(sqlite::Connection& connection, QuantityType type, const SamplePredicate::WrittenRange& range);

// The key that identifies a source: the same name with other spaces (a no-break space) or
// another Unicode composition is the same source.
QString sourceNameKey(const QString& name);

// Floor division for times before the epoch too.
qint64 floorDiv(qint64 value, qint64 divisor);

} // namespace dv::storage
