// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/HealthStorage.h"
#include "platform/healthstore/HealthTypes.h"
#include "platform/sqlite/Sqlite.h"

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dv {

// One write transaction of the health store. Samples added here are invisible to everyone else
// until commit; a writer destroyed without commit (an error, a cancelled or killed import) leaves
// the store exactly as it was. Adding a sample that is already stored (same type, times, value,
// source and user-entered mark) adds nothing, so importing a file twice is harmless.
//
// Obtained from SqliteHealthStore::beginWrite and used by one thread at a time; created and
// committed (or dropped) on the same thread, which holds the store's write lock meanwhile.
// Throws HealthStoreFailure.
class SampleWriter {
public:
    SampleWriter(sqlite::ConnectionPool& connections, std::mutex& writeMutex, qint64 insertedMs,
                 std::function<void()> committed);
    ~SampleWriter();
    SampleWriter(const SampleWriter&) = delete;
    SampleWriter& operator=(const SampleWriter&) = delete;

    // The longest a sample may last. The store keeps a total for every quarter hour a sample
    // touches, so one sample over centuries would cost millions of rows; real samples last
    // minutes, a daily summary one day.
    static constexpr qint64 maxDurationMs = 7 * 24 * 3600 * qint64(1000);
    // What is wrong with a sample from startMs to endMs ("ends before it starts", "lasts longer
    // than 7 days"), or nothing.
    static std::optional<QString> spanProblem(qint64 startMs, qint64 endMs);

    // Stores the sample unless the same one is stored. The value must be finite and not negative,
    // the span without a problem.
    void add(const QuantitySample& sample);
    // Stores a source's sample of one UTC quarter hour (the sample lies inside it) in place of the
    // samples of at most a quarter hour that the source had starting in that quarter before this
    // write: a newer export that completes the quarter replaces its earlier part, and the
    // per-minute samples of an earlier import of the same records go. The same sample stored
    // before stays and adds nothing.
    void addQuarterSample(const QuantitySample& sample);
    void commit();

    // Samples handed to add, those of them new to the store, and the samples stored before that
    // quarter samples took the place of (complete after commit).
    qint64 offeredCount() const { return offered_; }
    qint64 addedCount() const { return added_; }
    qint64 replacedCount() const { return replaced_; }

private:
    // Merged ranges of UTC day numbers touched by the write.
    class DaySet {
    public:
        void add(qint64 fromDay, qint64 toDay);
        const std::map<qint64, qint64>& ranges() const { return ranges_; }
        // The first day of the set; the set must not be empty.
        qint64 first() const { return ranges_.begin()->first; }
        bool empty() const { return ranges_.empty(); }
        // Removes the days before `day` and returns their ranges.
        std::vector<std::pair<qint64, qint64>> takeBefore(qint64 day);

    private:
        std::map<qint64, qint64> ranges_;
        qint64 lastFrom_ = 1;
        qint64 lastTo_ = 0;
    };
    struct SourceDelta {
        qint64 firstStartMs;
        qint64 lastEndMs;
        int tier;
    };
    // Samples are inserted many rows per statement; a row stays here until its batch is inserted.
    struct StagedRow {
        QuantityType type{QuantityType::Kind::stepCount};
        qint64 startMs = 0;
        qint64 endMs = 0;
        double value = 0;
        qint64 sourceId = 0;
        bool userEntered = false;
        bool replacesQuarter = false;
        std::string deviceModel;
    };
    // Where a source of one type had samples before this write, and the quarters of that span that
    // this write has replaced already, as bits in blocks of 4096 quarters.
    struct PriorSpan {
        qint64 firstQuarter = 0;
        qint64 lastQuarter = -1;
        std::unordered_map<qint64, std::bitset<4096>> replaced;
    };
    static constexpr int batchSize = 64;
    // A day is taken as left behind once the samples being stored start this many days after it
    // (sources are stored nearly in step); its totals are rebuilt while the write goes on, a few
    // weeks at a time. A later sample in such a day has it rebuilt again.
    static constexpr qint64 settleLagDays = 2;
    static constexpr qint64 settleSpanDays = 28;
    struct TypeChanges {
        storage::SourceRanking rankingBefore;
        // Days whose totals are still to be rebuilt, and those rebuilt during the write with
        // rankingUsed.
        DaySet days;
        DaySet settled;
        std::optional<storage::SourceRanking> rankingUsed;
        // False once the sources stored before changed places: the commit decides what to rebuild.
        bool settles = true;
        SamplePredicate::WrittenRange written;
        std::map<qint64, SourceDelta> sources;
    };

    qint64 sourceId(const std::string& name);
    void stage(const QuantitySample& sample, bool replacesQuarter);
    PriorSpan& priorSpanOf(QuantityType type, qint64 sourceId);
    // Removes the samples of at most a quarter hour that the row's source had starting in the row's
    // quarter before this write; true when there were any.
    bool replacePriorSamples(const StagedRow& row);
    void flush();
    void note(const StagedRow& row);
    TypeChanges& changesOf(QuantityType type);
    // Rebuilds the totals of the days that the batch just stored has left behind.
    void settleBehind();
    void settle(QuantityType type, TypeChanges& changes, qint64 beforeDay);
    // Records the extent and tier of the type's sources in this write (again: merging is idempotent).
    void mergeSources(QuantityType type, const TypeChanges& changes);
    // When `ranking` moves sources that earlier rebuilds of this write ranked, their days are due
    // again.
    static void dueAgainIfMoved(const storage::SourceRanking& ranking, TypeChanges& changes);
    void finishType(QuantityType type, TypeChanges& changes);
    template <typename F>
    auto guarded(F&& work) -> decltype(work());

    std::unique_lock<std::mutex> writeLock_;
    sqlite::ConnectionPool::Lease connection_;
    std::optional<sqlite::Transaction> transaction_;
    qint64 insertedMs_;
    std::function<void()> committed_;
    std::unordered_map<std::string, qint64> sourceIds_;
    std::map<QuantityType, TypeChanges> changes_;
    std::map<std::pair<QuantityType, qint64>, PriorSpan> priorSpans_;
    std::array<StagedRow, batchSize> staged_;
    int stagedCount_ = 0;
    qint64 offered_ = 0;
    qint64 added_ = 0;
    qint64 replaced_ = 0;
};

} // namespace dv
