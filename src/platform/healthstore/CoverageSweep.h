// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <functional>
#include <vector>

namespace dv {

// One sample as the merge sees it. A lower rank is a higher-priority source.
struct SweepSample {
    qint64 startMs = 0;
    qint64 endMs = 0;
    double value = 0;
    int rank = 0;
};

// Adds up samples of several sources without double counting, into bins of equal width.
//
// A sample's value is spread evenly over its duration. Where samples of different ranks overlap,
// only the best rank counts there; samples of the same rank all count. A zero-length sample
// counts whole in the bin holding its instant unless a better rank covers that instant. A bin is
// reported when any sample overlaps it (its sum may be 0); bins without samples are not.
//
// Samples arrive in order of start; only time within [rangeStart, rangeEnd) is counted. Memory
// holds the samples active at one instant, not the whole input.
class CoverageSweep {
public:
    using BinSink = std::function<void(qint64 bin, double sum)>;

    // Bin i covers [binOrigin + i * binWidth, binOrigin + (i + 1) * binWidth).
    CoverageSweep(qint64 rangeStart, qint64 rangeEnd, qint64 binOrigin, qint64 binWidth, BinSink sink);

    void add(const SweepSample& sample);
    // Counts what is still open and reports the last bin.
    void finish();

private:
    struct Active {
        SweepSample sample;
        quint64 id;
    };
    struct Credit {
        quint64 id;
        double value;
        qint64 durationMs;
        qint64 wonMs;
    };

    void countPendingPoints();
    void advanceTo(qint64 time);
    void countInterval(qint64 from, qint64 to);
    void credit(qint64 bin, const Active& winner, qint64 ms);
    void enterBin(qint64 bin);
    void flushBin();
    qint64 binOf(qint64 time) const;

    const qint64 rangeStart_;
    const qint64 rangeEnd_;
    const qint64 binOrigin_;
    const qint64 binWidth_;
    BinSink sink_;

    quint64 nextId_ = 0;
    qint64 now_;
    std::vector<Active> active_;
    std::vector<SweepSample> pendingPoints_;

    bool inBin_ = false;
    qint64 bin_ = 0;
    double binPointSum_ = 0;
    std::vector<Credit> binCredits_;
};

} // namespace dv
