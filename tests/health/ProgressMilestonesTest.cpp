// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The milestone part on its own, over a poster that records what it is asked to do.
#include "health/ProgressMilestones.h"

#include "container/InjectedValues.h"
#include "notifications/LocalNotificationManagerProtocol.h"
#include "support/HealthFixture.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::HealthFixture;

// Runs ProgressMilestones against a poster that turns each call into a line of text, so that a
// table row can state the expected calls and their order. For each row the test makes a record
// with a goal of 10000 steps, checks it once, and compares the returned flag, the published record
// and the poster's lines. The poster must still be silent when the check returns, and its lines
// are compared only after the event loop has settled.
class RecordingPoster final : public LocalNotificationManagerProtocol {
public:
    void sendNotification(const QString& title, const std::optional<QString>& body) override {
        calls << QStringLiteral("send %1: %2").arg(title, body.value_or(QStringLiteral("<none>")));
    }
    void removeAllPendingNotifications() override { calls << QStringLiteral("remove"); }

    QStringList calls;
};

struct PartCase {
    const char* name;
    int stepCount;
    bool reached;
    QStringList calls;

    friend void PrintTo(const PartCase& c, std::ostream* out) { *out << c.name; }
};

class ProgressMilestonesPart : public ::testing::TestWithParam<PartCase> {};

// The poster decides about the user's setting; the part asks it to post at every milestone.
TEST_P(ProgressMilestonesPart, PublishesAndPostsOnlyAtAMilestone) {
    const PartCase& c = GetParam();
    HealthFixture health;  // the app in the background
    const auto poster = std::make_shared<RecordingPoster>();
    const auto milestones = std::make_shared<ProgressMilestones>(poster, InjectedValues::application().get(),
                                                                 InjectedValues::analytics().get(),
                                                                 InjectedValues::clock().get());
    const StepRecord record =
        StepRecord::make(c.stepCount, StepRecord::Category::today, 10000, test::at("2024-03-15T00:00:00Z"));

    // Stays empty unless the callback runs, which tells "nothing published" apart from a published
    // record.
    std::optional<StepRecord> published;
    const bool reached =
        milestones->checkProgressMilestone(record, [&](const StepRecord& milestone) { published = milestone; });
    EXPECT_TRUE(poster->calls.isEmpty()) << "the announcement follows on the event loop";
    HealthFixture::settle();

    EXPECT_EQ(reached, c.reached);
    EXPECT_EQ(published, c.reached ? std::optional(record) : std::nullopt);
    EXPECT_EQ(poster->calls, c.calls);
}

// 5000 is exactly half of 10000 and 10000 is the goal itself. 5100 lies beyond the half and yet
// announces nothing, so having passed a milestone is not enough. Where one is reached, "remove"
// must come before "send": in the other order the list would not match.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgressMilestonesPart,
    ::testing::Values(PartCase{"Half", 5000, true, {"remove", "send Dorez Vorn: Half is done"}},
                      PartCase{"Goal", 10000, true, {"remove", "send Dorez Vorn: You achieved your goal"}},
                      PartCase{"NoMilestone", 5100, false, {}}),
    [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
} // namespace dv
