// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/HealthStorage.h"

#include "platform/healthstore/CoverageSweep.h"

#include <algorithm>
#include <array>

namespace dv::storage {

namespace {

// Keeps the health samples of each type in SQLite together with precomputed sums, and answers sums
// over any time range from them. Reading a sum splits the range: whole days and quarter hours come
// from the totals table, and the ragged ends are swept from the raw samples. Both the stored and
// the swept parts go through CoverageSweep with ranks from SourceRanking, so overlapping sources
// are resolved the same way in each. The totals are derived data: after samples or the ranking
// change, the affected days have to be rebuilt before sums over them are right again. The
// remaining functions keep read permissions and a short journal of changes in the same database.
constexpr int schemaVersion = 1;

// The primary key of samples holds every column that tells two samples apart, so the same sample
// cannot be stored twice; device_model and inserted_ms are not part of it. In totals, slot counts
// widths of the row's level since the epoch: with level 1 (days), slot 2 is the third UTC day of
// 1970. AUTOINCREMENT in changes keeps ids rising and never reused even though old rows are
// pruned, so a reader can remember the last id it saw.
constexpr char createSchema[] = R"(
CREATE TABLE IF NOT EXISTS sources(
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    name_key TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS samples(
    type INTEGER NOT NULL,
    start_ms INTEGER NOT NULL,
    end_ms INTEGER NOT NULL,
    source_id INTEGER NOT NULL REFERENCES sources(id),
    value REAL NOT NULL,
    user_entered INTEGER NOT NULL,
    device_model TEXT NOT NULL,
    inserted_ms INTEGER NOT NULL,
    PRIMARY KEY(type, start_ms, end_ms, source_id, value, user_entered)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS long_samples ON samples(type, end_ms) WHERE end_ms - start_ms > 86400000;
CREATE TABLE IF NOT EXISTS type_sources(
    type INTEGER NOT NULL,
    source_id INTEGER NOT NULL REFERENCES sources(id),
    first_start_ms INTEGER NOT NULL,
    last_end_ms INTEGER NOT NULL,
    tier INTEGER NOT NULL,
    PRIMARY KEY(type, source_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS source_priority(
    type INTEGER NOT NULL,
    source_id INTEGER NOT NULL REFERENCES sources(id),
    position INTEGER NOT NULL,
    PRIMARY KEY(type, source_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS totals(
    type INTEGER NOT NULL,
    variant INTEGER NOT NULL,
    level INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    sum REAL NOT NULL,
    PRIMARY KEY(type, variant, level, slot)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS read_access(
    type INTEGER PRIMARY KEY,
    status INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS background_delivery(
    type INTEGER PRIMARY KEY,
    frequency INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS changes(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    type INTEGER NOT NULL,
    min_start_ms INTEGER NOT NULL,
    max_end_ms INTEGER NOT NULL,
    user_entered_mask INTEGER NOT NULL);
)";

// Samples longer than a day are few (weekly summaries of some apps); they have their own index so
// that the range scan of the others can stop one day before the range. Without being told, SQLite
// reads the long ones through the primary key, every sample of the type before the range's end:
// a rebuild of a recent day would read the whole history.
constexpr char selectShortSamples[] = R"(
SELECT start_ms, end_ms, value, source_id, user_entered FROM samples
WHERE type = ?1 AND start_ms > ?2 - 86400000 AND start_ms < ?3
  AND end_ms - start_ms <= 86400000 AND (end_ms > ?2 OR start_ms >= ?2)
  AND user_entered BETWEEN ?4 AND ?5
ORDER BY start_ms)";

// The length condition must stay the same as in the index definition: SQLite uses a partial index
// only when the query implies its condition, and INDEXED BY makes the statement fail rather than
// fall back to another plan. These samples are never of zero length, so end_ms > ?2 is enough to
// test the overlap with the start of the range.
constexpr char selectLongSamples[] = R"(
SELECT start_ms, end_ms, value, source_id, user_entered FROM samples INDEXED BY long_samples
WHERE type = ?1 AND end_ms - start_ms > 86400000 AND end_ms > ?2 AND start_ms < ?3
  AND user_entered BETWEEN ?4 AND ?5
ORDER BY start_ms)";

// Best source first. `p.position IS NULL` is 0 for sources with a chosen position, which puts them
// ahead of the rest; the others follow by tier, then by earliest sample. The name key and the id
// only break ties, so that the ranking, and with it the totals, comes out the same on every load.
constexpr char selectRankedSources[] = R"(
SELECT ts.source_id, s.name, ts.tier, ts.first_start_ms, p.position
FROM type_sources ts
JOIN sources s ON s.id = ts.source_id
LEFT JOIN source_priority p ON p.type = ts.type AND p.source_id = ts.source_id
WHERE ts.type = ?1
ORDER BY p.position IS NULL, p.position, ts.tier, ts.first_start_ms, s.name_key, ts.source_id)";

// The count tells an empty range, where SUM gives null, from one whose stored sums add up to 0.
constexpr char selectTotals[] = R"(
SELECT SUM(sum), COUNT(*) FROM totals
WHERE type = ?1 AND variant = ?2 AND level = ?3 AND slot >= ?4 AND slot < ?5)";

constexpr char deleteTotals[] = R"(
DELETE FROM totals WHERE type = ?1 AND variant = ?2 AND level = ?3 AND slot >= ?4 AND slot < ?5)";

// For the rows left over when a batch is not full. A plain INSERT, so the old rows of a slot must
// have been deleted first.
constexpr char insertTotal[] = "INSERT INTO totals(type, variant, level, slot, sum) VALUES(?1, ?2, ?3, ?4, ?5)";

// The levels of stored totals, finest first. Quarter hours fit every zone's offset from UTC.
constexpr std::array<qint64, 2> levelWidths{quarterMs, dayMs};
// 96, the factor between a quarter slot and a day slot: quarters 96 to 191 make up day 1.
constexpr int quartersPerDay = static_cast<int>(dayMs / quarterMs);

// The stored filters; the value is stored in the totals table.
enum class Variant { allSamples = 0, withoutUserEntered = 1 };
// A variant added here is cleared by rebuildTotals, but is filled only if it also gets its own
// sweep and writer there.
constexpr std::array storedVariants{Variant::allSamples, Variant::withoutUserEntered};

// None means that the sum has to be swept from the samples. The sum of user-entered samples alone
// cannot be had by subtracting the two stored ones, because leaving samples out changes which
// source wins an overlap: if an entered 100 covers a lower-ranked 80, all samples give 100 and
// those without entered ones 80, yet the entered ones alone are 100 and not 20.
std::optional<Variant> storedVariant(SamplePredicate::UserEnteredFilter filter) {
    switch (filter) {
    case SamplePredicate::UserEnteredFilter::any:
        return Variant::allSamples;
    case SamplePredicate::UserEnteredFilter::excludeUserEntered:
        return Variant::withoutUserEntered;
    case SamplePredicate::UserEnteredFilter::onlyUserEntered:
        return std::nullopt;
    }
    return std::nullopt;
}

// Rounds up by negating, flooring and negating back, which also holds before 1970: with width 10,
// 11 gives 20 and -11 gives -10. A multiple of the width stays as it is.
qint64 ceilTo(qint64 value, qint64 width) { return -floorDiv(-value, width) * width; }
qint64 floorTo(qint64 value, qint64 width) { return floorDiv(value, width) * width; }

// Relies on the column order that selectShortSamples and selectLongSamples share.
SampleRow rowOf(const sqlite::Statement& statement) {
    return {statement.int64(0), statement.int64(1), statement.real(2), statement.int64(3), statement.int64(4) != 0};
}

// Adds up stored rows of a single level. Both bounds must be multiples of that level's width,
// which makes the plain divisions below exact for negative times too; a bound in between would be
// cut to a slot silently.
RangeSum storedSum(sqlite::Connection& connection, QuantityType type, Variant variant, int level, qint64 fromMs,
                   qint64 toMs) {
    if (fromMs >= toMs)
        return {};
    const qint64 width = levelWidths.at(static_cast<std::size_t>(level));
    sqlite::Statement statement = connection.prepare(selectTotals);
    statement.bind(1, type.raw())
        .bind(2, static_cast<int>(variant))
        .bind(3, level)
        .bind(4, fromMs / width)
        .bind(5, toMs / width);
    // Not present rather than 0: no sample touched these slots.
    if (!statement.step() || statement.int64(1) == 0)
        return {};
    return {statement.real(0), true};
}

// [fromMs, toMs) aligned to the level's width: the coarser level inside, this level at the edges.
RangeSum alignedSum(sqlite::Connection& connection, QuantityType type, Variant variant, int level, qint64 fromMs,
                    qint64 toMs) {
    // The range from 23:00 on day 0 to 01:00 on day 2 reads four quarter rows, the row of day 1
    // and four more quarter rows, instead of 104 quarter rows. When no whole day fits inside, the
    // quarters alone answer.
    if (level + 1 < static_cast<int>(levelWidths.size())) {
        const qint64 coarser = levelWidths.at(static_cast<std::size_t>(level + 1));
        const qint64 innerFrom = ceilTo(fromMs, coarser);
        const qint64 innerTo = floorTo(toMs, coarser);
        if (innerFrom < innerTo) {
            RangeSum sum = storedSum(connection, type, variant, level, fromMs, innerFrom);
            sum += alignedSum(connection, type, variant, level + 1, innerFrom, innerTo);
            sum += storedSum(connection, type, variant, level, innerTo, toMs);
            return sum;
        }
    }
    return storedSum(connection, type, variant, level, fromMs, toMs);
}

// Computes the sum from raw samples, for ranges or predicates that the stored totals cannot serve.
// The cost grows with the samples in the range.
RangeSum sweptSum(sqlite::Connection& connection, QuantityType type, const std::optional<SamplePredicate>& predicate,
                  const SourceRanking& ranking, qint64 fromMs, qint64 toMs) {
    RangeSum result;
    if (fromMs >= toMs)
        return result;
    // One bin spans the whole range, so the sink runs at most once. It does not run when no sample
    // is added, and the result then stays not present.
    CoverageSweep sweep(fromMs, toMs, fromMs, toMs - fromMs, [&](qint64, double sum) { result = {sum, true}; });
    // The filter only narrows what SQLite reads. When the predicate yields no filter, all rows are
    // read and `matches` decides on each.
    const auto filter = userEnteredFilterOf(predicate).value_or(SamplePredicate::UserEnteredFilter::any);
    forEachSample(connection, type, fromMs, toMs, filter, [&](const SampleRow& row) {
        if (!predicate || predicate->matches(row.startMs, row.endMs, row.userEntered))
            sweep.add({row.startMs, row.endMs, row.value, ranking.rankOf(row.sourceId)});
    });
    sweep.finish();
    return result;
}

// Collects the quarter sums of one variant, day by day, and stores each day's quarter and day rows.
class DayTotalsWriter {
public:
    // Holds a reference to the connection, which must outlive the writer. Nothing is written on
    // destruction: finish must be called.
    DayTotalsWriter(sqlite::Connection& connection, QuantityType type, Variant variant)
        : connection_(connection), type_(type), variant_(variant) {}

    // Quarters must come in ascending order. A change of day closes the previous one: quarter 95
    // belongs to day 0, so quarter 96 first stores the row of day 0. If a day came back later, its
    // row would be inserted twice and break the primary key.
    void addQuarter(qint64 quarter, double sum) {
        const qint64 day = floorDiv(quarter, quartersPerDay);
        if (hasDay_ && day != day_)
            finishDay();
        hasDay_ = true;
        day_ = day;
        daySum_ += sum;
        insert(0, quarter, sum);
    }

    // The last day has no following quarter to close it, and up to 63 rows may still be waiting;
    // both would be lost without this call. The day is closed first because that adds a row to the
    // batch.
    void finish() {
        if (hasDay_)
            finishDay();
        insertPending();
    }

private:
    // `level` is an index into levelWidths: 0 for quarters, 1 for days.
    struct Row {
        int level;
        qint64 slot;
        double sum;
    };
    static constexpr int batchSize = 64;

    void finishDay() {
        insert(1, day_, daySum_);
        daySum_ = 0;
        hasDay_ = false;
    }

    // Flushing as soon as the array is full keeps pendingCount_ below batchSize between calls, so
    // the write above stays in bounds.
    void insert(int level, qint64 slot, double sum) {
        pending_[static_cast<std::size_t>(pendingCount_++)] = {level, slot, sum};
        if (pendingCount_ == batchSize)
            insertPending();
    }

    void insertPending() {
        // Built once for all writers, since its text depends only on batchSize.
        static const std::string batchInsert =
            sqlite::multiRowInsert("INSERT INTO totals(type, variant, level, slot, sum) VALUES", 5, batchSize);
        const auto bindRow = [this](sqlite::Statement& statement, const Row& row, int first) {
            statement.bind(first, type_.raw())
                .bind(first + 1, static_cast<int>(variant_))
                .bind(first + 2, row.level)
                .bind(first + 3, row.slot)
                .bind(first + 4, row.sum);
        };
        // A full batch goes out as one statement with five parameters per row, numbered from 1:
        // row 2 binds parameters 11 to 15. A partial batch does not fit that statement and is
        // inserted row by row.
        if (pendingCount_ == batchSize) {
            sqlite::Statement statement = connection_.prepare(batchInsert.c_str());
            for (int row = 0; row < batchSize; ++row)
                bindRow(statement, pending_[static_cast<std::size_t>(row)], row * 5 + 1);
            statement.run();
        } else {
            for (int row = 0; row < pendingCount_; ++row) {
                sqlite::Statement statement = connection_.prepare(insertTotal);
                bindRow(statement, pending_[static_cast<std::size_t>(row)], 1);
                statement.run();
            }
        }
        pendingCount_ = 0;
    }

    sqlite::Connection& connection_;
    QuantityType type_;
    Variant variant_;
    bool hasDay_ = false;
    qint64 day_ = 0;
    double daySum_ = 0;
    std::array<Row, batchSize> pending_{};
    int pendingCount_ = 0;
};

} // namespace

// The same name typed with composed or decomposed accents, or with extra spaces, gives one key: "
// My   Watch " becomes "My Watch". Case still counts.
QString sourceNameKey(const QString& name) { return name.normalized(QString::NormalizationForm_C).simplified(); }

// C++ division cuts towards zero, which would put times just before 1970 in the slot after them.
// Here -1 divided by 96 gives -1 and not 0, so every slot has the same width on both sides of the
// epoch.
qint64 floorDiv(qint64 value, qint64 divisor) {
    qint64 quotient = value / divisor;
    if (value % divisor != 0 && (value < 0) != (divisor < 0))
        --quotient;
    return quotient;
}

void prepareDatabase(sqlite::Connection& connection) {
    // Must come before the transaction, as SQLite cannot switch to WAL inside one.
    connection.exec("PRAGMA journal_mode = WAL");
    const qint64 version = connection.singleInteger("PRAGMA user_version");
    if (version > schemaVersion)
        throw sqlite::Error(QStringLiteral("the health store was written by a newer version of Dorez Vorn"));
    // The usual case on opening; it returns without starting a write transaction.
    if (version == schemaVersion)
        return;
    sqlite::Transaction transaction(connection, sqlite::Transaction::Kind::write);
    // Another process may have created the schema since the version was read; IF NOT EXISTS makes
    // the second pass harmless.
    connection.exec(createSchema);
    // Must equal schemaVersion. It is set in the same transaction as the tables, so a failure part
    // way leaves the old version and the next start tries again.
    connection.exec("PRAGMA user_version = 1");
    transaction.commit();
}

// Visits the samples overlapping the range in order of start, as CoverageSweep requires. The few
// long samples are loaded into memory, while the short ones are streamed and merged with them.
void forEachSample(sqlite::Connection& connection, QuantityType type, qint64 fromMs, qint64 toMs,
                   SamplePredicate::UserEnteredFilter filter, const std::function<void(const SampleRow&)>& visit) {
    // Bounds for user_entered: 0 to 1 for any, 0 to 0 without the entered ones, 1 to 1 for those
    // alone.
    const int low = filter == SamplePredicate::UserEnteredFilter::onlyUserEntered ? 1 : 0;
    const int high = filter == SamplePredicate::UserEnteredFilter::excludeUserEntered ? 0 : 1;
    std::vector<SampleRow> longSamples;
    {
        sqlite::Statement statement = connection.prepare(selectLongSamples);
        statement.bind(1, type.raw()).bind(2, fromMs).bind(3, toMs).bind(4, low).bind(5, high);
        while (statement.step())
            longSamples.push_back(rowOf(statement));
    }
    auto nextLong = longSamples.begin();
    sqlite::Statement statement = connection.prepare(selectShortSamples);
    statement.bind(1, type.raw()).bind(2, fromMs).bind(3, toMs).bind(4, low).bind(5, high);
    while (statement.step()) {
        const SampleRow row = rowOf(statement);
        // Long samples that start no later than this one go first, which keeps the starts
        // ascending across both queries.
        for (; nextLong != longSamples.end() && nextLong->startMs <= row.startMs; ++nextLong)
            visit(*nextLong);
        visit(row);
    }
    // Long samples that start after the last short one, or all of them when there are no short
    // ones.
    for (; nextLong != longSamples.end(); ++nextLong)
        visit(*nextLong);
}

// The rank is the row number in the query's order, so 0 is the best source and ranks have no gaps.
SourceRanking SourceRanking::load(sqlite::Connection& connection, QuantityType type) {
    SourceRanking ranking;
    sqlite::Statement statement = connection.prepare(selectRankedSources);
    statement.bind(1, type.raw());
    while (statement.step()) {
        const qint64 id = statement.int64(0);
        ranking.ranks_.emplace(id, static_cast<int>(ranking.order_.size()));
        ranking.order_.push_back(id);
    }
    return ranking;
}

std::vector<SourceSummary> SourceRanking::summaries(sqlite::Connection& connection, QuantityType type) {
    // Counted when asked (the command line, the Health data window), not kept up to date on writes.
    struct Counted {
        qint64 count = 0;
        qint64 lastEndMs = 0;
    };
    std::unordered_map<qint64, Counted> counts;
    {
        sqlite::Statement statement = connection.prepare(
            "SELECT source_id, COUNT(*), MAX(end_ms) FROM samples WHERE type = ?1 GROUP BY source_id");
        statement.bind(1, type.raw());
        while (statement.step())
            counts[statement.int64(0)] = Counted{statement.int64(1), statement.int64(2)};
    }
    std::vector<SourceSummary> result;
    sqlite::Statement statement = connection.prepare(selectRankedSources);
    statement.bind(1, type.raw());
    while (statement.step()) {
        SourceSummary summary;
        summary.name = statement.text(1);
        // The clamp keeps an unexpected number in the database from becoming a tier outside 0 to
        // 3.
        summary.tier = static_cast<SourceTier>(std::clamp<qint64>(statement.int64(2), 0, 3));
        summary.firstSample = fromMsecs(statement.int64(3));
        // A source that is ranked but has no samples gets a fresh entry here, with a count of 0.
        const Counted& counted = counts[statement.int64(0)];
        summary.sampleCount = counted.count;
        summary.lastSample = fromMsecs(counted.lastEndMs);
        // The position comes from a left join and is null when the user's order does not include
        // the source.
        summary.pinned = !statement.isNull(4);
        result.push_back(summary);
    }
    return result;
}

// An unknown source ranks behind all known ones. Several unknown sources share that rank, and
// samples of equal rank all count in a sweep.
int SourceRanking::rankOf(qint64 sourceId) const {
    const auto found = ranks_.find(sourceId);
    return found == ranks_.end() ? static_cast<int>(order_.size()) : found->second;
}

// True when the earlier sources are all still there in the same relative order; new ones may stand
// anywhere between them. With 3, 7 before, the order 3, 9, 7 passes, while 7, 3 fails, and so does
// 3 alone.
bool SourceRanking::keepsOrderOf(const SourceRanking& before) const {
    std::vector<qint64> kept;
    for (const qint64 id : order_) {
        if (before.ranks_.contains(id))
            kept.push_back(id);
    }
    return kept == before.order_;
}

// Presence is carried separately, so that adding parts without samples does not turn "no data"
// into a sum of 0.
RangeSum& RangeSum::operator+=(const RangeSum& other) {
    sum += other.sum;
    present = present || other.present;
    return *this;
}

// A range from 10:05 to 11:20 is swept from 10:05 to 10:15 and from 11:15 to 11:20, with four
// stored quarters in between. The cut is exact because a sample's value is spread evenly over its
// duration, so each part counts just its share. The stored part is only as current as the last
// rebuild.
RangeSum sumOver(sqlite::Connection& connection, QuantityType type, const std::optional<SamplePredicate>& predicate,
                 const SourceRanking& ranking, qint64 fromMs, qint64 toMs) {
    const auto filter = userEnteredFilterOf(predicate);
    const auto variant = filter ? storedVariant(*filter) : std::nullopt;
    if (!variant)
        return sweptSum(connection, type, predicate, ranking, fromMs, toMs);
    const qint64 innerFrom = ceilTo(fromMs, quarterMs);
    const qint64 innerTo = floorTo(toMs, quarterMs);
    // No whole quarter lies inside, as from 10:05 to 10:20, so a single sweep covers everything.
    if (innerFrom >= innerTo)
        return sweptSum(connection, type, predicate, ranking, fromMs, toMs);
    RangeSum sum = sweptSum(connection, type, predicate, ranking, fromMs, innerFrom);
    sum += alignedSum(connection, type, *variant, 0, innerFrom, innerTo);
    sum += sweptSum(connection, type, predicate, ranking, innerTo, toMs);
    return sum;
}

// Replaces the totals of the days from fromDay up to, but not including, toDay, counted in UTC
// since the epoch. Samples reaching over the edge of that span count only with their share inside
// it, so the neighbouring days stay valid. The deletes and inserts belong in one transaction of
// the caller, or readers could see the days empty.
void rebuildTotals(sqlite::Connection& connection, QuantityType type, const SourceRanking& ranking, qint64 fromDay,
                   qint64 toDay) {
    for (const Variant variant : storedVariants) {
        for (int level = 0; level < static_cast<int>(levelWidths.size()); ++level) {
            const qint64 slotsPerDay = dayMs / levelWidths.at(static_cast<std::size_t>(level));
            sqlite::Statement statement = connection.prepare(deleteTotals);
            // Days become slots of the level: days 2 to 3 are quarter slots 192 to 288, and day
            // slots 2 to 3.
            statement.bind(1, type.raw())
                .bind(2, static_cast<int>(variant))
                .bind(3, level)
                .bind(4, fromDay * slotsPerDay)
                .bind(5, toDay * slotsPerDay);
            statement.run();
        }
    }
    const qint64 fromMs = fromDay * dayMs;
    const qint64 toMs = toDay * dayMs;
    DayTotalsWriter allWriter(connection, type, Variant::allSamples);
    DayTotalsWriter withoutUserEnteredWriter(connection, type, Variant::withoutUserEntered);
    // With the bins counted from 0 in quarter widths, a bin number is directly the slot stored in
    // totals.
    CoverageSweep all(fromMs, toMs, 0, quarterMs, [&](qint64 quarter, double sum) { allWriter.addQuarter(quarter, sum); });
    CoverageSweep withoutUserEntered(fromMs, toMs, 0, quarterMs, [&](qint64 quarter, double sum) {
        withoutUserEnteredWriter.addQuarter(quarter, sum);
    });
    // One pass over the samples feeds both sweeps. They have to be separate because without
    // user-entered samples another source may win an overlap.
    forEachSample(connection, type, fromMs, toMs, SamplePredicate::UserEnteredFilter::any, [&](const SampleRow& row) {
        const SweepSample sample{row.startMs, row.endMs, row.value, ranking.rankOf(row.sourceId)};
        all.add(sample);
        if (!row.userEntered)
            withoutUserEntered.add(sample);
    });
    // The sweeps finish first: each still hands its last quarter to its writer, which must not
    // have been closed by then.
    all.finish();
    withoutUserEntered.finish();
    allWriter.finish();
    withoutUserEnteredWriter.finish();
}

// Clears every slot of the type first, so that totals outside the present extent of its sources do
// not linger.
void rebuildAllTotals(sqlite::Connection& connection, QuantityType type, const SourceRanking& ranking) {
    {
        sqlite::Statement statement = connection.prepare("DELETE FROM totals WHERE type = ?1");
        statement.bind(1, type.raw()).run();
    }
    sqlite::Statement extent =
        connection.prepare("SELECT MIN(first_start_ms), MAX(last_end_ms) FROM type_sources WHERE type = ?1");
    extent.bind(1, type.raw());
    // An aggregate query returns a row even without sources; its null minimum means there is
    // nothing to rebuild.
    if (!extent.step() || extent.isNull(0))
        return;
    const qint64 fromDay = floorDiv(extent.int64(0), dayMs);
    // The end is exclusive, hence the extra day. It also covers a zero-length sample exactly at
    // midnight, which belongs to the day that starts there.
    const qint64 toDay = floorDiv(extent.int64(1), dayMs) + 1;
    rebuildTotals(connection, type, ranking, fromDay, toDay);
}

// A missing row and an unknown number both read as not determined, so neither is taken for a
// permission.
HKAuthorizationStatus readAccess(sqlite::Connection& connection, QuantityType type) {
    sqlite::Statement statement = connection.prepare("SELECT status FROM read_access WHERE type = ?1");
    statement.bind(1, type.raw());
    if (!statement.step())
        return HKAuthorizationStatus::notDetermined;
    switch (statement.int64(0)) {
    case static_cast<int>(HKAuthorizationStatus::sharingAuthorized):
        return HKAuthorizationStatus::sharingAuthorized;
    case static_cast<int>(HKAuthorizationStatus::sharingDenied):
        return HKAuthorizationStatus::sharingDenied;
    default:
        return HKAuthorizationStatus::notDetermined;
    }
}

void setReadAccess(sqlite::Connection& connection, QuantityType type, HKAuthorizationStatus status) {
    // Not determined is stored as the absence of a row, which is how readAccess reads it back.
    if (status == HKAuthorizationStatus::notDetermined) {
        sqlite::Statement statement = connection.prepare("DELETE FROM read_access WHERE type = ?1");
        statement.bind(1, type.raw()).run();
        return;
    }
    sqlite::Statement statement =
        connection.prepare("INSERT OR REPLACE INTO read_access(type, status) VALUES(?1, ?2)");
    statement.bind(1, type.raw()).bind(2, static_cast<int>(status)).run();
}

// Adds one row per written range; the mask is 1 for other samples, 2 for user-entered ones and 3
// for both.
void recordChange(sqlite::Connection& connection, QuantityType type, const SamplePredicate::WrittenRange& range) {
    {
        sqlite::Statement statement = connection.prepare(
            "INSERT INTO changes(type, min_start_ms, max_end_ms, user_entered_mask) VALUES(?1, ?2, ?3, ?4)");
        statement.bind(1, type.raw())
            .bind(2, range.minStartMs)
            .bind(3, range.maxEndMs)
            .bind(4, (range.hasOthers ? 1 : 0) | (range.hasUserEntered ? 2 : 0));
        statement.run();
    }
    // Observers only need the recent past; a watcher that fell further behind notifies everyone.
    sqlite::Statement prune =
        connection.prepare("DELETE FROM changes WHERE id <= (SELECT MAX(id) FROM changes) - 1000");
    // With 1500 as the newest id, rows up to 500 go and at most 1000 stay. The newest row is
    // always kept.
    prune.run();
}

} // namespace dv::storage
