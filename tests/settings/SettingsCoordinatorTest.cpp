// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SettingsCoordinator.h"

#include "RecordingNavigation.h"
#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "container/InjectedValues.h"
#include "host/HapticFeedback.h"
#include "onboarding/ScreenServices.h"
#include "settings/EditGoalViewModel.h"
#include "settings/EditUnitViewModel.h"
#include "support/FakeHealthPermission.h"
#include "support/HealthFixture.h"
#include "support/LanguageScope.h"
#include "support/LoggedEvents.h"
#include "support/TestProfile.h"

#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::loggedEventNames;
using test::processEvents;
using ::testing::Mock;

// Calls the row callbacks of the app's settings section and checks what follows in the user
// defaults, the health permission manager, the logged events and the navigation. The fixture finds
// a row by its place in this title list and rebuilds the section for each lookup, so a state read
// after a toggle comes from the stores and not from an old item. Permission values reach an open
// settings screen through the event loop, so the tests run processEvents before they count
// refreshes. One test uses the real health manager in place of the fake.
const QStringList rowTitles{"Sync health data", "Daily goal", "Units", "Haptics", "Notifications"};

class SettingsCoordinatorTest : public ::testing::Test {
protected:
    // The row of the app's section with this English title, as the section is built now.
    SettingsItem row(const QString& title) {
        // The title only selects an index: "Haptics" gives 3. An unlisted title gives -1, which
        // QList::at does not accept, and the list must keep the section's row order.
        const QList<SettingsItem> items = coordinator->makeHostAppSection().section.items;
        return items.at(rowTitles.indexOf(title));
    }
    // Opens the settings screen; its frame is the last pushed view model.
    VornAppsSettingsCoordinator* openSettings() {
        coordinator->openSettings();
        return navigation->last<VornAppsSettingsCoordinator>();
    }

    // Members are built from top to bottom, so the profile, the fake permission and the recording
    // navigation are in place when the coordinator takes its services from the container.
    test::TestProfile profile;
    std::shared_ptr<test::FakeHealthPermission> permission =
        test::installFakeHealthPermission(HKAuthorizationStatus::sharingAuthorized);
    std::shared_ptr<test::RecordingNavigation> navigation = test::installRecordingNavigation();
    std::shared_ptr<UserDefaults> storage = InjectedValues::userDefaults().get();
    // Held by pointer so that a test can destroy the coordinator early while the screen it opened
    // and the fakes live on.
    std::unique_ptr<SettingsCoordinator> coordinator = std::make_unique<SettingsCoordinator>(settingsServicesFromContainer());
};

TEST_F(SettingsCoordinatorTest, SectionWithNothingStored) {
    const HostAppSection appSection = coordinator->makeHostAppSection();
    // The settings frame sorts sections by this number, so it decides where the app's section
    // stands among others.
    EXPECT_EQ(appSection.position, 3);
    const SettingsSection& section = appSection.section;
    EXPECT_TRUE(section.header.isEmpty());
    EXPECT_TRUE(section.footer.isEmpty());
    // Must stop the test on a mismatch, because the loop below uses the item index on both
    // rowTitles and expected.
    ASSERT_EQ(section.items.size(), rowTitles.size());

    using Type = SettingsItem::ItemType;
    using Accessory = SettingsItem::AccessoryType;
    struct Expected {
        Type type;
        Accessory accessory;
        bool isOn;
    };
    const Expected expected[] = {
        {Type::toggle, Accessory::none, true}, // reading is on while nothing is stored
        {Type::navigation, Accessory::disclosureIndicator, false},
        {Type::navigation, Accessory::disclosureIndicator, false},
        {Type::toggle, Accessory::none, false},
        {Type::toggle, Accessory::none, false},
    };
    // A set drops duplicates, so two rows sharing an id or an icon would leave four entries
    // instead of five. Ids have to differ because the frame finds a row's action by id.
    QSet<QString> ids;
    QSet<QUrl> icons;
    for (int i = 0; i < section.items.size(); ++i) {
        const SettingsItem& item = section.items.at(i);
        SCOPED_TRACE(item.title.toStdString());
        EXPECT_EQ(item.title, rowTitles.at(i));
        EXPECT_EQ(item.itemType, expected[i].type);
        EXPECT_EQ(item.accessoryType, expected[i].accessory);
        EXPECT_EQ(item.isOn, expected[i].isOn);
        EXPECT_TRUE(item.subtitle.isEmpty());
        // Each row carries just the callback that fits its type. The casts are needed because
        // std::function converts to bool only explicitly.
        EXPECT_EQ(bool(item.onTap), item.itemType == Type::navigation);
        EXPECT_EQ(bool(item.onSwitchToggle), item.itemType == Type::toggle);
        ids.insert(item.id);
        icons.insert(item.icon);
    }
    EXPECT_EQ(ids.size(), rowTitles.size());
    EXPECT_EQ(icons.size(), rowTitles.size());
    // One row without an icon would still count as a distinct entry above, so the empty URL is
    // ruled out separately.
    EXPECT_FALSE(icons.contains(QUrl()));
    EXPECT_TRUE(loggedEventNames().isEmpty());

    // Titles are resolved while the section is built, so a new build under the other language is
    // enough and the coordinator need not be recreated.
    test::LanguageScope german(QStringLiteral("de"));
    QStringList titles;
    for (const SettingsItem& item : coordinator->makeHostAppSection().section.items)
        titles.append(item.title);
    EXPECT_EQ(titles, (QStringList{"Gesundheitsdaten synchronisieren", "Tagesziel", "Einheiten", "Haptik",
                                   "Mitteilungen"}));
}

// Nothing stored reads as off, so the two toggles go from off to on to off, and each call passes
// the opposite of what ends up stored.
TEST_F(SettingsCoordinatorTest, HapticsTwiceStoresTrueThenFalseAndLogsOnlySwitchingOn) {
    const HapticFeedback& haptics = *InjectedValues::hapticFeedback().get();
    // The switch's new value is ignored: the stored value is negated.
    row("Haptics").onSwitchToggle(false);
    EXPECT_EQ(storage->boolean(StoredKeys::haptics), true);
    EXPECT_TRUE(row("Haptics").isOn);
    EXPECT_EQ(haptics.impactCount(), 1);

    row("Haptics").onSwitchToggle(true);
    EXPECT_EQ(storage->boolean(StoredKeys::haptics), false);
    EXPECT_FALSE(row("Haptics").isOn);
    EXPECT_EQ(haptics.impactCount(), 1); // switched off: no feedback
    EXPECT_EQ(loggedEventNames(), QStringList{"Settings_SwitchON_Haptics"});
}

// The text "true" is not taken for a boolean. It reads as off, and negating that replaces the text
// with a real true.
TEST_F(SettingsCoordinatorTest, HapticsStoredAsAnotherTypeReadsOffSoTheToggleStoresTrue) {
    storage->set(StoredKeys::haptics, QStringLiteral("true"));
    EXPECT_FALSE(row("Haptics").isOn);
    coordinator->toggleHaptics();
    EXPECT_EQ(storage->boolean(StoredKeys::haptics), true);
}

TEST_F(SettingsCoordinatorTest, HealthSwitchOffTellsTheManagerLogsAndRefreshesTheOpenScreen) {
    VornAppsSettingsCoordinator* frame = openSettings();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->sections().at(0).items.at(0).isOn);
    // Delivers the value already present at subscription before the spy exists, so that it cannot
    // affect the count.
    processEvents();
    QSignalSpy refreshes(frame, &VornAppsSettingsCoordinator::sectionsChanged);

    EXPECT_CALL(*permission, setAppleHealthReading(false));
    EXPECT_CALL(*permission, requestPermission()).Times(0);
    row("Sync health data").onSwitchToggle(false);
    // Checks the calls at this point, so a missing one is reported here and not when the fake is
    // destroyed.
    Mock::VerifyAndClearExpectations(permission.get());
    EXPECT_EQ(loggedEventNames(), QStringList{"Settings_SwitchOFF_AppleHealth"});

    EXPECT_EQ(refreshes.count(), 0); // the refresh is a task of its own
    processEvents();
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_FALSE(frame->sections().at(0).items.at(0).isOn)
        << "the rebuilt switch shows what the manager says";
}

TEST_F(SettingsCoordinatorTest, HealthSwitchOnTellsTheManagerAndTheAnswerRefreshesTheOpenScreen) {
    permission->readingEnabled = false;
    VornAppsSettingsCoordinator* frame = openSettings();
    ASSERT_FALSE(frame->sections().at(0).items.at(0).isOn);
    processEvents();
    QSignalSpy refreshes(frame, &VornAppsSettingsCoordinator::sectionsChanged);

    // Asking for permission is the manager's part of switching reading on.
    EXPECT_CALL(*permission, setAppleHealthReading(true));
    EXPECT_CALL(*permission, requestPermission()).Times(0);
    // Takes the route through the frame, which looks the row up by id, instead of calling the
    // item's callback directly.
    frame->toggleItem(frame->sections().at(0).items.at(0).id, true);
    Mock::VerifyAndClearExpectations(permission.get());
    EXPECT_EQ(loggedEventNames(), QStringList{"Settings_SwitchON_AppleHealth"});
    processEvents();
    // Switching on causes no refresh by itself, unlike switching off, which causes one. Here the
    // rebuild waits for the permission answer.
    EXPECT_EQ(refreshes.count(), 0);

    // The permission answer arrives while the settings screen is open.
    permission->publish(HKAuthorizationStatus::sharingAuthorized);
    processEvents();
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_TRUE(frame->sections().at(0).items.at(0).isOn);
}

// The switch through the real health manager: what the user defaults then hold, and the access
// request that switching on starts.
TEST(SettingsHealthSwitch, StoresTheReadingFlagAndSwitchingOnAsksForAccess) {
    // Starts with the access question unanswered, so that switching on leads to a prompt.
    test::HealthFixture health({.answered = false});
    test::installRecordingNavigation();
    SettingsCoordinator coordinator(settingsServicesFromContainer());
    // Builds the section anew on each call, so isOn shows the manager's present state.
    const auto healthRow = [&coordinator] { return coordinator.makeHostAppSection().section.items.at(0); };

    healthRow().onSwitchToggle(false);
    EXPECT_EQ(health.defaults().boolean(StoredKeys::appleHealthReadingEnabled), false);
    EXPECT_FALSE(healthRow().isOn);
    EXPECT_EQ(health.prompter().promptCount(), 0);

    healthRow().onSwitchToggle(true);
    EXPECT_EQ(health.defaults().boolean(StoredKeys::appleHealthReadingEnabled), true);
    EXPECT_TRUE(healthRow().isOn);
    // The prompt does not have to appear within the toggle call, so the test waits for it. Without
    // a prompt the wait for the status below would be pointless.
    ASSERT_TRUE(test::waitUntil([&] { return health.prompter().promptCount() == 1; }));
    EXPECT_TRUE(test::waitUntil(
        [&] { return health.manager().authorizationStatus() == HKAuthorizationStatus::sharingAuthorized; }));
    test::HealthFixture::settle();
}

TEST_F(SettingsCoordinatorTest, OnlyPermissionValuesAfterTheFirstRefresh) {
    VornAppsSettingsCoordinator* frame = openSettings();
    // Created before the first processEvents, unlike in the tests above, so a refresh caused by
    // the initial value would be counted.
    QSignalSpy refreshes(frame, &VornAppsSettingsCoordinator::sectionsChanged);
    processEvents();
    EXPECT_EQ(refreshes.count(), 0); // the value present at subscription

    // The value itself is not inspected: repeats and absent values refresh as well.
    permission->publish(HKAuthorizationStatus::sharingAuthorized);
    permission->publish(std::nullopt);
    processEvents();
    // Both values were published before the event loop ran, and they still give two refreshes:
    // they are not merged into one.
    EXPECT_EQ(refreshes.count(), 2);

    // The frame belongs to the navigation and outlives the coordinator, so the spy stays valid and
    // shows that the subscription has ended.
    coordinator.reset();
    permission->publish(HKAuthorizationStatus::sharingDenied);
    processEvents();
    EXPECT_EQ(refreshes.count(), 2);
}

TEST_F(SettingsCoordinatorTest, WithoutAnOpenScreenARefreshDoesNothing) {
    permission->publish(HKAuthorizationStatus::sharingDenied);
    processEvents();
    EXPECT_EQ(coordinator->vornSettingsCoordinator(), nullptr);
    coordinator->refreshHostSections();

    // A closed settings screen is let go.
    VornAppsSettingsCoordinator* frame = openSettings();
    EXPECT_EQ(coordinator->vornSettingsCoordinator(), frame);
    // The recorded list owns the view models, so clearing it destroys the frame. The coordinator
    // then answers null, and the local pointer must not be used again.
    navigation->viewModels.clear();
    EXPECT_EQ(coordinator->vornSettingsCoordinator(), nullptr);
    permission->publish(HKAuthorizationStatus::sharingDenied);
    processEvents();
}

TEST_F(SettingsCoordinatorTest, NotificationsSwitchStoresOneForOnAndTwoForOff) {
    struct Step {
        bool isOn;
        qint64 stored;
        const char* event;
    };
    // The first step starts with nothing stored; the others cover both changes of direction.
    // Unlike haptics, this switch follows the value it is given and logs both directions.
    const Step steps[] = {
        {true, 1, "Settings_SwitchON_Notifications"},
        {false, 2, "Settings_SwitchOFF_Notifications"},
        {true, 1, "Settings_SwitchON_Notifications"},
    };
    QStringList events;
    for (const Step& step : steps) {
        row("Notifications").onSwitchToggle(step.isOn);
        EXPECT_EQ(storage->integer(StoredKeys::notifications), step.stored);
        EXPECT_EQ(storage->notificationState(), step.stored);
        EXPECT_EQ(row("Notifications").isOn, step.isOn);
        events.append(step.event);
    }
    EXPECT_EQ(loggedEventNames(), events);
}

TEST_F(SettingsCoordinatorTest, EditorRowsPushTheirEditorsAndLogTheTap) {
    row("Daily goal").onTap();
    row("Units").onTap();
    EXPECT_EQ(navigation->screens, (QList<Screen>{Screen::editGoalView, Screen::editUnitView}));
    EXPECT_TRUE(qobject_cast<EditGoalViewModel*>(navigation->viewModels.at(0).get()));
    EXPECT_TRUE(qobject_cast<EditUnitViewModel*>(navigation->viewModels.at(1).get()));
    // Only the taps are logged, as no view appears here. With real screens the goal editor adds
    // its own start and end events.
    EXPECT_EQ(loggedEventNames(), (QStringList{"Settings_Tap_DailyGoal", "Settings_Tap_Units"}));
}

TEST_F(SettingsCoordinatorTest, RowsOfAGoneCoordinatorDoNothing) {
    // These copies outlive the coordinator, so their callbacks have to notice that it is gone.
    const QList<SettingsItem> items = coordinator->makeHostAppSection().section.items;
    coordinator.reset();
    Mock::VerifyAndClearExpectations(permission.get());
    // Without an argument list the expectation covers both true and false.
    EXPECT_CALL(*permission, setAppleHealthReading).Times(0);
    items.at(0).onSwitchToggle(false);
    items.at(1).onTap();
    items.at(2).onTap();
    items.at(3).onSwitchToggle(true);
    items.at(4).onSwitchToggle(true);
    EXPECT_TRUE(navigation->screens.isEmpty());
    // An empty store shows that neither the haptics nor the notifications switch wrote anything.
    EXPECT_TRUE(storage->keys().isEmpty());
    EXPECT_TRUE(loggedEventNames().isEmpty());
}

} // namespace
} // namespace dv
