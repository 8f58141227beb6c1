// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onboarding/InitialViewModel.h"

#include "activity/GoalManager.h"
#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "container/InjectedValues.h"
#include "onboarding/HealthPermissionViewModel.h"
#include "onboarding/ScreenServices.h"
#include "settings/EditGoalViewDataSourceable.h"
#include "settings/SettingsCoordinator.h"
#include "support/FakeHealthPermission.h"
#include "support/HealthFixture.h"
#include "support/TestProfile.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <variant>

namespace dv {
namespace {

using State = InitialView::State;
using Status = HKAuthorizationStatus;
using test::processEvents;

// A step of the flow: the manager publishes a value, or the user dismisses the permission screen.
struct Skip {};
using Step = std::variant<std::optional<Status>, Skip>;

// One row of the table. atLaunch is what the fake permission holds when the model is built, and
// initialState must hold both right after construction and after the first delivery. The steps
// then run in order on that same model, so a step's expected state may depend on the ones before
// it.
struct FlowCase {
    const char* name;
    Status atLaunch;
    State initialState;
    std::vector<std::pair<Step, State>> steps; // each step and the state after it
};

// Carries no data: which alternative the variant holds is the whole message. The named constant
// lets a dismissal stand in a row beside the statuses.
const Skip skip;

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of FlowCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const FlowCase& flow, std::ostream* out) {
    *out << flow.name;
}

// The last row is the counterpart of the one before it. Both go from sharingAuthorized to
// notDetermined, but without a skip that ends in requestPermission, while after a skip it stays at
// showingHome. The third row shows that an absent value keeps whichever state is current: the
// first nullopt leaves requestPermission in place, the second leaves showingHome.
const FlowCase flowCases[] = {
    {"FreshInstall",
     Status::notDetermined,
     State::requestPermission,
     {{Status::notDetermined, State::requestPermission}, {Status::sharingAuthorized, State::showingHome}}},
    {"AllDenied", Status::sharingDenied, State::showingHome, {{Status::sharingDenied, State::showingHome}}},
    {"AuthorisedAtLaunch",
     Status::sharingAuthorized,
     State::showingHome,
     {{Status::sharingAuthorized, State::showingHome}}},
    {"AbsentValuesChangeNothing",
     Status::notDetermined,
     State::requestPermission,
     {{std::nullopt, State::requestPermission},
      {Status::sharingDenied, State::showingHome},
      {std::nullopt, State::showingHome}}},
    {"FallingBackToNotDeterminedBringsThePermissionScreenBack",
     Status::sharingAuthorized,
     State::showingHome,
     {{Status::sharingAuthorized, State::showingHome}, {Status::notDetermined, State::requestPermission}}},
    {"SkipThenNotDeterminedKeepsHome",
     Status::notDetermined,
     State::requestPermission,
     {{Status::notDetermined, State::requestPermission},
      {skip, State::showingHome},
      {Status::notDetermined, State::showingHome},
      {Status::sharingAuthorized, State::showingHome},
      {Status::notDetermined, State::showingHome},
      {Status::sharingDenied, State::showingHome}}},
};

class InitialFlowTest : public ::testing::TestWithParam<FlowCase> {
protected:
    // Not used by name. As a fixture member it is built before the test body and destroyed after
    // it, so it spans the whole life of the model.
    test::TestProfile profile;
};

TEST_P(InitialFlowTest, StateFollowsTheStatusAndTheDismissal) {
    const FlowCase& flow = GetParam();
    // Has to be installed before the model is built, because the default constructor is given no
    // services and reads the launch status at once.
    const auto permission = test::installFakeHealthPermission(flow.atLaunch);
    InitialViewModel model;
    EXPECT_EQ(model.currentState(), flow.initialState);
    processEvents(); // the value present at subscription
    EXPECT_EQ(model.currentState(), flow.initialState);

    for (std::size_t i = 0; i < flow.steps.size(); ++i) {
        // Names the step in each failure message, since all steps share the same few EXPECT lines.
        SCOPED_TRACE("step " + std::to_string(i));
        const auto& [step, expected] = flow.steps[i];
        if (std::holds_alternative<Skip>(step)) {
            // Set before cancel() makes the call, and verified and cleared at the end of this
            // branch, so a missing call is reported for this step and cannot be made up for by a
            // later one.
            EXPECT_CALL(*permission, skipPermission());
            // The factory hands over a raw pointer and the caller owns it; the screen is destroyed
            // at the end of the step while the flow lives on.
            const std::unique_ptr<HealthPermissionDataSourceable> screen(
                model.makeHealthPermissionViewModel());
            screen->cancel();
            // The home screen shows at once.
            EXPECT_EQ(model.currentState(), expected);
            ::testing::Mock::VerifyAndClearExpectations(permission.get());
        } else {
            // A published value must not change the state inside publish(). In FreshInstall,
            // publishing sharingAuthorized still leaves requestPermission here, and showingHome
            // appears once the events have run. A dismissal, by contrast, takes effect without the
            // event loop.
            const State before = model.currentState();
            permission->publish(std::get<std::optional<Status>>(step));
            EXPECT_EQ(model.currentState(), before); // delivered through the main queue
            processEvents();
            EXPECT_EQ(model.currentState(), expected);
        }
    }
}

// The row's name becomes the last part of the test name, so it must be unique in the table and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(States, InitialFlowTest, ::testing::ValuesIn(flowCases),
                         [](const auto& flowCase) { return std::string(flowCase.param.name); });

// Two statuses are in play: sharingAuthorized, read by the constructor, and notDetermined, waiting
// in the publisher. The state is therefore showingHome until the events run and requestPermission
// afterwards.
TEST(InitialViewModelTest, FirstDeliveryArrivesAfterConstruction) {
    test::TestProfile profile;
    const auto permission = test::installFakeHealthPermission(Status::sharingAuthorized);
    // The publisher already holds a newer status than the one read at construction.
    permission->status.send(Status::notDetermined);
    InitialViewModel model;
    // Attached after construction, so the count covers just the delivery, which must signal the
    // change once.
    QSignalSpy changes(&model, &InitialViewModel::currentStateChanged);
    EXPECT_EQ(model.currentState(), State::showingHome);
    processEvents();
    EXPECT_EQ(model.currentState(), State::requestPermission);
    EXPECT_EQ(changes.count(), 1);
}

TEST(InitialViewModelTest, PermissionScreenCancelOutlivingTheFlowDoesNothing) {
    test::TestProfile profile;
    const auto permission = test::installFakeHealthPermission(Status::notDetermined);
    auto model = std::make_unique<InitialViewModel>();
    const std::unique_ptr<HealthPermissionDataSourceable> screen(model->makeHealthPermissionViewModel());
    // Two calls must give two separate coordinators, each owned by its caller.
    const std::unique_ptr<SettingsCoordinator> first(model->makeSettingsCoordinator());
    const std::unique_ptr<SettingsCoordinator> second(model->makeSettingsCoordinator());
    EXPECT_NE(first.get(), second.get());

    // The locals would otherwise be destroyed in reverse order, screen before model. The explicit
    // reset makes the screen the survivor, so its cancel() runs with the flow already gone.
    model.reset();
    EXPECT_CALL(*permission, skipPermission()).Times(0);
    screen->cancel();
}

// Dismissing the permission screen through the real health manager: reading is off in the user
// defaults, and stays so while the flow lives.
TEST(InitialViewModelTest, DismissingThePermissionScreenStoresReadingOff) {
    test::HealthFixture health({.answered = false});
    InitialViewModel model;
    EXPECT_EQ(model.currentState(), State::requestPermission);
    const std::unique_ptr<HealthPermissionDataSourceable> screen(model.makeHealthPermissionViewModel());
    screen->cancel();
    EXPECT_EQ(model.currentState(), State::showingHome);
    EXPECT_EQ(health.defaults().boolean(StoredKeys::appleHealthReadingEnabled), false);
    EXPECT_FALSE(health.manager().isAppleHealthReadingEnabled());
    // Dismissing must not lead to a system question: the prompter has not been asked once.
    EXPECT_EQ(health.prompter().promptCount(), 0);
    // The status is still undecided, so once pending work has run it is the dismissal that keeps
    // the flow on the home screen.
    test::HealthFixture::settle();
    EXPECT_EQ(model.currentState(), State::showingHome);
}

// A screen that outlives the flow leaves the stored switch alone.
TEST(InitialViewModelTest, APermissionScreenOutlivingTheFlowLeavesReadingAlone) {
    test::HealthFixture health({.answered = false});
    auto model = std::make_unique<InitialViewModel>();
    const std::unique_ptr<HealthPermissionDataSourceable> screen(model->makeHealthPermissionViewModel());
    model.reset();
    screen->cancel();
    // Nothing is stored under the key, and the manager then reports reading as on. Checking the
    // stored object as well tells an untouched switch from one that was written as on.
    EXPECT_FALSE(health.defaults().object(StoredKeys::appleHealthReadingEnabled));
    EXPECT_TRUE(health.manager().isAppleHealthReadingEnabled());
}

// The screens the flow makes use the services it was given, not the container's: here a fake
// permission and a second goal manager that only the flow holds.
TEST(InitialViewModelTest, TheScreensItMakesUseTheServicesItWasGiven) {
    // Supplies the container's services, which the flow must leave alone; its prompter and goal
    // manager are checked for that below.
    test::HealthFixture health({.answered = false});
    const auto permission = std::make_shared<test::FakeHealthPermission>(Status::notDetermined);
    // The opposite of what the manager reports when nothing is stored, so the switch read from the
    // settings below shows which permission object answered.
    permission->readingEnabled = false;
    HomeViewModel::Services homeServices = homeServicesFromContainer();
    // Shares the container's storage but is a separate manager. Its goal is set to high so that it
    // differs from the container's, which must still report recommended at the end.
    const auto goals = std::make_shared<GoalManager>(homeServices.storage);
    goals->setGoal(Goal::high);
    homeServices.goalManager = goals;
    SettingsCoordinator::Services settingsServices = settingsServicesFromContainer();
    settingsServices.healthPermissionManager = permission;
    InitialViewModel model(permission, homeServices, settingsServices);
    EXPECT_EQ(model.currentState(), State::requestPermission);

    const std::unique_ptr<HealthPermissionDataSourceable> screen(model.makeHealthPermissionViewModel());
    EXPECT_CALL(*permission, requestPermission());
    screen->requestAccess();
    // The request reached the fake, so the container's prompter stays at zero.
    EXPECT_EQ(health.prompter().promptCount(), 0);

    const std::unique_ptr<SettingsCoordinator> settings(model.makeSettingsCoordinator());
    EXPECT_FALSE(settings->makeHostAppSection().section.items.at(0).isOn);

    const std::unique_ptr<HomeViewDataSourceable> home(model.makeHomeViewModel());
    // Made through the home screen's model, which shows that the goal manager is passed on from
    // the flow to home and from there to the editor.
    const std::unique_ptr<EditGoalViewDataSourceable> editor(home->makeEditGoalViewModel());
    EXPECT_TRUE(editor->isSelected(Goal::high));
    EXPECT_EQ(InjectedValues::goalManager().get()->currentGoal(), Goal::recommended);
    test::HealthFixture::settle();
}

} // namespace
} // namespace dv
