// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The guard of overlapping loads: what is published, in which order, for answers in any order.
#include "health/LastAskedWins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dv {
namespace {

// A step of a case: load n (1 = asked for first) offers its answer, or withdraws.
struct Step {
    int load;
    bool offers;
};

struct GuardCase {
    const char* name;
    int loads;  // asked for 1, 2, ... before any answer
    std::vector<Step> answers;
    std::vector<int> published;  // loads whose answer ran, in order

    friend void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }
};

class LastAskedWinsCases : public ::testing::TestWithParam<GuardCase> {};

TEST_P(LastAskedWinsCases, PublishOnlyWhatNoNewerAnswerSupersedes) {
    const GuardCase& c = GetParam();
    LastAskedWins guard;
    std::vector<LastAskedWins::Ticket> tickets;
    for (int load = 0; load < c.loads; ++load)
        tickets.push_back(guard.ask());
    std::vector<int> published;
    for (const Step& step : c.answers) {
        const LastAskedWins::Ticket ticket = tickets[step.load - 1];
        if (step.offers)
            guard.offer(ticket, [&published, load = step.load] { published.push_back(load); });
        else
            guard.withdraw(ticket);
    }
    EXPECT_EQ(published, c.published);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LastAskedWinsCases,
    ::testing::Values(
        GuardCase{"InOrderOnlyTheNewerIsShown", 2, {{1, true}, {2, true}}, {2}},
        GuardCase{"OutOfOrderTheOlderIsDropped", 2, {{2, true}, {1, true}}, {2}},
        GuardCase{"AnOlderAnswerWaitsAndIsShownWhenTheNewerWithdraws", 2, {{1, true}, {2, false}}, {1}},
        GuardCase{"AWithdrawnNewerLetsTheOlderThrough", 2, {{2, false}, {1, true}}, {1}},
        GuardCase{"OfTwoWaitingAnswersTheNewerIsShown", 3, {{1, true}, {2, true}, {3, false}}, {2}},
        GuardCase{"AnOlderAnswerAfterAWaitingNewerOneIsDropped", 3, {{2, true}, {1, true}, {3, false}}, {2}},
        GuardCase{"EveryLoadWithdrawnShowsNothing", 2, {{1, false}, {2, false}}, {}},
        GuardCase{"TheNewestOfThreeWinsWhicheverAnswersFirst", 3, {{3, true}, {1, true}, {2, true}}, {3}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(LastAskedWins, ALoadAskedForAfterAnAnswerIsPublishedIsNewerStill) {
    LastAskedWins guard;
    std::vector<int> published;
    guard.offer(guard.ask(), [&] { published.push_back(1); });
    const LastAskedWins::Ticket second = guard.ask();
    guard.offer(second, [&] { published.push_back(2); });
    EXPECT_EQ(published, (std::vector<int>{1, 2}));
}

// What a publish sends may ask for the next load on the same thread.
TEST(LastAskedWins, APublishMayAskForTheNextLoad) {
    LastAskedWins guard;
    LastAskedWins::Ticket next = 0;
    guard.offer(guard.ask(), [&] { next = guard.ask(); });
    bool published = false;
    guard.offer(next, [&] { published = true; });
    EXPECT_TRUE(published);
}

} // namespace
} // namespace dv
