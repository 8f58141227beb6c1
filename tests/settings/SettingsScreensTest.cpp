// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsScreenStack.h"
#include "activity/GoalManager.h"
#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "container/InjectedValues.h"
#include "onboarding/ScreenServices.h"
#include "settings/EditGoalViewDataSourceable.h"
#include "settings/SettingsCoordinator.h"
#include "support/FakeHealthPermission.h"
#include "support/LoggedEvents.h"
#include "support/QtPrinters.h"
#include "support/TestProfile.h"
#include "ui/AppThemeManager.h"
#include "ui/ScreenNavigation.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "app/QmlPlugins.h"

namespace dv {
namespace {

// What a screen reader meets on an item.
struct Spoken {
    // These defaults are also what spoken() returns for a missing item. Such a result reads as
    // unchecked, so tests assert that an item exists before they expect a switch to be off.
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    bool checked = false;
    bool selected = false;

    friend bool operator==(const Spoken&, const Spoken&) = default;
    // Lets a failed comparison print the role, name and states instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Spoken& spoken) {
        return out << spoken.role << " '" << spoken.name.toStdString() << "' checked " << spoken.checked
                   << " selected " << spoken.selected;
    }
};

Spoken spoken(QQuickItem* item) {
    // A null item or one without an accessible interface gives a default Spoken, so the comparison
    // fails without a crash.
    QAccessibleInterface* accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    if (!accessible)
        return {};
    const QAccessible::State state = accessible->state();
    return {accessible->role(), accessible->text(QAccessible::Name), bool(state.checked), bool(state.selected)};
}

void click(QQuickWindow* window, QQuickItem* item) {
    // Ends only this helper: the calling test goes on after a missing item, with the failure
    // recorded.
    ASSERT_TRUE(item);
    // Aims at the item's centre, converted to scene coordinates because the mouse event is sent to
    // the window.
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Tabs until the item has the keyboard focus; false when the focus chain never reaches it.
bool tabTo(QQuickWindow* window, QQuickItem* item) {
    // Twelve presses bound the search, so an item outside the focus chain cannot loop forever. No
    // key is sent when the item already has the focus.
    for (int presses = 0; presses < 12 && window->activeFocusItem() != item; ++presses)
        QTest::keyClick(window, Qt::Key_Tab);
    return window->activeFocusItem() == item;
}

class SettingsScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Switches accessibility on without a screen reader being attached, before any test asks
        // an item for its interface.
        QAccessible::setActive(true);
        // Stored 1 means on, so the notifications switch starts checked in each test of this
        // fixture.
        storage->set(StoredKeys::notifications, qint64(1));
    }
    // Any warning collected by the screen harness fails the test, even when its own checks pass.
    // The screens still exist here, as members are destroyed after TearDown.
    void TearDown() override { EXPECT_EQ(screens->warnings(), QStringList()); }

    // The settings screen as the home screen's settings button opens it.
    void openSettings() {
        coordinator.openSettings();
        ASSERT_EQ(screens->depth(), 1);
        ASSERT_EQ(screens->top()->objectName(), "settingsView");
    }

    // The order matters: the profile comes first, the fake permission and the screen stack follow,
    // and the coordinator is built last from the container they share. Destruction runs the other
    // way, so the coordinator goes before the screens.
    test::TestProfile profile;
    std::shared_ptr<test::FakeHealthPermission> permission =
        test::installFakeHealthPermission(HKAuthorizationStatus::sharingAuthorized);
    std::shared_ptr<UserDefaults> storage = InjectedValues::userDefaults().get();
    std::unique_ptr<test::SettingsScreenStack> screens = std::make_unique<test::SettingsScreenStack>();
    SettingsCoordinator coordinator{settingsServicesFromContainer()};
};

TEST_F(SettingsScreensTest, SettingsShowTheAppSectionWithIconsSwitchesAndDisclosureRows) {
    // With haptics stored as on, all three switches are expected to be checked; the other two are
    // on from the fixture.
    storage->set(StoredKeys::haptics, true);
    openSettings();
    EXPECT_EQ(screens->text("screenTitle"), "Settings");

    const Spoken expected[] = {
        {QAccessible::CheckBox, "Sync health data", true, false},
        {QAccessible::Button, "Daily goal", false, false},
        {QAccessible::Button, "Units", false, false},
        {QAccessible::CheckBox, "Haptics", true, false},
        {QAccessible::CheckBox, "Notifications", true, false},
    };
    const char* accessories[] = {"switch", "disclosure", "disclosure", "switch", "switch"};
    const char* icons[] = {"heart.fill", "target", "ruler.fill", "waveform", "bell.fill"};
    // Carries the lower edge of one row to the next, so the order and the absence of overlap are
    // checked without fixed positions.
    qreal previousBottom = 0;
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        // The name holds the section index and then the row index: settingsRow0_3 is the fourth
        // row of the first section.
        QQuickItem* item = screens->find(QStringLiteral("settingsRow0_%1").arg(row));
        ASSERT_TRUE(item);
        EXPECT_EQ(spoken(item), expected[row]);
        EXPECT_EQ(screens->text("rowTitle", item), expected[row].name);
        EXPECT_EQ(item->property("accessory").toString(), accessories[row]);
        EXPECT_EQ(item->property("symbolSource").toUrl(), QUrl(QStringLiteral("qrc:/symbols/%1.svg").arg(icons[row])));
        // Rows 0 to 3 have a separator below them; the last row has none.
        EXPECT_EQ(item->property("showsSeparator").toBool(), row < 4);
        // One under the other, each tall enough to touch.
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        EXPECT_GE(rect.height(), 44);
        EXPECT_GE(rect.top(), previousBottom);
        previousBottom = rect.bottom();
    }
    // The last row has to end inside the window, so all five rows fit on the default size without
    // scrolling.
    EXPECT_LE(previousBottom, screens->window()->height());
}

TEST_F(SettingsScreensTest, ASwitchDrivesTheCoordinatorAndShowsTheStateReadBack) {
    openSettings();
    QQuickItem* health = screens->find("settingsRow0_0");
    QQuickItem* haptics = screens->find("settingsRow0_3");
    QQuickItem* notifications = screens->find("settingsRow0_4");
    // Needed before the state checks, since a missing item would also read as unchecked.
    ASSERT_TRUE(health && haptics && notifications);
    EXPECT_FALSE(spoken(haptics).checked);

    click(screens->window(), haptics);
    // Can be checked right after the click, because the haptics switch stores its value and
    // updates the row in the same call.
    EXPECT_TRUE(storage->hapticsEnabled());
    EXPECT_TRUE(spoken(haptics).checked);
    EXPECT_TRUE(haptics->property("checked").toBool());

    click(screens->window(), notifications);
    // The fixture stored 1, and switching off stores 2 rather than removing the value.
    EXPECT_EQ(storage->notificationState(), 2);
    EXPECT_FALSE(spoken(notifications).checked);

    EXPECT_CALL(*permission, setAppleHealthReading(false));
    click(screens->window(), health);
    ::testing::Mock::VerifyAndClearExpectations(permission.get());
    // The health switch has to wait: its refresh runs as a separate task on the event loop.
    EXPECT_TRUE(test::waitUntil([&] { return !spoken(health).checked; }))
        << "the rebuilt switch follows the manager";

    // The rows stay the same items across the rebuilds.
    EXPECT_EQ(screens->find("settingsRow0_3"), haptics);
    EXPECT_EQ(test::loggedEventNames(),
              (QStringList{"Settings_SwitchON_Haptics", "Settings_SwitchOFF_Notifications",
                           "Settings_SwitchOFF_AppleHealth"}));
}

// A screen reader's toggle and press store the switch and log it as a click does.
TEST_F(SettingsScreensTest, EveryWayOfTogglingASwitchStoresAndLogsIt) {
    openSettings();
    QQuickWindow* window = screens->window();
    QQuickItem* haptics = screens->find("settingsRow0_3");
    ASSERT_TRUE(haptics);
    // Fetched once and used for several toggles, which works because the row's item survives the
    // rebuild after each of them.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(haptics);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Toggle",
         [&] { accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); }},
        {"Press",
         [&] { accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }},
        {"click", [&] { click(window, haptics); }},
        {"Space",
         [&] {
             // Key events go to the item with the active focus, so the row must have it before
             // Space is sent.
             haptics->forceActiveFocus();
             QTest::keyClick(window, Qt::Key_Space);
         }},
    };
    QStringList expectedEvents;
    for (const auto& [way, toggle] : ways) {
        SCOPED_TRACE(way);
        // Worked out before toggling. Starting from nothing stored, the four ways go on, off, on,
        // off, so the log grows at the first and third way only.
        const bool on = !storage->hapticsEnabled();
        toggle();
        EXPECT_EQ(storage->hapticsEnabled(), on);
        // The store, the accessible state and the item's property are checked separately, since
        // each could fall behind the others.
        EXPECT_EQ(spoken(haptics).checked, on);
        EXPECT_EQ(haptics->property("checked").toBool(), on);
        if (on) // switching haptics off logs nothing
            expectedEvents << "Settings_SwitchON_Haptics";
        EXPECT_EQ(test::loggedEventNames(), expectedEvents);
    }
}

TEST_F(SettingsScreensTest, SwitchesFollowARebuildWhileTheScreenIsOpen) {
    openSettings();
    QQuickItem* health = screens->find("settingsRow0_0");
    QQuickItem* haptics = screens->find("settingsRow0_3");
    ASSERT_TRUE(health && haptics);

    // Writes past the coordinator, so the open screen has no way to know of the change.
    storage->set(StoredKeys::haptics, true);
    EXPECT_FALSE(spoken(haptics).checked); // nothing asked for a rebuild yet
    coordinator.refreshHostSections();
    // No waiting here: a direct call to refreshHostSections rebuilds the rows before it returns.
    EXPECT_TRUE(spoken(haptics).checked);

    // A permission answer while the screen is open rebuilds it.
    permission->readingEnabled = false;
    // The flag above has to change first. The published value only triggers the rebuild, and the
    // switch shows what the manager's reading flag says.
    permission->publish(HKAuthorizationStatus::sharingDenied);
    EXPECT_TRUE(test::waitUntil([&] { return !spoken(health).checked; }));
}

TEST_F(SettingsScreensTest, SwitchesAndRowsWorkFromTheKeyboard) {
    openSettings();
    QQuickWindow* window = screens->window();
    QQuickItem* haptics = screens->find("settingsRow0_3");
    ASSERT_TRUE(tabTo(window, haptics));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(storage->hapticsEnabled());
    EXPECT_TRUE(spoken(haptics).checked);
    EXPECT_EQ(window->activeFocusItem(), haptics); // the rebuild keeps the focus

    // Units stands above Haptics, so moving forward with Tab has to pass the end of the focus
    // chain and come round again.
    ASSERT_TRUE(tabTo(window, screens->find("settingsRow0_2")));
    // Return opens a disclosure row, whereas the switch above was toggled with Space.
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_EQ(screens->depth(), 2);
    EXPECT_EQ(screens->top()->objectName(), "editUnitView");
    QTest::keyClick(window, Qt::Key_Space); // the editor has the focus, not a row yet
    // Had the row kept the focus, the key could have opened a second editor and raised the depth
    // to 3.
    EXPECT_EQ(screens->depth(), 2);
}

TEST_F(SettingsScreensTest, DisclosureRowsOpenTheEditorsAndTheBackControlCloses) {
    openSettings();
    const std::pair<const char*, const char*> rows[] = {{"settingsRow0_1", "editGoalView"},
                                                        {"settingsRow0_2", "editUnitView"}};
    for (const auto& [row, screen] : rows) {
        SCOPED_TRACE(row);
        click(screens->window(), screens->find(row));
        ASSERT_EQ(screens->depth(), 2);
        EXPECT_EQ(screens->top()->objectName(), screen);
        QQuickItem* back = screens->find("backButton");
        // Visibility is checked as well, because an item can be found by name while it is hidden.
        ASSERT_TRUE(back && back->isVisible());
        EXPECT_EQ(spoken(back), (Spoken{QAccessible::Button, "Back"}));
        click(screens->window(), back);
        EXPECT_EQ(screens->depth(), 1);
    }
    // The start event comes before the tap event: pushes are immediate, so the goal editor appears
    // before the coordinator logs the tap. The unit editor adds no events of its own.
    EXPECT_EQ(test::loggedEventNames(),
              (QStringList{"DailyGoal_Start", "Settings_Tap_DailyGoal", "DailyGoal_End", "Settings_Tap_Units"}));
}

TEST_F(SettingsScreensTest, GoalEditorChecksTheStoredGoalAndSpeaksEachRow) {
    // Through the goal manager: it read the store once, when the coordinator was given it.
    InjectedValues::goalManager().get()->setGoal(Goal::high);
    // Opens the editor without the settings screen below it, so it is the only pushed screen.
    coordinator.showEditGoal();
    ASSERT_EQ(screens->top()->objectName(), "editGoalView");
    EXPECT_EQ(screens->text("screenTitle"), "Daily goal");

    // The visible text groups thousands with a no-break space, while the spoken label has plain
    // digits: 14 000 on screen is read from "14000".
    const std::tuple<const char*, const char*, Spoken> rows[] = {
        {"Light", "6\u00a0000 steps per day", {QAccessible::Button, "Light, 6000 steps per day", false, false}},
        {"Recommended",
         "10\u00a0000 steps per day",
         {QAccessible::Button, "Recommended, 10000 steps per day", false, false}},
        {"High", "14\u00a0000 steps per day", {QAccessible::Button, "High, 14000 steps per day", false, true}},
    };
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const auto& [title, detail, expected] = rows[index];
        QQuickItem* row = screens->find(QStringLiteral("goalRow%1").arg(index));
        ASSERT_TRUE(row);
        EXPECT_EQ(screens->text("rowTitle", row), title);
        EXPECT_EQ(screens->text("rowSubtitle", row), detail);
        EXPECT_EQ(spoken(row), expected);
        // The check mark is drawn on the selected row only.
        bool checkShown = false;
        // Looks through all descendants, since the check mark may be nested. A hidden one does not
        // count, so rows may keep the item and only toggle its visibility.
        for (QQuickItem* child : row->findChildren<QQuickItem*>())
            checkShown = checkShown || (child->property("name").toString() == "checkmark" && child->isVisible());
        EXPECT_EQ(checkShown, expected.selected);
    }
}

TEST_F(SettingsScreensTest, ChoosingAGoalStoresItAndClosesTheEditor) {
    openSettings();
    click(screens->window(), screens->find("settingsRow0_1"));
    ASSERT_EQ(screens->top()->objectName(), "editGoalView");

    QQuickWindow* window = screens->window();
    QQuickItem* high = screens->find("goalRow2");
    // The third goal is reached by keyboard alone, which shows that the rows of the editor are
    // part of the focus chain.
    ASSERT_TRUE(tabTo(window, high));
    QTest::keyClick(window, Qt::Key_Space);
    // One key press both stores the goal and closes the editor; there is no separate confirmation.
    EXPECT_EQ(storage->string(StoredKeys::selectedGoal), "high");
    EXPECT_EQ(screens->depth(), 1);
    EXPECT_EQ(screens->top()->objectName(), "settingsView");
    // The choice is logged before the end event, so the goal is recorded before the editor
    // disappears.
    EXPECT_EQ(test::loggedEventNames(),
              (QStringList{"DailyGoal_Start", "Settings_Tap_DailyGoal", "DailyGoal_Tap_High", "DailyGoal_End"}));

    // A tap does the same.
    coordinator.showEditGoal();
    click(window, screens->find("goalRow0"));
    EXPECT_EQ(storage->string(StoredKeys::selectedGoal), "light");
    // The settings screen is still open from the first half, so closing the editor returns to
    // depth 1 and not to 0.
    EXPECT_EQ(screens->depth(), 1);
}

TEST_F(SettingsScreensTest, UnitEditorChecksMetricByDefaultAndClosesOnAChoice) {
    // No unit has been stored by this test, so the checked row shows the default.
    coordinator.showEditUnit();
    ASSERT_EQ(screens->top()->objectName(), "editUnitView");
    EXPECT_EQ(screens->text("screenTitle"), "Units");
    QQuickItem* imperial = screens->find("unitRow0");
    QQuickItem* metric = screens->find("unitRow1");
    ASSERT_TRUE(imperial && metric);
    EXPECT_EQ(spoken(imperial), (Spoken{QAccessible::Button, "Imperial system (miles / inches)", false, false}));
    EXPECT_EQ(spoken(metric), (Spoken{QAccessible::Button, "Metric (km / cm)", false, true}));
    // The subtitle item exists in a unit row but is hidden, as these choices have no detail text.
    EXPECT_FALSE(screens->find("rowSubtitle")->isVisible());

    // A screen reader's press chooses as a tap does.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(imperial);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    // Pressing closes the editor, so neither the row nor its interface may be used after this
    // line.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The imperial choice is stored under the text "inch", not under the label shown.
    EXPECT_EQ(storage->string(StoredKeys::selectedUnit), "inch");
    EXPECT_EQ(screens->depth(), 0);
    // The coordinator logs this event in showEditUnit itself, so it appears even though no row was
    // tapped.
    EXPECT_EQ(test::loggedEventNames(), QStringList{"Settings_Tap_Units"}); // the editor logs nothing
}

// What a goal editor driven by a fake saw, kept past the fake's life.
struct GoalEditorCalls {
    QList<Goal> chosen;
    int appearances = 0;
    int disappearances = 0;
};

// The smallest goal editor: fixed texts, the check where the test puts it, and a record of calls.
class FakeGoalEditor : public EditGoalViewDataSourceable {
public:
    // Keeps a reference to the record, which therefore has to outlive the fake.
    explicit FakeGoalEditor(GoalEditorCalls& calls) : calls_(calls) { emit rowsChanged(); }

    void check(Goal goal) {
        // Set before the signal, because whoever reacts to it reads the selection again through
        // isSelected.
        checked_ = goal;
        emit rowsChanged();
    }

    bool isSelected(Goal goal) const override { return goal == checked_; }
    void select(Goal goal) override {
        // Records the goal before dismissing, and leaves the check where it was: choosing does not
        // select in this fake.
        calls_.chosen.append(goal);
        dismiss();
    }
    void onAppear() override { ++calls_.appearances; }
    void onDisappear() override { ++calls_.disappearances; }
    QString title() const override { return QStringLiteral("Fake goals"); }
    // Built afresh on each call from the list of goals, so the check follows the present
    // selection. The three texts differ for each goal, which shows which one the view puts where.
    QList<ChoiceRow> rows() const override {
        QList<ChoiceRow> rows;
        for (Goal goal : goals)
            rows.append({.title = rawValue(goal),
                         .detail = QStringLiteral("detail %1").arg(rawValue(goal)),
                         .accessibilityLabel = QStringLiteral("spoken %1").arg(rawValue(goal)),
                         .isSelected = isSelected(goal)});
        return rows;
    }

private:
    GoalEditorCalls& calls_;
    // The middle row starts checked, so a later move to the last row changes two rows.
    Goal checked_ = Goal::recommended;
};

TEST_F(SettingsScreensTest, TheGoalEditorShowsAndDrivesAnyDataSource) {
    // Declared before the fake is created and read after it is gone.
    GoalEditorCalls calls;
    auto owned = std::make_unique<FakeGoalEditor>(calls);
    // Ownership passes to the navigation on the push. This pointer stays usable until the fake is
    // destroyed and is null from then on.
    const QPointer<FakeGoalEditor> fake = owned.get();
    // Pushes past the coordinator, so no tap event is logged and the view meets only the data
    // source interface.
    InjectedValues::navigation().get()->push(Screen::editGoalView, std::move(owned));
    ASSERT_EQ(screens->depth(), 1);
    ASSERT_EQ(screens->top()->objectName(), "editGoalView");
    EXPECT_EQ(calls.appearances, 1);
    EXPECT_EQ(screens->text("screenTitle"), "Fake goals");

    const std::pair<const char*, Spoken> rows[] = {
        {"light", {QAccessible::Button, "spoken light", false, false}},
        {"recommended", {QAccessible::Button, "spoken recommended", false, true}},
        {"high", {QAccessible::Button, "spoken high", false, false}},
    };
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        QQuickItem* row = screens->find(QStringLiteral("goalRow%1").arg(index));
        ASSERT_TRUE(row);
        EXPECT_EQ(screens->text("rowTitle", row), rows[index].first);
        EXPECT_EQ(screens->text("rowSubtitle", row), QStringLiteral("detail %1").arg(rows[index].first));
        EXPECT_EQ(spoken(row), rows[index].second);
    }

    // The check moves on the rows already shown.
    QQuickItem* high = screens->find("goalRow2");
    fake->check(Goal::high);
    // The same item is still there, so a change of selection updates the rows in place. Recreated
    // rows would lose the keyboard focus.
    EXPECT_EQ(screens->find("goalRow2"), high);
    EXPECT_TRUE(spoken(high).selected);
    EXPECT_FALSE(spoken(screens->find("goalRow1")).selected);

    // A choice goes to the data source, whose dismissal closes the editor and ends its view model.
    click(screens->window(), screens->find("goalRow0"));
    EXPECT_EQ(calls.chosen, QList<Goal>{Goal::light});
    // The fake's select only calls dismiss, so the closing is the view's answer to that and not
    // something a real view model does.
    EXPECT_EQ(screens->depth(), 0);
    EXPECT_EQ(calls.disappearances, 1);
    // The screen closes at once, but its view model is destroyed later by the event loop, so the
    // test waits for the pointer to clear.
    EXPECT_TRUE(test::waitUntil([&] { return fake.isNull(); }));
    EXPECT_TRUE(test::loggedEventNames().isEmpty()) << "the fake logs nothing, and neither does the view";
}

// Renders each screen light and dark, phone and tablet, for a look at them in the build folder.
TEST_F(SettingsScreensTest, ScreensRenderInEveryThemeAndSize) {
    storage->set(StoredKeys::selectedGoal, QStringLiteral("recommended"));
    const QDir folder(QStringLiteral(DOREZVORN_SCREENSHOT_DIR));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    // Two sizes, two appearances and three screens give twelve images, named like
    // goal-phone-dark.png.
    const std::pair<const char*, QSize> sizes[] = {{"phone", QSize(390, 844)}, {"tablet", QSize(1024, 768)}};
    for (const bool dark : {false, true}) {
        AppThemeManager::shared().setForcedAppearance(dark ? AppThemeManager::Appearance::dark : AppThemeManager::Appearance::light);
        for (const auto& [sizeName, size] : sizes) {
            // The same window is resized for each size, so the layouts must adapt to a change and
            // not only to a starting size.
            screens->window()->resize(size);
            const std::pair<const char*, std::function<void()>> shown[] = {
                {"settings", [this] { coordinator.openSettings(); }},
                {"goal", [this] { coordinator.showEditGoal(); }},
                {"unit", [this] { coordinator.showEditUnit(); }},
            };
            for (const auto& [screen, open] : shown) {
                open();
                const QImage image = screens->grab();
                // The image is measured in device pixels: at a ratio of 2 the phone size of 390 by
                // 844 gives 780 by 1688.
                ASSERT_EQ(image.size(), size * screens->window()->effectiveDevicePixelRatio());
                const QString name = QStringLiteral("%1-%2-%3.png").arg(screen, sizeName, dark ? "dark" : "light");
                EXPECT_TRUE(image.save(folder.filePath(name))) << name.toStdString();
                // The container hands out the navigation by its interface; the cast reaches the
                // navigator that holds the pushed screens.
                auto* navigator = dynamic_cast<ScreenNavigator*>(InjectedValues::navigation().get().get());
                ASSERT_TRUE(navigator);
                // Closes the screen again, so the next one opens over the empty first item and not
                // over its predecessor.
                navigator->pop();
            }
        }
    }
    // The theme manager is shared and outlives this test, so the forced appearance is cleared to
    // keep later tests from being drawn dark.
    AppThemeManager::shared().setForcedAppearance(std::nullopt);
}

} // namespace
} // namespace dv
