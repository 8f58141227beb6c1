// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "analytics/FirebaseAnalyticsReporter.h"
#include "analytics/VornDatabase.h"
#include "container/InjectedValues.h"
#include "platform/defaults/KeyValueStore.h"
#include "support/TestProfile.h"
#include "ui/AppThemeManager.h"
#include "ui/LocalizationManager.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

using namespace dv;

// Exercises the dependency container: which members share one object, when a factory runs, what
// replacing a member does to those derived from it, and what a new TestProfile starts over. The
// Container tests open a TestProfile before touching any member, then read through the
// InjectedValues accessors or through Injected, which is given a pointer to an accessor. The later
// tests build an InjectedMember<int> on its own, with a lambda as its factory, and use threads and
// latches to make reads, creations and resets overlap.
TEST(Container, DerivedMemberSharesTheBaseObject) {
    test::TestProfile profile;
    const Injected<GoalObserving> goalObserver(&InjectedValues::goalObserver);
    const Injected<GoalManaging> goalManager(&InjectedValues::goalManager);
    EXPECT_EQ(goalObserver.get().get(), static_cast<GoalObserving*>(goalManager.get().get()));
    goalManager->setGoal(Goal::high);
    EXPECT_EQ(goalObserver->currentGoal(), Goal::high);

    const Injected<UnitObserving> unitObserver(&InjectedValues::unitObserver);
    const Injected<UnitManaging> unitManager(&InjectedValues::unitManager);
    EXPECT_EQ(unitObserver.get().get(), static_cast<UnitObserving*>(unitManager.get().get()));
}

TEST(Container, TheKeyValueStoreIsTheUserDefaultsObject) {
    test::TestProfile profile;
    InjectedValues::keyValueStore().get()->set("appearance", QStringLiteral("dark"));
    EXPECT_EQ(InjectedValues::keyValueStore().get().get(),
              static_cast<KeyValueStore*>(InjectedValues::userDefaults().get().get()));
    EXPECT_EQ(InjectedValues::userDefaults().get()->string("appearance"), QStringLiteral("dark"));
}

TEST(Container, AResetForgetsWhatWasMadeAndKeepsTheRecipes) {
    // Declared outside the block so that the first manager outlives its profile. Were it freed,
    // the second manager could be allocated at the same address and the pointer comparison would
    // fail for two different objects.
    std::shared_ptr<GoalManaging> before;
    {
        test::TestProfile profile;
        before = InjectedValues::goalManager().get();
    }
    test::TestProfile profile;
    const auto after = InjectedValues::goalManager().get();
    // A null manager would also differ from `before`, so the inequality below proves nothing until
    // this holds.
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before) << "nothing survives from one test to the next";
}

// What one test leaves in the theme, the language, the cloud profile or the host's reporter,
// the next one does not find.
TEST(Container, AResetStartsTheAppWideObjectsOver) {
    {
        test::TestProfile profile;
        AppThemeManager::shared().setForcedAppearance(AppThemeManager::Appearance::dark);
        LocalizationManager::shared().setLanguage(QStringLiteral("ar"));
        VornDatabase::shared()->storeCurrentUserProfile({QStringLiteral("u1"), true});
        InjectedValues::firebaseAnalyticsReporting().set(
            std::make_shared<FirebaseAnalyticsReporter>(InjectedValues::analyticsClient().get()));
    }
    test::TestProfile profile;
    EXPECT_FALSE(AppThemeManager::shared().isAppearanceForced());
    EXPECT_FALSE(LocalizationManager::shared().isRightToLeft());
    // The layout direction is static state of QGuiApplication, so a new LocalizationManager would
    // not by itself put it back; it needs its own check.
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(VornDatabase::shared()->userIdFromJWT(), std::nullopt);
    EXPECT_EQ(InjectedValues::firebaseAnalyticsReporting().get(), nullptr);
}

TEST(Container, MembersAreCreatedOnFirstReadOnly) {
    test::TestProfile profile;
    const Injected<GoalObserving> goalObserver(&InjectedValues::goalObserver);  // records the key path only
    // Written after the observer is declared but before it is first used. A manager made at the
    // declaration would have read the store before this key was there.
    InjectedValues::userDefaults().get()->set("selectedGoal", QStringLiteral("light"));
    EXPECT_EQ(goalObserver->currentGoal(), Goal::light) << "the manager reads the store when first read";
}

TEST(Container, ReplacingABaseLeavesAnAlreadyDerivedMemberOnTheOldObject) {
    test::TestProfile profile;
    // This read ties goalObserver to the manager of the moment. Without it the member would still
    // be underived at the set below and would take the replacement, as the unit members do in
    // ReplacingBeforeFirstReadSkipsTheFactory.
    auto original = InjectedValues::goalObserver().get();
    auto replacement = std::make_shared<GoalManager>(InjectedValues::userDefaults().get());
    InjectedValues::goalManager().set(replacement);
    EXPECT_EQ(InjectedValues::goalManager().get(), replacement);
    EXPECT_EQ(InjectedValues::goalObserver().get(), original);
}

TEST(Container, ReplacingADerivedMemberLeavesItsBase) {
    test::TestProfile profile;
    auto base = InjectedValues::goalManager().get();
    auto other = std::make_shared<GoalManager>(InjectedValues::userDefaults().get());
    InjectedValues::goalObserver().set(other);
    EXPECT_EQ(InjectedValues::goalManager().get(), base);
    const Injected<GoalObserving> consumer(&InjectedValues::goalObserver);
    EXPECT_EQ(consumer.get(), other) << "consumers see a replacement at their next access";
}

TEST(Container, ReplacingBeforeFirstReadSkipsTheFactory) {
    test::TestProfile profile;
    auto stand_in = std::make_shared<UnitManager>(InjectedValues::userDefaults().get());
    InjectedValues::unitManager().set(stand_in);
    EXPECT_EQ(InjectedValues::unitObserver().get(), stand_in);
}

TEST(InjectedMember, AReadBeforeTheRootProvidesTheMemberFailsClearly) {
    InjectedMember<int> member;
    EXPECT_THROW(member.get(), std::logic_error);
    member.provide([] { return std::make_shared<int>(7); });
    EXPECT_EQ(*member.get(), 7);
}

TEST(InjectedMember, ConcurrentFirstReadsCreateOneObject) {
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> made = 0;
        std::vector<std::shared_ptr<int>> seen(8);
        // The first creation lasts until every reader has asked.
        std::latch asked(static_cast<std::ptrdiff_t>(seen.size()));
        // The factory runs on one of the reader threads and holds it until all eight have counted
        // down. That thread did so before calling get(), so it never waits for itself.
        InjectedMember<int> member([&] {
            ++made;
            asked.wait();
            return std::make_shared<int>(7);
        });
        std::vector<std::thread> readers;
        for (size_t i = 0; i < seen.size(); ++i)
            readers.emplace_back([&, i] {
                // Has to come before get(): a reader held up there by the running creation would
                // otherwise never be counted, and the factory would wait for ever.
                asked.count_down();
                seen[i] = member.get();
            });
        for (auto& reader : readers)
            reader.join();
        EXPECT_EQ(made.load(), 1);
        for (const auto& value : seen)
            EXPECT_EQ(value, seen.front());
    }
}

// Tests start the process over while a thread of the test before may still be reading.
TEST(InjectedMember, AResetDuringACreationLeavesTheMemberWhole) {
    std::latch creating(1);
    std::latch resetDone(1);
    std::atomic<int> made = 0;
    InjectedMember<int> member([&] {
        // `made++` yields the old value, so just the first creation passes through the latches. A
        // second one would return at once and show up as a count of 2 instead of hanging the test.
        if (made++ == 0) {
            creating.count_down();
            resetDone.wait();
        }
        return std::make_shared<int>(7);
    });
    std::shared_ptr<int> read;
    std::thread reader([&] { read = member.get(); });
    creating.wait();
    // The factory is still blocked here and is released by the next line, so a reset that waited
    // for a running creation would deadlock.
    member.reset();
    resetDone.count_down();
    reader.join();
    ASSERT_TRUE(read);
    EXPECT_EQ(member.get(), read) << "the creation that outlasted the reset is the value";
    EXPECT_EQ(made.load(), 1);
}

TEST(InjectedMember, ReadsWhileTheValueIsResetAlwaysGetAnObject) {
    InjectedMember<int> member([] { return std::make_shared<int>(7); });
    std::atomic<bool> reading = true;
    std::thread resetter([&] {
        while (reading)
            member.reset();
    });
    // Empty reads are counted, not asserted: leaving the loop early would destroy a joinable
    // std::thread, which terminates the process.
    int empty = 0;
    for (int read = 0; read < 200000; ++read)
        if (!member.get())
            ++empty;
    reading = false;
    resetter.join();
    EXPECT_EQ(empty, 0);
}
