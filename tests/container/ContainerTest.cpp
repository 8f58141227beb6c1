#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "container/InjectedValues.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace dv;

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

TEST(Container, MembersAreCreatedOnFirstReadOnly) {
    test::TestProfile profile;
    const Injected<GoalObserving> goalObserver(&InjectedValues::goalObserver);  // records the key path only
    InjectedValues::userDefaults().get()->set("selectedGoal", QStringLiteral("light"));
    EXPECT_EQ(goalObserver->currentGoal(), Goal::light) << "the manager reads the store when first read";
}

TEST(Container, ReplacingABaseLeavesAnAlreadyDerivedMemberOnTheOldObject) {
    test::TestProfile profile;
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

TEST(InjectedMember, ConcurrentFirstReadsCreateOneObject) {
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> made = 0;
        InjectedMember<int> member([&] {
            ++made;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return std::make_shared<int>(7);
        });
        std::vector<std::thread> readers;
        std::vector<std::shared_ptr<int>> seen(8);
        for (size_t i = 0; i < seen.size(); ++i)
            readers.emplace_back([&, i] { seen[i] = member.get(); });
        for (auto& reader : readers)
            reader.join();
        EXPECT_EQ(made.load(), 1);
        for (const auto& value : seen)
            EXPECT_EQ(value, seen.front());
    }
}
