// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every kind of control does the same whichever way it is activated: a click, the keyboard, and
// each action it offers a screen reader.
#include "support/ScreenHarness.h"
#include "support/TestProfile.h"

#include <QAccessibleActionInterface>
#include <QQuickItem>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "app/QmlPlugins.h"

using namespace dv;

namespace {

// One control of each kind. Each counts what its action did in `runs`; the switch row's state
// belongs to its owner, as on the screens, so only the action may change it.
constexpr const char* controlsSource = R"(
import QtQuick
import DorezVorn

Column {
    width: 390

    VornButton {
        objectName: "button"
        property int runs: 0
        width: 100; height: 44
        accessibleName: "Button"
        onClicked: runs += 1
    }
    RoundedRectButton {
        objectName: "filledButton"
        property int runs: 0
        width: 300
        buttonTitle: "Filled"
        onClicked: runs += 1
    }
    ListRow {
        objectName: "switchRow"
        property int runs: 0
        property bool on: false
        title: "Switch"
        accessory: "switch"
        checked: on
        onClicked: { runs += 1; on = !on }
    }
    ListRow {
        objectName: "disabledSwitchRow"
        property int runs: 0
        title: "Disabled switch"
        accessory: "switch"
        enabled: false
        onClicked: runs += 1
    }
    ListRow {
        objectName: "checkRow"
        property int runs: 0
        title: "Choice"
        accessory: "check"
        onClicked: runs += 1
    }
    ListRow {
        objectName: "disclosureRow"
        property int runs: 0
        title: "More"
        accessory: "disclosure"
        onClicked: runs += 1
    }
    SegmentControlView {
        objectName: "segments"
        property int runs: 0
        width: 300
        pickerName: "Period"
        categories: [0, 1, 2]
        titles: ["One", "Two", "Three"]
        selectedCategory: 0
        onCategoryPicked: (category) => { runs += 1; selectedCategory = category }
    }
}
)";

using Activation = std::function<void(test::ScreenHarness&, QQuickItem*)>;

// Has the same signature as spaceOn() and the functions action() returns, so the tests can keep
// all ways of activating a control in one list.
void clickOn(test::ScreenHarness& screen, QQuickItem* item) {
    screen.click(item);
}

void spaceOn(test::ScreenHarness& screen, QQuickItem* item) {
    // Key presses go to the item with the focus, so the control must take it before Space is sent.
    item->forceActiveFocus();
    screen.key(Qt::Key_Space);
}

// A screen reader's action of that name.
Activation action(const QString& name) {
    // The name is captured by value because the returned function outlives this call. The item it
    // is later run on must have an action interface.
    return [name](test::ScreenHarness&, QQuickItem* item) {
        test::ScreenHarness::accessible(item)->actionInterface()->doAction(name);
    };
}

// Gives each test a freshly loaded column of controls, so the counts and the switch start from
// their QML defaults. A test finds a control by its objectName, activates it and then reads the
// properties of the item that owns the state.
class ControlActionsTest : public ::testing::Test {
protected:
    QQuickItem* item(const char* name) const { return screen.item(QString::fromLatin1(name)); }
    // An item without a `runs` property gives 0 and no error, so the count must be read from the
    // item that declares it: `segments`, not `segment1`.
    static int runs(QQuickItem* owner) { return owner->property("runs").toInt(); }

    // The order of these members matters: the profile is there before the harness and outlives it,
    // and the harness must exist before the initializer of `root` calls loadItem().
    test::TestProfile profile;
    test::ScreenHarness screen;
    QQuickItem* root = screen.loadItem(controlsSource);
};

TEST_F(ControlActionsTest, EachControlListsTheActionsOfItsKind) {
    const struct {
        const char* control;
        QAccessible::Role role;
        // Written in alphabetical order, because the names found are sorted before they are
        // compared.
        QStringList actions;
    } cases[] = {
        {"button", QAccessible::Button, {"Press", "SetFocus"}},
        {"filledButton", QAccessible::Button, {"Press", "SetFocus"}},
        {"switchRow", QAccessible::CheckBox, {"Press", "SetFocus", "Toggle"}},
        {"checkRow", QAccessible::Button, {"Press", "SetFocus"}},
        {"disclosureRow", QAccessible::Button, {"Press", "SetFocus"}},
        {"segment1", QAccessible::PageTab, {"Press", "SetFocus"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* accessible = test::ScreenHarness::accessible(item(c.control));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.role);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        QStringList actions = accessible->actionInterface()->actionNames();
        // Only the set of names counts here, not how often or in which order the interface lists
        // them.
        actions.removeDuplicates();
        actions.sort();
        EXPECT_EQ(actions, c.actions);
    }
}

// A click, Space and each listed action other than SetFocus run the control's action once; SetFocus
// gives the control the keyboard focus and runs nothing.
TEST_F(ControlActionsTest, EveryWayOfActivatingAControlRunsItsActionOnce) {
    const struct {
        const char* control;
        // Every control but the last counts its own runs. The segment is made inside
        // SegmentControlView, and its pick arrives in onCategoryPicked, which counts on
        // `segments`.
        const char* owner; // what counts the runs
    } controls[] = {
        {"button", "button"},     {"filledButton", "filledButton"},   {"switchRow", "switchRow"},
        {"checkRow", "checkRow"}, {"disclosureRow", "disclosureRow"}, {"segment1", "segments"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.control);
        QQuickItem* control = item(c.control);
        QQuickItem* owner = item(c.owner);
        ASSERT_TRUE(control && owner);
        QAccessibleActionInterface* actions = test::ScreenHarness::accessible(control)->actionInterface();
        ASSERT_NE(actions, nullptr);

        // After click and Space come the actions the control itself lists, so an action added to a
        // control is tried here without being named.
        std::vector<std::pair<QString, Activation>> ways{{"click", clickOn}, {"Space", spaceOn}};
        for (const QString& name : actions->actionNames())
            ways.emplace_back(name, action(name));
        for (const auto& [way, activate] : ways) {
            SCOPED_TRACE(way.toStdString());
            // The segments pick a segment only when it is not the chosen one already.
            owner->setProperty("selectedCategory", 0);
            // Takes the focus off the control. Space has left it there, and without this step the
            // check for SetFocus would pass even if the action did nothing.
            root->forceActiveFocus();
            // The count is not reset between the ways, so each is judged by the difference it
            // makes.
            const int before = runs(owner);
            activate(screen, control);
            if (way == QAccessibleActionInterface::setFocusAction()) {
                EXPECT_TRUE(control->hasActiveFocus());
                EXPECT_EQ(runs(owner), before);
            } else {
                EXPECT_EQ(runs(owner), before + 1);
            }
        }
    }
}

// The row's `checked` is bound to `on`, and only onClicked flips `on`. A control that assigned
// `checked` itself would break that binding and stop following its owner. The four ways run in
// turn on one row that starts off, so switching on and switching off are both covered.
TEST_F(ControlActionsTest, ASwitchShowsWhatItsOwnerStoredWhicheverWayItIsToggled) {
    QQuickItem* row = item("switchRow");
    const std::pair<const char*, Activation> ways[] = {
        {"click", clickOn},
        {"Space", spaceOn},
        {"Press", action(QAccessibleActionInterface::pressAction())},
        {"Toggle", action(QAccessibleActionInterface::toggleAction())},
    };
    for (const auto& [way, activate] : ways) {
        SCOPED_TRACE(way);
        const bool wasOn = row->property("on").toBool();
        activate(screen, row);
        EXPECT_NE(row->property("on").toBool(), wasOn) << "the owner's state changed";
        EXPECT_EQ(row->property("checked").toBool(), row->property("on").toBool()) << "the row shows it";
        // What a screen reader is told must agree too. The accessible state is a one-bit integer
        // field, so it is made a bool for the comparison.
        EXPECT_EQ(bool(test::ScreenHarness::accessible(row)->state().checked), row->property("on").toBool());
    }
    // The row still follows its owner afterwards.
    row->setProperty("on", false);
    EXPECT_FALSE(row->property("checked").toBool());
}

TEST_F(ControlActionsTest, ADisabledControlDoesNothingWhicheverWayItIsActivated) {
    QQuickItem* row = item("disabledSwitchRow");
    QAccessibleActionInterface* actions = test::ScreenHarness::accessible(row)->actionInterface();
    ASSERT_NE(actions, nullptr);
    screen.click(row);
    // Both actions are requested directly, whether or not a disabled row lists them, because a
    // caller can ask for an action by name without reading the list.
    for (const QString& name :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
        actions->doAction(name);
    // One check covers the click, Press and Toggle: if any of them got through, the count would be
    // at least 1.
    EXPECT_EQ(runs(row), 0);
    // Nothing is bound to `checked` on this row, so a control that flipped it by itself would show
    // up here even with no run counted.
    EXPECT_FALSE(row->property("checked").toBool());
}

} // namespace
