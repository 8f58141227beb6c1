// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The merged cumulative sum of a statistics-collection query: which sample counts where.
#include "HealthStoreTestSupport.h"

#include "platform/calendar/Calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

using namespace dv;
using namespace dv::test;

namespace {

using Statistics = StoreTest;

// The phone's last five of ten minutes lie outside the watch, so 500 * 5 / 10 = 250 joins the
// watch's 600 and gives 850.
TEST_F(Statistics, WatchAndPhoneOverlappingCountTheWatchThereAndThePhoneOutside) {
    store.save({sample(steps(), "2024-03-14T10:00:00Z", "2024-03-14T10:10:00Z", 600, "Watch", "Watch"),
                sample(steps(), "2024-03-14T10:05:00Z", "2024-03-14T10:15:00Z", 500, "Phone", "iPhone")});
    // The watch counts whole; of the phone only 10:10–10:15 (half its duration).
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T10:00:00Z", oneHour), 850);

    // With the phone first the roles swap: its 500 counts whole and the watch keeps only
    // 10:00–10:05, which is 300 of its 600, so 800.
    store.setSourcePriority(steps(), {"Phone"});
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T10:00:00Z", oneHour), 800);
    // An empty list drops the custom order and brings the default one back, so the first total
    // must return exactly.
    store.setSourcePriority(steps(), {});
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T10:00:00Z", oneHour), 850);
}

// The dates are picked to work against the tiers: the user entry is the newest sample and the
// watch is newer than the phone, yet both rank ahead. Only the two apps share a tier, and there
// the earlier first sample decides.
TEST_F(Statistics, DefaultOrderIsUserEnteredThenWatchThenPhoneThenOthersThenEarliestFirst) {
    store.save({
        sample(steps(), "2024-03-01T08:00:00Z", "2024-03-01T08:01:00Z", 1, "Later app"),
        sample(steps(), "2024-02-01T08:00:00Z", "2024-02-01T08:01:00Z", 1, "Earlier app"),
        sample(steps(), "2024-03-01T08:00:00Z", "2024-03-01T08:01:00Z", 1, "Phone", "iPhone"),
        sample(steps(), "2024-03-02T08:00:00Z", "2024-03-02T08:01:00Z", 1, "Watch", "Watch"),
        sample(steps(), "2024-03-03T08:00:00Z", "2024-03-03T08:00:00Z", 1, "Health", "", true),
    });
    std::vector<QString> names;
    for (const SourceSummary& source : store.sources(steps()))
        names.push_back(source.name);
    EXPECT_EQ(names, (std::vector<QString>{"Health", "Watch", "Phone", "Earlier app", "Later app"}));
    EXPECT_EQ(store.sources(steps()).front().tier, SourceTier::userEntered);
}

// Overlap is resolved between sources, not inside one. Both watch samples count whole although
// they share 10:05–10:10, so the hour holds 100 + 100.
TEST_F(Statistics, SamplesOfOneSourceThatOverlapAllCount) {
    store.save({sample(steps(), "2024-03-14T10:00:00Z", "2024-03-14T10:10:00Z", 100, "Watch", "Watch"),
                sample(steps(), "2024-03-14T10:05:00Z", "2024-03-14T10:15:00Z", 100, "Watch", "Watch")});
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T10:00:00Z", oneHour), 200);
}

// At +01:00 the sample has ten minutes before midnight and twenty after it, so its 90 splits into
// 30 and 60.
TEST_F(Statistics, ASampleAcrossMidnightIsSplitInProportionToTime) {
    Calendar::setCurrentZone("Europe/Berlin");
    // 23:50–00:10 Berlin time: a third before midnight, two thirds after.
    store.save({sample(steps(), "2024-03-14T22:50:00Z", "2024-03-14T23:20:00Z", 90, "Phone", "iPhone")});
    // The range runs from noon to noon, but the buckets are whole days aligned to the anchor. The
    // first therefore starts at midnight, before the range does, and its sum is not cut to the
    // range.
    const auto result = runStatistics(store, steps(), std::nullopt, at("2024-03-14T00:00:00+01:00"), oneDay,
                                      at("2024-03-14T12:00:00+01:00"), at("2024-03-15T12:00:00+01:00"));
    ASSERT_FALSE(result.error);
    ASSERT_EQ(result.buckets.size(), 2u);
    EXPECT_EQ(result.buckets[0].start, at("2024-03-14T00:00:00+01:00"));
    EXPECT_DOUBLE_EQ(*result.buckets[0].sum, 30);
    EXPECT_DOUBLE_EQ(*result.buckets[1].sum, 60);
}

// A zero-length sample has no duration to share out, so it counts whole or not at all. What
// decides is whether a source ranked above it has a sample running at that instant.
TEST_F(Statistics, AZeroLengthUserEntryCountsUnlessAHigherSourceCoversItsInstant) {
    store.save({
        sample(steps(), "2024-03-14T10:00:00Z", "2024-03-14T11:00:00Z", 3600, "Watch", "Watch"),
        sample(steps(), "2024-03-14T10:30:00Z", "2024-03-14T10:30:00Z", 1000, "Health", "", true),
        sample(steps(), "2024-03-14T12:00:00Z", "2024-03-14T12:00:00Z", 500, "Health", "", true),
    });
    // By default what the user typed in ranks first, so it counts on top of the watch.
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T10:00:00Z", oneHour), 4600);

    // The order changes after the samples were saved, so the sums that follow must reflect the new
    // ranking without the samples being written again. The 1000 at 10:30 now falls under the watch
    // and drops out of 4600.
    store.setSourcePriority(steps(), {"Watch", "Health"});
    // Inside the watch's coverage the entry now yields; outside it still counts whole.
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T10:00:00Z", oneHour), 3600);
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T12:00:00Z", oneHour), 500);
    // An instant at the very end of a sample is not covered by it.
    store.save({sample(steps(), "2024-03-14T11:00:00Z", "2024-03-14T11:00:00Z", 7, "Health", "", true)});
    // Buckets are half-open as well: the 500 entered at 12:00 sits on the end of this one and
    // stays out, which leaves 7.
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T11:00:00Z", oneHour), 7);
}

// The predicate has to filter before the merge. If it ran afterwards, the user entry would already
// have displaced the phone for the hour and nothing would be left, where 1000 is expected.
TEST_F(Statistics, ExcludingUserEnteredSamplesLetsTheNextSourceCountWhereTheyWere) {
    store.save({
        sample(steps(), "2024-03-14T14:00:00Z", "2024-03-14T15:00:00Z", 2000, "Health", "", true),
        sample(steps(), "2024-03-14T14:00:00Z", "2024-03-14T15:00:00Z", 1000, "Phone", "iPhone"),
        sample(steps(), "2024-03-14T16:00:00Z", "2024-03-14T16:00:00Z", 300, "Health", "", true),
    });
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T14:00:00Z", oneHour), 2000);
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T14:00:00Z", oneHour, excludingUserEntered()), 1000);
    // Only user-entered samples there: the bucket has no sum at all, not 0.
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T16:00:00Z", oneHour), 300);
    // The result is an empty optional, so it is tested as such here. Dereferencing it, as the
    // other lines do, would be undefined behaviour.
    EXPECT_FALSE(sumBetween(store, steps(), "2024-03-14T16:00:00Z", oneHour, excludingUserEntered()));
    // The predicate that keeps only user entries.
    EXPECT_DOUBLE_EQ(*sumBetween(store, steps(), "2024-03-14T00:00:00Z", oneDay,
                                 SamplePredicate::forMetadata(HKMetadataKeyWasUserEntered, true)),
                     2300);
}

// An absent sum and a sum of 0 are different results. A merge that took a total of zero as a sign
// of no data would fail on the middle bucket.
TEST_F(Statistics, ABucketWithoutSamplesHasNoSumAndAZeroSampleGivesZero) {
    store.save({sample(energy(), "2024-03-14T09:00:00Z", "2024-03-14T09:30:00Z", 0, "Watch", "Watch")});
    const auto result = runStatistics(store, energy(), std::nullopt, at("2024-03-14T00:00:00Z"), oneHour,
                                      at("2024-03-14T08:00:00Z"), at("2024-03-14T10:00:00Z"));
    // The end of the range, 10:00, is itself the start of a bucket, and that bucket is included:
    // 08:00, 09:00 and 10:00 make three.
    ASSERT_EQ(result.buckets.size(), 3u);
    EXPECT_FALSE(result.buckets[0].sum);
    ASSERT_TRUE(result.buckets[1].sum);
    EXPECT_EQ(*result.buckets[1].sum, 0);
    EXPECT_FALSE(result.buckets[2].sum);
    EXPECT_FALSE(result.handlerOnCallersThread);
}

// A day bucket runs from local midnight to local midnight, so its length varies. With one step per
// hour, the sum of a bucket is also its length in hours: 23 when the clocks go forward, 25 when
// they go back.
TEST_F(Statistics, DayBucketsFollowDaylightSavingInTheUsersZone) {
    Calendar::setCurrentZone("Europe/Berlin");
    // One step every hour from 29 March to 29 October.
    std::vector<QuantitySample> hourly;
    for (qint64 t = ms("2024-03-29T00:00:00Z"); t < ms("2024-10-29T00:00:00Z"); t += 3600 * 1000) {
        QuantitySample step = sample(steps(), "2024-03-29T00:00:00Z", "2024-03-29T00:00:00Z", 1, "Watch", "Watch");
        // Start and end are the same instant, so each step lands in exactly one bucket and is
        // never split. The dates passed to the helper are placeholders that this line replaces.
        step.startMs = step.endMs = t;
        hourly.push_back(step);
    }
    store.save(hourly);
    const auto spring = runStatistics(store, steps(), std::nullopt, at("2024-03-30T00:00:00+01:00"), oneDay,
                                      at("2024-03-30T12:00:00+01:00"), at("2024-04-01T12:00:00+02:00"));
    ASSERT_EQ(spring.buckets.size(), 3u);
    // The second day still starts at +01:00, because the clocks change later that night. The third
    // starts at +02:00, only 23 hours afterwards.
    EXPECT_EQ(spring.buckets[1].start, at("2024-03-31T00:00:00+01:00"));
    EXPECT_EQ(spring.buckets[2].start, at("2024-04-01T00:00:00+02:00"));
    EXPECT_DOUBLE_EQ(*spring.buckets[0].sum, 24);
    EXPECT_DOUBLE_EQ(*spring.buckets[1].sum, 23);
    EXPECT_DOUBLE_EQ(*spring.buckets[2].sum, 24);

    // The anchor lies in March, before the spring change, while the bucket is in October. Adding
    // spans of 24 hours to the anchor would put its start at 01:00 summer time instead of
    // midnight.
    const auto autumn = runStatistics(store, steps(), std::nullopt, at("2024-03-30T00:00:00+01:00"), oneDay,
                                      at("2024-10-27T12:00:00+01:00"), at("2024-10-27T12:00:00+01:00"));
    ASSERT_EQ(autumn.buckets.size(), 1u);
    EXPECT_EQ(autumn.buckets[0].start, at("2024-10-27T00:00:00+02:00"));
    EXPECT_DOUBLE_EQ(*autumn.buckets[0].sum, 25);
}

// Each start is counted from the anchor, not from the bucket before it. Stepping on from 29
// February would give 29 March, whereas the expected start is 31 March. No samples are saved, so
// this also shows that empty buckets are still returned.
TEST_F(Statistics, MonthBucketsKeepTheAnchorDayClampedToShortMonths) {
    const auto result = runStatistics(store, steps(), std::nullopt, at("2024-01-31T00:00:00Z"), oneMonth,
                                      at("2024-01-31T00:00:00Z"), at("2024-05-01T00:00:00Z"));
    std::vector<QDateTime> starts;
    for (const Bucket& bucket : result.buckets)
        starts.push_back(bucket.start);
    EXPECT_EQ(starts, (std::vector<QDateTime>{at("2024-01-31T00:00:00Z"), at("2024-02-29T00:00:00Z"),
                                              at("2024-03-31T00:00:00Z"), at("2024-04-30T00:00:00Z")}));
}

// The two states must stay distinct for the caller: undecided access gives an error, while denied
// access gives a normal result whose bucket has no sum, although a sample is stored for that day.
TEST_F(Statistics, UndecidedAccessIsAnErrorAndDeniedAccessReadsAsNoSamples) {
    store.save({sample(steps(), "2024-03-14T10:00:00Z", "2024-03-14T10:10:00Z", 600, "Watch", "Watch")});
    store.setAuthorizationStatus(steps(), HKAuthorizationStatus::notDetermined);
    const auto undecided = runStatistics(store, steps(), std::nullopt, at("2024-03-14T00:00:00Z"), oneDay,
                                         at("2024-03-14T00:00:00Z"), at("2024-03-14T00:00:00Z"));
    ASSERT_TRUE(undecided.error);
    EXPECT_EQ(undecided.error->code, HealthError::Code::authorizationNotDetermined);

    store.setAuthorizationStatus(steps(), HKAuthorizationStatus::sharingDenied);
    const auto denied = runStatistics(store, steps(), std::nullopt, at("2024-03-14T00:00:00Z"), oneDay,
                                      at("2024-03-14T00:00:00Z"), at("2024-03-14T00:00:00Z"));
    EXPECT_FALSE(denied.error);
    ASSERT_EQ(denied.buckets.size(), 1u);
    EXPECT_FALSE(denied.buckets[0].sum);
}

// The merge rule written out naively, instant by instant, to check the store's stored totals.
std::optional<double> referenceSum(const std::vector<QuantitySample>& samples, const std::vector<QString>& order,
                                   bool withoutUserEntered, qint64 from, qint64 to) {
    // The rank is the position in the order, so a smaller number wins. A name that is not in the
    // list gets the list's size and comes last.
    const auto rank = [&](const QuantitySample& s) {
        return std::find(order.begin(), order.end(), QString::fromStdString(s.sourceName)) - order.begin();
    };
    // These are pointers into the caller's vector, which stays unchanged for the whole call.
    // Leaving out user entries at this point keeps them from covering other sources further down.
    std::vector<const QuantitySample*> kept;
    for (const QuantitySample& s : samples) {
        if (!(withoutUserEntered && s.wasUserEntered))
            kept.push_back(&s);
    }
    // Each start and end becomes a cut, so no sample begins or ends between two neighbouring cuts
    // and the set of samples covering a slice is constant. Clamping needs from <= to, and it moves
    // outside times onto the edges, where they only add duplicates.
    std::vector<qint64> cuts{from, to};
    for (const auto* s : kept) {
        cuts.push_back(std::clamp(s->startMs, from, to));
        cuts.push_back(std::clamp(s->endMs, from, to));
    }
    std::sort(cuts.begin(), cuts.end());
    bool present = false;
    double sum = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const qint64 a = cuts[i];
        const qint64 b = cuts[i + 1];
        if (a == b)
            continue;
        // If no sample covers the slice, this stays at the maximum. No rank equals that, so the
        // next loop adds nothing and the slice does not count as present.
        long best = std::numeric_limits<long>::max();
        for (const auto* s : kept) {
            if (s->startMs <= a && s->endMs >= b && s->endMs > s->startMs)
                best = std::min(best, static_cast<long>(rank(*s)));
        }
        // Every sample with the best rank is added, not just the first one found. This is what
        // lets overlapping samples of one source all count.
        for (const auto* s : kept) {
            if (s->startMs <= a && s->endMs >= b && s->endMs > s->startMs && rank(*s) == best) {
                present = true;
                // The share is taken of the sample's full duration, including what lies outside
                // the range. For 500 over ten minutes, a slice of five adds 250, and neighbouring
                // buckets together get the whole value.
                sum += s->value * static_cast<double>(b - a) / static_cast<double>(s->endMs - s->startMs);
            }
        }
    }
    // Zero-length samples fit no slice, so they are handled apart. One at from belongs to the
    // range and one at to belongs to the next, which keeps it from counting twice.
    for (const auto* s : kept) {
        if (s->startMs != s->endMs || s->startMs < from || s->startMs >= to)
            continue;
        present = true;
        bool covered = false;
        // Covering needs a strictly better rank and an end after the instant. A sample of the same
        // source therefore never hides an entry, and neither does another zero-length one.
        for (const auto* other : kept) {
            if (other->startMs <= s->startMs && other->endMs > s->startMs && rank(*other) < rank(*s))
                covered = true;
        }
        if (!covered)
            sum += s->value;
    }
    // The flag is kept apart from the sum so that samples worth 0 give 0, while a range without
    // samples gives no value.
    return present ? std::optional(sum) : std::nullopt;
}

struct RandomCase {
    const char* zone;
    const char* anchor;
    DateComponents interval;
};

// These tests do not use the StoreTest fixture. The current zone is set through a static call and
// outlives a test, so it is put back for those that run later in the same process.
class MergedTotals : public ::testing::TestWithParam<RandomCase> {
protected:
    void TearDown() override { Calendar::setCurrentZone("UTC"); }
};

// The samples arrive in four transactions and the source order changes before the last, so totals
// stored under the old order must be brought in line with the new one.
TEST_P(MergedTotals, MatchTheRuleForRandomSamplesWrittenInSeveralTransactions) {
    const RandomCase& param = GetParam();
    Calendar::setCurrentZone(param.zone);
    StoreFixture fixture;
    // The fixed seed gives every parameter the same samples, so cases differ only in zone, anchor
    // and interval, and a failure comes back on the next run.
    std::mt19937_64 random(20240315);
    // The range excludes high: uniform(0, 4) gives 0 to 3, which are the indexes of the arrays
    // below. It needs high > low, as equal bounds would divide by zero.
    const auto uniform = [&](qint64 low, qint64 high) {
        return low + static_cast<qint64>(random() % static_cast<quint64>(high - low));
    };
    const char* names[] = {"Watch", "Phone", "Other app", "Health"};
    const char* models[] = {"Watch", "iPhone", "", ""};
    const qint64 start = ms("2024-03-25T00:00:00Z");
    std::vector<QuantitySample> all;
    for (int batch = 0; batch < 4; ++batch) {
        std::vector<QuantitySample> samples;
        for (int i = 0; i < 150; ++i) {
            const int source = static_cast<int>(uniform(0, 4));
            QuantitySample s = sample(steps(), "2024-03-25T00:00:00Z", "2024-03-25T00:00:00Z", 0, names[source],
                                      models[source], source == 3);
            s.startMs = start + uniform(0, 9 * 24) * 3600 * 1000 + uniform(0, 3600) * 1000;
            // About half of the "Health" entries have zero length, which mixes both kinds of user
            // entry. All other lengths are 1 to 7199 seconds, so samples often cross hours and
            // some cross midnight.
            const qint64 length = source == 3 && uniform(0, 2) == 0 ? 0 : uniform(1, 7200) * 1000;
            s.endMs = s.startMs + length;
            s.value = static_cast<double>(uniform(0, 500));
            samples.push_back(s);
        }
        if (batch == 3) {
            // A sample longer than a day.
            samples.push_back(sample(steps(), "2024-03-26T06:00:00Z", "2024-03-28T18:00:00Z", 5000, "Other app"));
        }
        fixture.store().save(samples);
        all.insert(all.end(), samples.begin(), samples.end());
        if (batch == 2)
            fixture.store().setSourcePriority(steps(), {"Phone", "Other app"});
    }
    std::vector<QString> order;
    // The order comes from the store itself, so this test checks how sources are merged, not how
    // they are ranked. It is read after the last save because new samples can change it.
    for (const SourceSummary& source : fixture.store().sources(steps()))
        order.push_back(source.name);

    for (const bool withoutUserEntered : {false, true}) {
        const auto predicate = withoutUserEntered ? std::optional(excludingUserEntered()) : std::nullopt;
        const auto result = runStatistics(fixture.store(), steps(), predicate, at(param.anchor), param.interval,
                                          at("2024-03-24T00:00:00Z"), at("2024-04-04T00:00:00Z"));
        ASSERT_FALSE(result.error);
        ASSERT_GT(result.buckets.size(), 1u);
        // A bucket carries its start but its end is taken from the next one, so the last bucket
        // serves only as an edge. That way days of 23 hours need no special handling here.
        for (std::size_t i = 0; i + 1 < result.buckets.size(); ++i) {
            const auto expected =
                referenceSum(all, order, withoutUserEntered, toMsecs(result.buckets[i].start),
                             toMsecs(result.buckets[i + 1].start));
            SCOPED_TRACE(result.buckets[i].start.toString(Qt::ISODate).toStdString());
            ASSERT_EQ(result.buckets[i].sum.has_value(), expected.has_value());
            if (expected) {
                // The reference adds its slices in another order than the store may, so the last
                // digits can differ. The tolerance grows with the sum but never drops below 1e-6,
                // because a sum can be 0.
                EXPECT_NEAR(*result.buckets[i].sum, *expected, 1e-6 * std::max(1.0, *expected));
            }
        }
    }
}

// Berlin changes to summer time on 31 March 2024, inside the queried range. Kolkata is at +05:30,
// so its midnights fall on a UTC half hour.
INSTANTIATE_TEST_SUITE_P(
    ZonesAndIntervals, MergedTotals,
    ::testing::Values(RandomCase{"UTC", "2024-03-15T00:00:00Z", oneDay},
                      RandomCase{"Europe/Berlin", "2024-03-15T00:00:00+01:00", oneDay},
                      RandomCase{"Asia/Kolkata", "2024-03-15T00:00:00+05:30", oneDay},
                      RandomCase{"America/New_York", "2024-03-15T00:00:00Z", DateComponents{0, 0, 3}},
                      // An anchor off the quarter hour: every bucket edge merges raw samples.
                      RandomCase{"Europe/Berlin", "2024-03-15T00:07:30Z", DateComponents{0, 0, 5}},
                      RandomCase{"UTC", "2024-03-02T00:00:00Z", DateComponents{0, 2, 0}}));

// One write of months: the totals of the days it has left behind are stored while it goes on, so
// a sample that comes back to such a day, or a source that moves ahead of another, must have them
// stored again.
struct LongWriteCase {
    // It becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    bool lateSamples;        // some samples come after those of later days
    bool sourceMovesAhead;   // the last sample makes "Phone B" the first source
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const LongWriteCase& param, std::ostream* out) { *out << param.name; }

class LongWrite : public ::testing::TestWithParam<LongWriteCase> {};

TEST_P(LongWrite, GivesEveryDayTheTotalOfTheRule) {
    const LongWriteCase& param = GetParam();
    StoreFixture fixture;
    std::mt19937_64 random(20240101);
    const auto uniform = [&](qint64 low, qint64 high) {
        return low + static_cast<qint64>(random() % static_cast<quint64>(high - low));
    };
    const qint64 firstDay = ms("2024-01-01T00:00:00Z");
    constexpr qint64 dayMs = 24 * 3600 * 1000;
    std::vector<QuantitySample> samples;
    std::vector<QuantitySample> late;
    for (int day = 0; day < 100; ++day) {
        for (const bool isA : {true, false}) {
            // Only A on the first days, so that A ranks first until B's last sample.
            if (day < 10 && !isA)
                continue;
            for (int i = 0; i < 10; ++i) {
                QuantitySample s = sample(steps(), "2024-01-01T00:00:00Z", "2024-01-01T00:00:00Z", 0,
                                          isA ? "Phone A" : "Phone B", "iPhone");
                // Starts lie between 06:00 and 21:59 and lengths are under an hour, so no sample
                // crosses midnight UTC and each belongs to one day.
                s.startMs = firstDay + day * dayMs + uniform(6 * 60, 22 * 60) * 60'000;
                s.endMs = s.startMs + uniform(5, 60) * 60'000;
                // Values apart, so that which source counts where they overlap shows.
                s.value = static_cast<double>(isA ? uniform(100, 200) : uniform(1000, 2000));
                (param.lateSamples && i == 0 ? late : samples).push_back(s);
            }
        }
    }
    // In the late case the first sample of every source and day goes to the end, so the write
    // returns to the first day after reaching the last.
    samples.insert(samples.end(), late.begin(), late.end());
    if (param.sourceMovesAhead)
        samples.push_back(sample(steps(), "2023-12-27T10:00:00Z", "2023-12-27T10:30:00Z", 500, "Phone B", "iPhone"));
    fixture.store().save(samples);

    std::vector<QString> order;
    for (const SourceSummary& source : fixture.store().sources(steps()))
        order.push_back(source.name);
    // This guards the setup. Both sources are iPhones, so the earliest sample decides: A starts on
    // 1 January and B on 11 January, unless the extra sample of 27 December puts B ahead.
    ASSERT_EQ(order.front(), param.sourceMovesAhead ? "Phone B" : "Phone A");
    const auto result = runStatistics(fixture.store(), steps(), std::nullopt, at("2023-12-27T00:00:00Z"), oneDay,
                                      at("2023-12-27T00:00:00Z"), at("2024-04-10T00:00:00Z"));
    ASSERT_FALSE(result.error);
    for (std::size_t i = 0; i + 1 < result.buckets.size(); ++i) {
        const qint64 from = toMsecs(result.buckets[i].start);
        const qint64 to = toMsecs(result.buckets[i + 1].start);
        std::vector<QuantitySample> ofDay;
        // The reference compares every slice with every sample, so it gets just those of the day.
        // The strict comparison would lose a zero-length sample right at from, but here each lasts
        // at least five minutes.
        std::copy_if(samples.begin(), samples.end(), std::back_inserter(ofDay),
                     [&](const QuantitySample& s) { return s.startMs < to && s.endMs > from; });
        const auto expected = referenceSum(ofDay, order, false, from, to);
        SCOPED_TRACE(result.buckets[i].start.toString(Qt::ISODate).toStdString());
        ASSERT_EQ(result.buckets[i].sum.has_value(), expected.has_value());
        if (expected) {
            // No lower bound is needed for this tolerance, because every value is at least 100 and
            // a sum that exists is never 0.
            EXPECT_NEAR(*result.buckets[i].sum, *expected, 1e-6 * *expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, LongWrite,
                         ::testing::Values(LongWriteCase{"InTimeOrder", false, false},
                                           LongWriteCase{"WithLateSamples", true, false},
                                           LongWriteCase{"WithASourceThatMovesAhead", false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
