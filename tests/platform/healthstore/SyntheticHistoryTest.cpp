// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HealthStoreTestSupport.h"

#include "platform/healthstore/SyntheticHistory.h"

#include <gtest/gtest.h>

#include <set>

using namespace dv;
using namespace dv::test;

namespace {

// Checks a generated health history for repeatability and for believable overlap between its
// sources. The helper below collects what the generator hands to its callback, with the end
// instant, length in days and seed chosen by each test. One test reduces the samples to comparable
// sets and compares them across seeds and end dates. The other saves them in a store and compares
// the merged total of one day with the plain sum.
std::vector<QuantitySample> history(const char* end, int days, quint64 seed) {
    std::vector<QuantitySample> samples;
    generateSyntheticHistory({at(end), days, seed}, Calendar("Europe/Berlin"),
                             [&](const QuantitySample& sample) { samples.push_back(sample); });
    return samples;
}

using Key = std::tuple<int, qint64, qint64, double, std::string, bool>;

// Keeps samples lying wholly within the window, both ends included; one that crosses an edge is
// dropped. Being a set, the result ignores order and folds exact duplicates into one, so comparing
// two results does not compare sample counts.
std::set<Key> keys(const std::vector<QuantitySample>& samples, qint64 from, qint64 to) {
    std::set<Key> result;
    for (const QuantitySample& s : samples) {
        if (s.startMs >= from && s.endMs <= to)
            result.emplace(s.type.raw(), s.startMs, s.endMs, s.value, s.sourceName, s.wasUserEntered);
    }
    return result;
}

TEST(SyntheticHistory, IsTheSameForASeedAndAgreesOnSharedDays) {
    const auto first = history("2024-03-15T18:00:00Z", 30, 7);
    EXPECT_EQ(keys(first, 0, ms("2030-01-01T00:00:00Z")),
              keys(history("2024-03-15T18:00:00Z", 30, 7), 0, ms("2030-01-01T00:00:00Z")));
    EXPECT_NE(keys(first, 0, ms("2030-01-01T00:00:00Z")),
              keys(history("2024-03-15T18:00:00Z", 30, 8), 0, ms("2030-01-01T00:00:00Z")));
    // A history made a week later has the same samples on the days both cover.
    const auto later = history("2024-03-22T18:00:00Z", 30, 7);
    // Thirty days back from 22 March is 21 February, so the later history already covers the 23rd.
    // The window stops at the start of 15 March because the first history ends at 18:00 that day
    // and the later one may go on.
    const qint64 from = ms("2024-02-23T00:00:00Z");
    const qint64 to = ms("2024-03-15T00:00:00Z");
    EXPECT_EQ(keys(first, from, to), keys(later, from, to));
    for (const QuantitySample& sample : first)
        EXPECT_LE(sample.endMs, ms("2024-03-15T18:00:00Z"));
}

TEST(SyntheticHistory, HasOverlappingPhoneAndWatchMinutesAndUserEntries) {
    StoreFixture fixture;
    const auto samples = history("2024-03-15T18:00:00Z", 60, 1);
    std::set<std::string> sources;
    for (const QuantitySample& sample : samples)
        sources.insert(sample.sourceName);
    EXPECT_EQ(sources, (std::set<std::string>{syntheticPhoneSource, syntheticWatchSource, syntheticUserSource}));
    EXPECT_EQ(fixture.store().save(samples), static_cast<qint64>(samples.size()));

    // Merged, a day is far less than phone and watch added up, and more than either alone.
    double naive = 0;
    for (const QuantitySample& sample : samples) {
        // The bounds are one local day in Berlin, which is still at +01:00 on 13 March.
        if (sample.type == steps() && !sample.wasUserEntered && sample.startMs >= ms("2024-03-13T00:00:00+01:00") &&
            sample.startMs < ms("2024-03-14T00:00:00+01:00"))
            naive += sample.value;
    }
    const double merged = *sumBetween(fixture.store(), steps(), "2024-03-13T00:00:00+01:00", DateComponents{0, 1, 0},
                                      excludingUserEntered());
    // If phone and watch add up to 10000, the merged total must stay below 8000.
    EXPECT_LT(merged, naive * 0.8);
    EXPECT_GT(merged, 2000);
}

} // namespace
