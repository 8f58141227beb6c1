// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/StoredKeys.h"
#include "activity/UnitManager.h"
#include "activity/UserDefaults.h"
#include "home/HomeViewModel.h"
#include "onboarding/ScreenServices.h"
#include "platform/clock/Clock.h"
#include "support/HealthFixture.h"
#include "support/LanguageScope.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dv;
using test::HealthFixture;

TEST(HomeViewModel, WithoutARecordShowsZeroAndTheRedBand) {
    // Built before the view model, which takes its services from the container, and so destroyed
    // after it.
    HealthFixture health;
    HomeViewModel home{homeServicesFromContainer()};
    // Lets the loads started by the constructor finish, so that the checks see their outcome and
    // not just the initial values.
    HealthFixture::settle();
    EXPECT_FALSE(home.todaysRecord());
    EXPECT_EQ(home.progress(), 0);
    EXPECT_EQ(home.stepsText(), "0");
    EXPECT_EQ(home.goalText(), "10\u00a0000");
    EXPECT_EQ(home.ringColors(), (QList<QColor>{QColor(255, 59, 48), QColor(234, 37, 26), QColor(255, 59, 48)}));
    EXPECT_EQ(home.stepsAccessibilityText(), "0 steps out of 10000");
    EXPECT_EQ(home.dailyGoalAccessibilityText(), "Daily goal: 10000");
    EXPECT_TRUE(home.isHealthAvailable());
    EXPECT_FALSE(health.defaults().object(StoredKeys::confettiShown)) << "no record writes nothing";
}

TEST(HomeViewModel, CelebratesTheFirstRecordThatMeetsTheGoalOncePerDay) {
    // The clock stands at 18:00, so the samples of that morning lie in the past of the same day.
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 12000);
    HomeViewModel home{homeServicesFromContainer()};
    home.onAppear();
    HealthFixture::settle();
    ASSERT_TRUE(home.todaysRecord());
    EXPECT_EQ(home.progress(), 120);
    EXPECT_EQ(home.confettiCounter(), 1);
    EXPECT_EQ(health.defaults().boolean(StoredKeys::confettiShown), true);
    // The date stored is the clock's time at the check and not the time of the steps.
    EXPECT_EQ(health.defaults().date(StoredKeys::progressdate), test::at("2024-03-15T18:00:00Z"));

    // 12000 + 500 is still above the goal, so the reloaded record would qualify again. What holds
    // the celebration back is the stored state of the day.
    health.addSteps("2024-03-15T10:00:00Z", "2024-03-15T11:00:00Z", 500);
    home.onAppear();
    HealthFixture::settle();
    EXPECT_EQ(home.stepsText(), "12500");
    EXPECT_EQ(home.confettiCounter(), 1) << "not again the same day";
    EXPECT_EQ(health.analytics().count(AnalyticsEvent::goalAchieved), 1);

    // The next day's first check clears yesterday's keys and celebrates again.
    health.clock().setNow(test::at("2024-03-16T18:00:00Z"));
    // Exactly the goal: 100 % is enough. The steps of the day before do not add to it.
    health.addSteps("2024-03-16T08:00:00Z", "2024-03-16T09:00:00Z", 10000);
    home.onAppear();
    HealthFixture::settle();
    // The counter goes on from 1, as it is the same view model on both days.
    EXPECT_EQ(home.confettiCounter(), 2);
    EXPECT_EQ(health.analytics().count(AnalyticsEvent::goalAchieved), 2);
}

TEST(HomeViewModel, AnUnreadableCelebrationDateRemovesNothing) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    // A text under the key that normally holds a date. It cannot be told to be from an earlier
    // day, so the shown flag stays and blocks the celebration, although 12000 steps meet the goal.
    health.defaults().set(StoredKeys::progressdate, QStringLiteral("yesterday"));
    health.defaults().set(StoredKeys::confettiShown, true);
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 12000);
    HomeViewModel home{homeServicesFromContainer()};
    home.onAppear();
    HealthFixture::settle();
    EXPECT_EQ(home.confettiCounter(), 0);
    EXPECT_EQ(health.defaults().string(StoredKeys::progressdate), "yesterday");
}

TEST(HomeViewModel, AnUnmetGoalStoresFalse) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 4000);
    HomeViewModel home{homeServicesFromContainer()};
    home.onAppear();
    HealthFixture::settle();
    EXPECT_EQ(home.progress(), 40);
    EXPECT_EQ(home.confettiCounter(), 0);
    // A record below the goal writes an explicit false, unlike a missing record, which leaves the
    // key unset.
    EXPECT_EQ(health.defaults().boolean(StoredKeys::confettiShown), false);
}

TEST(HomeViewModel, SummaryFollowsTheLoadedTotalsAndTheUnit) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    // Distances go in as metres and come out in the chosen unit: 3456 m is 3.456 km, shown as
    // 3.46.
    health.addDistance("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 3456);
    health.addEnergy("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 812.9);
    HomeViewModel home{homeServicesFromContainer()};
    // onAppear() is not called here: building the view model is enough to load the totals.
    HealthFixture::settle();
    ASSERT_EQ(home.summaryReportItems().size(), 2);
    EXPECT_EQ(home.summaryReportItems()[0].title, "Calories");
    EXPECT_EQ(home.summaryReportItems()[0].description, "812 kcal");
    EXPECT_EQ(home.summaryReportItems()[1].title, "Distance");
    EXPECT_EQ(home.summaryReportItems()[1].description, "3.46 km");

    InjectedValues::unitManager().get()->setUnit(Unit::inch);  // reloads the selected period
    HealthFixture::settle();
    // 3456 m divided by 1609.344 m a mile is 2.147, shown as 2.15. The value is converted and not
    // just given another unit word.
    EXPECT_EQ(home.summaryReportItems()[1].description, "2.15 Miles");
}

TEST(HomeViewModel, TheSummaryModelChangesItsRowsInPlace) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    health.addEnergy("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 812.9);
    HomeViewModel home{homeServicesFromContainer()};
    QAbstractItemModel* summary = home.summaryReportItemModel();
    // Attached before the loads settle, so the tester and the spy watch the very update that fills
    // in the values. In this mode a breach of the model's rules ends the process at once.
    QAbstractItemModelTester tester(summary, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(summary, &QAbstractItemModel::modelReset);
    HealthFixture::settle();
    ASSERT_EQ(summary->rowCount(), 2);
    // The role is looked up by its name, the one QML would use, so the test does not depend on its
    // number.
    const auto calories =
        summary->data(summary->index(0, 0), summary->roleNames().key("item")).value<SummaryItemView::Item>();
    EXPECT_EQ(calories.description, "812 kcal");
    EXPECT_EQ(reset.count(), 0) << "the rows shown stay while their values change";
}

TEST(HomeViewModel, ScreenEventsAreSentInTheirPairing) {
    HealthFixture health;
    HomeViewModel home{homeServicesFromContainer()};
    home.onAppear();
    home.onDisappear();
    home.didTapGoal();
    HealthFixture::settle();
    // The list is compared as a whole, so an extra event or another order fails too. The calls
    // above run appear, disappear, tap: appearing goes with homeEnd and disappearing with
    // homeStart.
    std::vector<AnalyticsEvent> screenEvents;
    for (const auto& sent : health.analytics().sent())
        screenEvents.push_back(sent.event);
    EXPECT_EQ(screenEvents,
              (std::vector<AnalyticsEvent>{AnalyticsEvent::homeEnd, AnalyticsEvent::homeStart, AnalyticsEvent::homeTapGoal}));
}

TEST(HomeViewModel, SelectingAPeriodReloadsItEvenWhenUnchanged) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    HomeViewModel home{homeServicesFromContainer()};
    // The load from the constructor has to be over first, or it could mix with the selection
    // below.
    HealthFixture::settle();
    home.setSelectedCategory(StepRecord::Category::yearly);
    // Read without settling: the category is handed over within the setter itself.
    EXPECT_EQ(health.manager().lastSentCategory(), StepRecord::Category::yearly);
    // Overwritten by hand so that the second selection leaves a trace. If the setter ignored an
    // unchanged value, today would still stand here.
    health.manager().setLastSentCategory(StepRecord::Category::today);
    home.setSelectedCategory(StepRecord::Category::yearly);
    EXPECT_EQ(health.manager().lastSentCategory(), StepRecord::Category::yearly);
    // Lets the loads started above finish while the view model and the services still exist.
    HealthFixture::settle();
}

TEST(HomeViewModel, PeriodTitlesFollowTheCategoriesAndTheLanguage) {
    HealthFixture health;
    HomeViewModel home{homeServicesFromContainer()};
    // The titles and the categories are two lists matched by position, so "Daily" belongs to today
    // and "Annual" to yearly. A change to the order has to be made in both.
    EXPECT_EQ(home.categoryTitles(), (QStringList{"Daily", "Weekly", "Monthly", "Annual"}));
    EXPECT_EQ(home.categoryList(), (QVariantList{static_cast<int>(StepRecord::Category::today),
                                                 static_cast<int>(StepRecord::Category::weekly),
                                                 static_cast<int>(StepRecord::Category::monthly),
                                                 static_cast<int>(StepRecord::Category::yearly)}));
    test::LanguageScope german("de");
    // The same view model gives the German title, so the texts are not fixed when it is built.
    EXPECT_EQ(home.categoryTitles().first(), "Tag");
    HealthFixture::settle();
}
