// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/CoverageSweep.h"

#include <algorithm>
#include <limits>

namespace dv {

// Moves a clock forward over samples sorted by start and passes each bin's sum to the sink when
// the sweep leaves that bin. Adding a sample first credits the time up to its start to the
// best-ranked active samples, then files it as active or as a pending point. Credits are kept per
// sample for the current bin and become a sum only when the bin is flushed. The bin width must be
// positive, and finish must be called after the last sample, or the last bin is never reported.
CoverageSweep::CoverageSweep(qint64 rangeStart, qint64 rangeEnd, qint64 binOrigin, qint64 binWidth, BinSink sink)
    : rangeStart_(rangeStart), rangeEnd_(rangeEnd), binOrigin_(binOrigin), binWidth_(binWidth),
      sink_(std::move(sink)), now_(std::numeric_limits<qint64>::min()) {}

void CoverageSweep::add(const SweepSample& sample) {
    // Points are judged once every sample starting at their instant has arrived.
    if (!pendingPoints_.empty() && sample.startMs > pendingPoints_.front().startMs)
        countPendingPoints();
    // Must follow the judging of points, since it drops samples that ended before the new start
    // but may have covered those points.
    advanceTo(sample.startMs);
    if (sample.endMs <= sample.startMs) {
        pendingPoints_.push_back(sample);
        return;
    }
    // Checked after the clock has moved, so that a skipped sample still closes the time before it.
    if (sample.endMs <= rangeStart_ || sample.startMs >= rangeEnd_)
        return;
    active_.push_back({sample, nextId_++});
}

void CoverageSweep::finish() {
    countPendingPoints();
    advanceTo(rangeEnd_);
    flushBin();
}

void CoverageSweep::countPendingPoints() {
    if (pendingPoints_.empty())
        return;
    const qint64 instant = pendingPoints_.front().startMs;
    if (instant >= rangeStart_ && instant < rangeEnd_) {
        // Every active sample started at or before the instant and ends after it.
        int bestCovering = std::numeric_limits<int>::max();
        for (const Active& active : active_)
            bestCovering = std::min(bestCovering, active.sample.rank);
        for (const SweepSample& point : pendingPoints_) {
            // An equal rank counts too, and with nothing active the bound is the largest int, so
            // every point counts.
            if (point.rank <= bestCovering) {
                enterBin(binOf(instant));
                binPointSum_ += point.value;
            }
        }
    }
    pendingPoints_.clear();
}

// Goes from one sample end to the next, because the best rank can change at each. With value 100
// at rank 0 over 0 to 10 and value 40 at rank 1 over 0 to 20, advancing to 30 credits the first
// for 0 to 10 and the second for 10 to 20, in total 100 + 20.
void CoverageSweep::advanceTo(qint64 time) {
    while (!active_.empty()) {
        qint64 nextEnd = std::numeric_limits<qint64>::max();
        for (const Active& active : active_)
            nextEnd = std::min(nextEnd, active.sample.endMs);
        if (nextEnd > time)
            break;
        countInterval(now_, nextEnd);
        now_ = nextEnd;
        std::erase_if(active_, [this](const Active& active) { return active.sample.endMs <= now_; });
    }
    if (time > now_) {
        if (!active_.empty())
            countInterval(now_, time);
        now_ = time;
    }
}

void CoverageSweep::countInterval(qint64 from, qint64 to) {
    from = std::max(from, rangeStart_);
    to = std::min(to, rangeEnd_);
    if (from >= to)
        return;
    int best = std::numeric_limits<int>::max();
    for (const Active& active : active_)
        best = std::min(best, active.sample.rank);
    // Bins in time order, so that each bin is finished before the next one starts.
    for (qint64 at = from; at < to;) {
        const qint64 bin = binOf(at);
        const qint64 until = std::min(to, binOrigin_ + (bin + 1) * binWidth_);
        for (const Active& active : active_) {
            if (active.sample.rank == best)
                credit(bin, active, until - at);
        }
        at = until;
    }
}

void CoverageSweep::credit(qint64 bin, const Active& winner, qint64 ms) {
    enterBin(bin);
    for (Credit& credit : binCredits_) {
        if (credit.id == winner.id) {
            credit.wonMs += ms;
            return;
        }
    }
    // The duration is that of the whole sample, even where the range or a bin cuts it, so the
    // parts counted in different bins or ranges are shares of one value.
    binCredits_.push_back({winner.id, winner.sample.value, winner.sample.endMs - winner.sample.startMs, ms});
}

void CoverageSweep::enterBin(qint64 bin) {
    if (inBin_ && bin == bin_)
        return;
    flushBin();
    inBin_ = true;
    bin_ = bin;
}

void CoverageSweep::flushBin() {
    if (!inBin_)
        return;
    double sum = binPointSum_;
    for (const Credit& credit : binCredits_) {
        // A sample counted whole adds exactly its value, so whole-number counts stay whole.
        sum += credit.wonMs == credit.durationMs
                   ? credit.value
                   : credit.value * (static_cast<double>(credit.wonMs) / static_cast<double>(credit.durationMs));
    }
    sink_(bin_, sum);
    inBin_ = false;
    binPointSum_ = 0;
    binCredits_.clear();
}

// Rounds down, where C++ division rounds towards zero: with width 900, an offset of -1 gives 0
// with remainder -1 and is corrected to bin -1.
qint64 CoverageSweep::binOf(qint64 time) const {
    const qint64 offset = time - binOrigin_;
    qint64 bin = offset / binWidth_;
    if (offset % binWidth_ < 0)
        --bin;
    return bin;
}

} // namespace dv
