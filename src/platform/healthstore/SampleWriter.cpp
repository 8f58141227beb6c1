// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/SampleWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dv {

namespace {

// Stores one row of a batch that is not full; a full batch goes through the multi-row text in
// flush(). OR IGNORE turns a uniqueness conflict into a skipped row instead of an error, so
// changes() afterwards tells whether the row was new. The parameters ?1 to ?8 must keep the order
// in which bindRow binds them.
constexpr char insertSample[] = R"(
INSERT OR IGNORE INTO samples(type, start_ms, end_ms, source_id, value, user_entered, device_model, inserted_ms)
VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8))";

// Widens what is known of a source for one type: the first start and the tier can only fall, the
// last end can only rise. Running it twice with the same values changes nothing, which
// mergeSources() relies on when it sends its accumulated deltas at each settling and again at
// commit.
constexpr char mergeTypeSource[] = R"(
INSERT INTO type_sources(type, source_id, first_start_ms, last_end_ms, tier)
VALUES(?1, ?2, ?3, ?4, ?5)
ON CONFLICT(type, source_id) DO UPDATE SET
    first_start_ms = MIN(first_start_ms, excluded.first_start_ms),
    last_end_ms = MAX(last_end_ms, excluded.last_end_ms),
    tier = MIN(tier, excluded.tier))";

HealthStoreFailure databaseFailure(const sqlite::Error& error) {
    return HealthStoreFailure({HealthError::Code::databaseError, error.message()});
}

// A free function so that the constructor can call it in its initializer list and still report a
// HealthStoreFailure.
sqlite::ConnectionPool::Lease acquire(sqlite::ConnectionPool& connections) {
    try {
        return connections.acquire();
    } catch (const sqlite::Error& error) {
        throw databaseFailure(error);
    }
}

} // namespace

// Adds the half-open range [fromDay, toDay) and keeps the stored ranges disjoint, with overlapping
// or touching ones joined. With 10 to 12 stored, adding 12 to 13 extends the previous range to 10
// to 13; adding 5 to 10 then absorbs that one from the left and leaves 5 to 13.
void SampleWriter::DaySet::add(qint64 fromDay, qint64 toDay) {
    // Days inside the range that was merged last need no map lookup, the case for samples that
    // follow each other within a day.
    if (fromDay >= lastFrom_ && toDay <= lastTo_)
        return;
    auto next = ranges_.upper_bound(fromDay);
    if (next != ranges_.begin()) {
        const auto previous = std::prev(next);
        if (previous->second >= fromDay) {
            fromDay = previous->first;
            toDay = std::max(toDay, previous->second);
            next = ranges_.erase(previous);
        }
    }
    while (next != ranges_.end() && next->first <= toDay) {
        toDay = std::max(toDay, next->second);
        next = ranges_.erase(next);
    }
    ranges_[fromDay] = toDay;
    lastFrom_ = fromDay;
    lastTo_ = toDay;
}

// Removes and returns the days before `day`, cutting a range that crosses it. From 3 to 5 and 8 to
// 12, takeBefore(10) returns 3 to 5 and 8 to 10 and keeps 10 to 12.
std::vector<std::pair<qint64, qint64>> SampleWriter::DaySet::takeBefore(qint64 day) {
    std::vector<std::pair<qint64, qint64>> taken;
    auto range = ranges_.begin();
    for (; range != ranges_.end() && range->first < day; range = ranges_.erase(range)) {
        taken.emplace_back(range->first, std::min(range->second, day));
        if (range->second > day) {
            ranges_[day] = range->second;
            range = ranges_.erase(range);
            break;
        }
    }
    // An empty last range switches off the shortcut in add(). With the old one, a later sample in
    // a day just taken would be dropped as already present and its totals would stay stale.
    lastFrom_ = 1;
    lastTo_ = 0;
    return taken;
}

// Takes the write mutex and opens the write transaction; both are held across all add() calls
// until commit() ends them. A database error here leaves as a HealthStoreFailure, and the members
// built so far are destroyed, which frees the mutex.
SampleWriter::SampleWriter(sqlite::ConnectionPool& connections, std::mutex& writeMutex, qint64 insertedMs,
                           std::function<void()> committed)
    : writeLock_(writeMutex), connection_(acquire(connections)), insertedMs_(insertedMs),
      committed_(std::move(committed)) {
    guarded([this] { transaction_.emplace(*connection_, sqlite::Transaction::Kind::write); });
}

SampleWriter::~SampleWriter() = default;

// Runs database work and turns an sqlite::Error into a HealthStoreFailure. A HealthStoreFailure
// thrown inside passes through unchanged.
template <typename F>
auto SampleWriter::guarded(F&& work) -> decltype(work()) {
    try {
        return work();
    } catch (const sqlite::Error& error) {
        throw databaseFailure(error);
    }
}

// Returns the rest of a sentence about the sample, or none when the span is acceptable; a
// zero-length span is. For a negative start the limit is added to the start, since the difference
// could overflow; for other starts the difference is taken, since the sum could.
std::optional<QString> SampleWriter::spanProblem(qint64 startMs, qint64 endMs) {
    if (endMs < startMs)
        return QStringLiteral("ends before it starts");
    // Written so that spans beyond the range of qint64 cannot overflow.
    if (startMs < 0 ? endMs > startMs + maxDurationMs : endMs - startMs > maxDurationMs)
        return QStringLiteral("lasts longer than %1 days").arg(maxDurationMs / (24 * 3600 * 1000));
    return std::nullopt;
}

void SampleWriter::add(const QuantitySample& sample) { stage(sample, false); }

// The end is exclusive, so it may equal the start of the next quarter hour. A start of 1,000,000
// ms lies in quarter 1, from 900,000 to 1,800,000: an end of 1,800,000 is accepted, 1,800,001 is
// refused.
void SampleWriter::addQuarterSample(const QuantitySample& sample) {
    const qint64 quarter = storage::floorDiv(sample.startMs, storage::quarterMs);
    if (sample.endMs > (quarter + 1) * storage::quarterMs)
        throw HealthStoreFailure({HealthError::Code::invalidArgument,
                                  QStringLiteral("a quarter-hour sample must lie inside one quarter hour")});
    stage(sample, true);
}

void SampleWriter::stage(const QuantitySample& sample, bool replacesQuarter) {
    // The finite check is needed beside the comparison because NaN < 0 is false.
    if (!std::isfinite(sample.value) || sample.value < 0)
        throw HealthStoreFailure({HealthError::Code::invalidArgument, QStringLiteral("a sample value must be a "
                                                                                     "number of at least 0")});
    if (const auto problem = spanProblem(sample.startMs, sample.endMs))
        throw HealthStoreFailure({HealthError::Code::invalidArgument, QStringLiteral("a sample ") + *problem});
    if (!transaction_)
        throw HealthStoreFailure({HealthError::Code::invalidArgument, QStringLiteral("the write is finished")});
    guarded([&] {
        // The staging slots are reused from batch to batch. flush() resets the count as soon as it
        // reaches batchSize, so the index stays in bounds.
        StagedRow& row = staged_[static_cast<std::size_t>(stagedCount_++)];
        row.type = sample.type;
        row.startMs = sample.startMs;
        row.endMs = sample.endMs;
        row.value = sample.value;
        row.sourceId = sourceId(sample.sourceName);
        row.userEntered = sample.wasUserEntered;
        row.replacesQuarter = replacesQuarter;
        row.deviceModel.assign(sample.deviceModel);
        ++offered_;
        if (stagedCount_ == batchSize)
            flush();
    });
}

// The quarters that a source's samples of the type spanned before this write, read once and then
// cached. The first call for a pair must come before mergeSources() upserts its row, or the span
// would include this write's own samples.
SampleWriter::PriorSpan& SampleWriter::priorSpanOf(QuantityType type, qint64 sourceId) {
    auto [prior, isNew] = priorSpans_.try_emplace({type, sourceId});
    if (isNew) {
        sqlite::Statement extent = connection_->prepare(
            "SELECT first_start_ms, last_end_ms FROM type_sources WHERE type = ?1 AND source_id = ?2");
        extent.bind(1, type.raw()).bind(2, sourceId);
        if (extent.step()) {
            prior->second.firstQuarter = storage::floorDiv(extent.int64(0), storage::quarterMs);
            prior->second.lastQuarter = storage::floorDiv(extent.int64(1), storage::quarterMs);
        }
    }
    return prior->second;
}

// Deletes what the source had stored in the row's quarter hour, once per quarter and write, and
// tells whether anything went. Quarters outside the prior span hold nothing to replace and cost no
// query.
bool SampleWriter::replacePriorSamples(const StagedRow& row) {
    PriorSpan& span = priorSpanOf(row.type, row.sourceId);
    const qint64 quarter = storage::floorDiv(row.startMs, storage::quarterMs);
    if (quarter < span.firstQuarter || quarter > span.lastQuarter)
        return false;
    // One bit per quarter, in blocks of 4096. Quarter 10000 is bit 1808 of block 2; floor division
    // puts quarter -1 at bit 4095 of block -1, so the bit index is not negative before the epoch
    // either.
    auto& bits = span.replaced[storage::floorDiv(quarter, 4096)];
    const auto bit = static_cast<std::size_t>(quarter - storage::floorDiv(quarter, 4096) * 4096);
    // A second sample of the quarter in this write (records out of order) joins the first.
    if (bits.test(bit))
        return false;
    bits.set(bit);
    // Samples longer than a quarter hour stay, as do those with the other user-entered flag. An
    // identical sample is spared too, so that storing the same data again removes nothing and
    // triggers no rebuild.
    sqlite::Statement remove = connection_->prepare(R"(
DELETE FROM samples WHERE type = ?1 AND start_ms >= ?2 AND start_ms < ?2 + ?3 AND end_ms <= start_ms + ?3
  AND source_id = ?4 AND user_entered = ?5 AND NOT (start_ms = ?6 AND end_ms = ?7 AND value = ?8))");
    remove.bind(1, row.type.raw())
        .bind(2, quarter * storage::quarterMs)
        .bind(3, storage::quarterMs)
        .bind(4, row.sourceId)
        .bind(5, row.userEntered ? 1 : 0)
        .bind(6, row.startMs)
        .bind(7, row.endMs)
        .bind(8, row.value);
    remove.run();
    const qint64 removed = connection_->changes();
    replaced_ += removed;
    if (removed > 0) {
        // A removed sample may have run into the next quarter, and that into the next day.
        const qint64 lastInstant = (quarter + 2) * storage::quarterMs - 1;
        // Quarter 95 is the last of day 0. A sample removed from it can reach into quarter 96, so
        // the last instant is 87,299,999 ms, in day 1, and days 0 and 1 are both marked.
        changesOf(row.type).days.add(storage::floorDiv(quarter * storage::quarterMs, storage::dayMs),
                                     storage::floorDiv(lastInstant, storage::dayMs) + 1);
    }
    return removed > 0;
}

// Writes the staged rows, then records their days and sources for the totals. With nothing staged,
// as when commit() follows a full batch, it does nothing.
void SampleWriter::flush() {
    static const std::string batchInsert = sqlite::multiRowInsert(
        "INSERT OR IGNORE INTO samples(type, start_ms, end_ms, source_id, value, user_entered, device_model, "
        "inserted_ms) VALUES",
        8, batchSize);
    // What a quarter sample replaces goes first, so that its days are rebuilt even when the
    // sample itself was stored before.
    bool replacedAny = false;
    for (int row = 0; row < stagedCount_; ++row) {
        const StagedRow& staged = staged_[static_cast<std::size_t>(row)];
        if (staged.replacesQuarter && replacePriorSamples(staged))
            replacedAny = true;
    }
    qint64 inserted = 0;
    const auto bindRow = [this](sqlite::Statement& statement, const StagedRow& row, int first) {
        statement.bind(first, row.type.raw())
            .bind(first + 1, row.startMs)
            .bind(first + 2, row.endMs)
            .bind(first + 3, row.sourceId)
            .bind(first + 4, row.value)
            .bind(first + 5, row.userEntered ? 1 : 0)
            .bind(first + 6, std::string_view(row.deviceModel))
            .bind(first + 7, insertedMs_);
    };
    if (stagedCount_ == batchSize) {
        sqlite::Statement statement = connection_->prepare(batchInsert.c_str());
        // Each row takes eight parameters counted from 1, so row 2 binds 17 to 24.
        for (int row = 0; row < batchSize; ++row)
            bindRow(statement, staged_[static_cast<std::size_t>(row)], row * 8 + 1);
        statement.run();
        // changes() refers to the latest statement, so it is read before anything else runs on the
        // connection.
        inserted = connection_->changes();
    } else {
        for (int row = 0; row < stagedCount_; ++row) {
            sqlite::Statement statement = connection_->prepare(insertSample);
            bindRow(statement, staged_[static_cast<std::size_t>(row)], 1);
            statement.run();
            inserted += connection_->changes();
        }
    }
    // Which rows of a batch were new is not known, only how many: the totals of every day the
    // batch touches are rebuilt. A batch that was stored before changes nothing.
    if (inserted > 0 || replacedAny) {
        for (int row = 0; row < stagedCount_; ++row)
            note(staged_[static_cast<std::size_t>(row)]);
        settleBehind();
    }
    added_ += inserted;
    stagedCount_ = 0;
}

// Rebuilds days the write has moved well past, so that they do not all wait for commit(). This
// rests on no ordering promise: a late sample for a settled day marks it again through note().
void SampleWriter::settleBehind() {
    // The earliest start of each type in the batch: sources lag each other a little.
    std::map<QuantityType, qint64> frontiers;
    for (int row = 0; row < stagedCount_; ++row) {
        const StagedRow& staged = staged_[static_cast<std::size_t>(row)];
        const auto [frontier, isNew] = frontiers.try_emplace(staged.type, staged.startMs);
        frontier->second = std::min(frontier->second, staged.startMs);
    }
    for (const auto& [type, frontierMs] : frontiers) {
        TypeChanges& changes = changesOf(type);
        const qint64 beforeDay = storage::floorDiv(frontierMs, storage::dayMs) - settleLagDays;
        // Waits until the oldest pending day is at least settleSpanDays behind the cut, so that
        // rebuilds come in larger runs instead of after each batch.
        if (changes.settles && !changes.days.empty() && changes.days.first() + settleSpanDays <= beforeDay)
            settle(type, changes, beforeDay);
    }
}

// The sources are merged first because the ranking is loaded from the database and must see this
// write's samples.
void SampleWriter::settle(QuantityType type, TypeChanges& changes, qint64 beforeDay) {
    mergeSources(type, changes);
    auto ranking = storage::SourceRanking::load(*connection_, type);
    // Once sources from before the write have changed places, partial rebuilds would be wasted.
    // The days stay pending, and finishType() compares the order again at commit.
    if (!ranking.keepsOrderOf(changes.rankingBefore)) {
        changes.settles = false;
        return;
    }
    // Must come before takeBefore(), so that settled days that became due again are part of this
    // round.
    dueAgainIfMoved(ranking, changes);
    for (const auto& [fromDay, toDay] : changes.days.takeBefore(beforeDay)) {
        storage::rebuildTotals(*connection_, type, ranking, fromDay, toDay);
        changes.settled.add(fromDay, toDay);
    }
    changes.rankingUsed = std::move(ranking);
}

void SampleWriter::mergeSources(QuantityType type, const TypeChanges& changes) {
    for (const auto& [source, delta] : changes.sources) {
        // Where the source had samples before this write is read before this write's extent joins it.
        priorSpanOf(type, source);
        sqlite::Statement statement = connection_->prepare(mergeTypeSource);
        statement.bind(1, type.raw())
            .bind(2, source)
            .bind(3, delta.firstStartMs)
            .bind(4, delta.lastEndMs)
            .bind(5, delta.tier);
        statement.run();
    }
}

// Sources new in this write can swap places while the older ones keep their order. If days were
// settled with the order A, B, C and an earlier sample now gives A, C, B, their overlaps were
// merged with the wrong priority, so all settled days become pending again.
void SampleWriter::dueAgainIfMoved(const storage::SourceRanking& ranking, TypeChanges& changes) {
    if (!changes.rankingUsed || ranking.keepsOrderOf(*changes.rankingUsed))
        return;
    for (const auto& [fromDay, toDay] : changes.settled.ranges())
        changes.days.add(fromDay, toDay);
    changes.settled = {};
}

// Runs for each row of a batch that changed something, including rows that were skipped as
// duplicates, so the recorded range may be wider than what was really new.
void SampleWriter::note(const StagedRow& row) {
    TypeChanges& changes = changesOf(row.type);
    // The end is exclusive: a sample ending at midnight, 86,400,000 ms, has its last instant in
    // day 0 and leaves day 1 alone. The maximum keeps a zero-length sample at that midnight in day
    // 1, where end - 1 alone would give an empty range of days.
    const qint64 lastInstant = std::max(row.endMs - 1, row.startMs);
    changes.days.add(storage::floorDiv(row.startMs, storage::dayMs), storage::floorDiv(lastInstant, storage::dayMs) + 1);
    SamplePredicate::WrittenRange& written = changes.written;
    written.minStartMs = std::min(written.minStartMs, row.startMs);
    written.maxEndMs = std::max(written.maxEndMs, row.endMs);
    (row.userEntered ? written.hasUserEntered : written.hasOthers) = true;
    // A sample stored before has the same times and tier as this row, so it cannot move the
    // source's first sample or tier the wrong way.
    const int tier = static_cast<int>(tierOfSample(row.deviceModel, row.userEntered));
    auto [delta, isNew] = changes.sources.try_emplace(row.sourceId, SourceDelta{row.startMs, row.endMs, tier});
    if (!isNew) {
        delta->second.firstStartMs = std::min(delta->second.firstStartMs, row.startMs);
        delta->second.lastEndMs = std::max(delta->second.lastEndMs, row.endMs);
        delta->second.tier = std::min(delta->second.tier, tier);
    }
}

// Stores the remaining rows, the totals and the change records, then commits them as one
// transaction. Afterwards transaction_ is empty, which makes further add() and commit() calls
// throw.
void SampleWriter::commit() {
    if (!transaction_)
        throw HealthStoreFailure({HealthError::Code::invalidArgument, QStringLiteral("the write is finished")});
    guarded([this] {
        flush();
        for (auto& [type, changes] : changes_)
            finishType(type, changes);
        transaction_->commit();
    });
    transaction_.reset();
    // Released before the callback, which could otherwise not start another write without blocking
    // on this mutex. The callback is skipped when changes_ is empty, as after storing only samples
    // that were there before.
    writeLock_.unlock();
    if (!changes_.empty() && committed_)
        committed_();
}

// The cache is keyed by the name as given, the table by its normalized key. Two spellings of one
// source thus get two cache entries with the same id, and the spelling stored first stays as the
// displayed name.
qint64 SampleWriter::sourceId(const std::string& name) {
    if (const auto found = sourceIds_.find(name); found != sourceIds_.end())
        return found->second;
    const QString displayName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QString key = storage::sourceNameKey(displayName);
    qint64 id = 0;
    sqlite::Statement select = connection_->prepare("SELECT id FROM sources WHERE name_key = ?1");
    select.bind(1, key);
    if (select.step()) {
        id = select.int64(0);
    } else {
        sqlite::Statement insert =
            connection_->prepare("INSERT INTO sources(name, name_key) VALUES(?1, ?2) RETURNING id");
        insert.bind(1, displayName).bind(2, key);
        insert.step();
        id = insert.int64(0);
    }
    sourceIds_.emplace(name, id);
    return id;
}

// The first call for a type records the source order from before the write, so it must come before
// mergeSources() touches that type. The extreme start values let the first noted row set both
// bounds.
SampleWriter::TypeChanges& SampleWriter::changesOf(QuantityType type) {
    auto found = changes_.find(type);
    if (found == changes_.end()) {
        TypeChanges changes;
        changes.rankingBefore = storage::SourceRanking::load(*connection_, type);
        changes.written.minStartMs = std::numeric_limits<qint64>::max();
        changes.written.maxEndMs = std::numeric_limits<qint64>::min();
        found = changes_.emplace(type, std::move(changes)).first;
    }
    return found->second;
}

// Brings the type's totals up to date at commit: the pending days when the earlier sources kept
// their order, otherwise everything, which also covers the pending days.
void SampleWriter::finishType(QuantityType type, TypeChanges& changes) {
    mergeSources(type, changes);
    const auto ranking = storage::SourceRanking::load(*connection_, type);
    if (ranking.keepsOrderOf(changes.rankingBefore)) {
        dueAgainIfMoved(ranking, changes);
        for (const auto& [fromDay, toDay] : changes.days.ranges())
            storage::rebuildTotals(*connection_, type, ranking, fromDay, toDay);
    } else {
        // Sources changed places (an earlier first sample, a new tier): every overlap may count
        // differently now.
        storage::rebuildAllTotals(*connection_, type, ranking);
    }
    storage::recordChange(*connection_, type, changes.written);
}

} // namespace dv
