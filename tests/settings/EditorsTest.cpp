// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/GoalManager.h"
#include "activity/StoredKeys.h"
#include "activity/UnitManager.h"
#include "container/InjectedValues.h"
#include "settings/EditGoalViewModel.h"
#include "settings/EditUnitViewModel.h"
#include "support/LanguageScope.h"
#include "support/LoggedEvents.h"
#include "support/TestProfile.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::loggedEventNames;

// Gives one flag per row in display order, so a single comparison shows both that the right row is
// checked and that no other is.
QList<bool> checks(const ChoiceListViewModel& editor) {
    QList<bool> list;
    for (const ChoiceRow& row : editor.rows())
        list.append(row.isSelected);
    return list;
}

// The editors over the profile's managers, as the settings open them.
EditGoalViewModel goalEditor() {
    // The editor is a QObject and can be neither copied nor moved. Returning it by value works
    // because the returned temporary is built directly in the caller's variable, so keep this a
    // single return expression.
    return EditGoalViewModel(InjectedValues::goalManager().get(), InjectedValues::analytics().get());
}
// No analytics is passed here, unlike for the goal editor, which fits the tests below that expect
// no events from choosing a unit.
EditUnitViewModel unitEditor() { return EditUnitViewModel(InjectedValues::unitManager().get()); }

class EditorsTest : public ::testing::Test {
protected:
    // Must stay above storage: members are initialised in order of declaration, so the profile
    // exists before the user defaults are fetched from the container.
    test::TestProfile profile;
    std::shared_ptr<UserDefaults> storage = InjectedValues::userDefaults().get();
};

TEST_F(EditorsTest, GoalEditorOpensWithTheStoredGoalChecked) {
    // The goal is written directly to storage and before the editor is created, so the checked row
    // has to come from the stored value.
    storage->set(StoredKeys::selectedGoal, QStringLiteral("high"));
    const EditGoalViewModel editor = goalEditor();
    EXPECT_EQ(editor.selectedGoal(), Goal::high);
    EXPECT_EQ(editor.selectedGoalRawValue(), "high");
    EXPECT_TRUE(editor.isSelected(Goal::high));
    EXPECT_FALSE(editor.isSelected(Goal::recommended));
    EXPECT_EQ(checks(editor), (QList<bool>{false, false, true}));
    EXPECT_FALSE(editor.shouldDismiss());
    EXPECT_EQ(editor.title(), "Daily goal");

    const QList<ChoiceRow> rows = editor.rows();
    ASSERT_EQ(rows.size(), 3);
    // The visible text groups thousands with a no-break space, which keeps the number on one line,
    // while the accessibility label has plain digits. Comparing whole rows catches a mix-up of the
    // two.
    const ChoiceRow expected[] = {
        {"Light", "6\u00a0000 steps per day", "Light, 6000 steps per day", false},
        {"Recommended", "10\u00a0000 steps per day", "Recommended, 10000 steps per day", false},
        {"High", "14\u00a0000 steps per day", "High, 14000 steps per day", true},
    };
    for (int i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows.at(i), expected[i]) << rows.at(i).detail.toStdString();
}

TEST_F(EditorsTest, GoalEditorTextsFollowTheLanguage) {
    EditGoalViewModel editor = goalEditor();
    QSignalSpy changes(&editor, &ChoiceListViewModel::rowsChanged);
    // The language changes while the editor is already open. It must announce new rows and give
    // German texts without being recreated, and at least one signal is enough because repeats do
    // no harm.
    test::LanguageScope german(QStringLiteral("de"));
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(editor.title(), "Tagesziel");
    const ChoiceRow recommended = editor.rows().at(1);
    EXPECT_EQ(recommended.title, "Empfohlen");
    EXPECT_EQ(recommended.detail, "10\u00a0000 Schritte pro Tag");
    EXPECT_EQ(recommended.accessibilityLabel, "Empfohlen, 10000 Schritte pro Tag");
}

TEST_F(EditorsTest, ChoosingAGoalStoresItLogsItAndDismisses) {
    // The position in this array is also the row that gets selected, so the entries must follow
    // the order of the editor's list.
    const std::pair<Goal, const char*> cases[] = {
        {Goal::light, "DailyGoal_Tap_Light"},
        {Goal::recommended, "DailyGoal_Tap_Recommended"}, // the goal already selected
        {Goal::high, "DailyGoal_Tap_High"},
    };
    QStringList events;
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto [goal, event] = cases[row];
        SCOPED_TRACE(event);
        storage->remove(StoredKeys::selectedGoal);
        InjectedValues::goalManager().get()->setGoal(Goal::recommended);
        // Setting the goal gave every pass the same starting point. Removing the stored key again
        // makes sure that the value found after selectRow was written by that call, even when the
        // goal was selected already.
        storage->remove(StoredKeys::selectedGoal);

        EditGoalViewModel editor = goalEditor();
        QSignalSpy dismissals(&editor, &ChoiceListViewModel::shouldDismissChanged);
        editor.selectRow(static_cast<int>(row));
        EXPECT_EQ(storage->string(StoredKeys::selectedGoal), rawValue(goal));
        EXPECT_EQ(editor.selectedGoal(), goal);
        EXPECT_TRUE(editor.isSelected(goal));
        EXPECT_TRUE(editor.shouldDismiss());
        EXPECT_EQ(dismissals.count(), 1);
        events.append(event);
    }
    // The list is compared once after all passes. It holds just one event per tap, so the setGoal
    // calls that prepare each pass must not have logged anything.
    EXPECT_EQ(loggedEventNames(), events);
}

// The editor has to follow the manager, but only a choice made in the editor itself may close it
// or log a tap.
TEST_F(EditorsTest, GoalChangedElsewhereMovesTheCheckWithoutClosing) {
    EditGoalViewModel editor = goalEditor();
    QSignalSpy selections(&editor, &EditGoalViewModel::selectedGoalChanged);
    InjectedValues::goalManager().get()->setGoal(Goal::light);
    EXPECT_EQ(editor.selectedGoal(), Goal::light);
    EXPECT_EQ(checks(editor), (QList<bool>{true, false, false}));
    EXPECT_EQ(selections.count(), 1);
    EXPECT_FALSE(editor.shouldDismiss());
    EXPECT_TRUE(loggedEventNames().isEmpty());
}

TEST_F(EditorsTest, TheRowsModelChangesOnlyTheRowsWhoseCheckMoved) {
    EditGoalViewModel editor = goalEditor();
    QAbstractItemModel* rows = editor.rowModel();
    // Watches the model during the whole test and aborts if its signals or indexes break the rules
    // of Qt's item models.
    QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(rows->rowCount(), 3);
    const int item = rows->roleNames().key("item");
    EXPECT_EQ(rows->data(rows->index(1, 0), item).value<ChoiceRow>(), editor.rows().at(1));

    QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    // The check moves from row 1 to row 2. A reset would make a view rebuild all its rows, so only
    // those two may be reported.
    InjectedValues::goalManager().get()->setGoal(Goal::high);
    EXPECT_EQ(reset.count(), 0) << "the rows shown stay";
    QList<int> changedRows;
    for (const QList<QVariant>& change : changed)
        changedRows.append(change.at(0).toModelIndex().row());
    EXPECT_EQ(changedRows, (QList<int>{1, 2}));
    EXPECT_TRUE(rows->data(rows->index(2, 0), item).value<ChoiceRow>().isSelected);
}

TEST_F(EditorsTest, GoalEditorLogsStartAndEndAndIgnoresRowsOutsideTheList) {
    EditGoalViewModel editor = goalEditor();
    editor.onAppear();
    // The valid rows are 0 to 2, so these two calls hit the nearest values outside. They must
    // neither store, log nor dismiss, which leaves just the start and end events.
    editor.selectRow(-1);
    editor.selectRow(3);
    editor.onDisappear();
    EXPECT_FALSE(editor.shouldDismiss());
    EXPECT_FALSE(storage->object(StoredKeys::selectedGoal));
    EXPECT_EQ(loggedEventNames(), (QStringList{"DailyGoal_Start", "DailyGoal_End"}));
}

// The order of the list and the default are independent: inch comes first, yet cm is checked while
// nothing is stored.
TEST_F(EditorsTest, UnitEditorWithNothingStoredOffersImperialFirstAndChecksMetric) {
    const EditUnitViewModel editor = unitEditor();
    EXPECT_EQ(editor.units(), (std::vector{Unit::inch, Unit::cm}));
    EXPECT_EQ(editor.selectedUnit(), Unit::cm);
    EXPECT_EQ(editor.selectedUnitRawValue(), "cm");
    EXPECT_EQ(editor.title(), "Units");
    const QList<ChoiceRow> rows = editor.rows();
    ASSERT_EQ(rows.size(), 2);
    // Units have no detail text, and the accessibility label is then the title alone, without a
    // trailing comma.
    EXPECT_EQ(rows.at(0),
              (ChoiceRow{"Imperial system (miles / inches)", "", "Imperial system (miles / inches)", false}));
    EXPECT_EQ(rows.at(1), (ChoiceRow{"Metric (km / cm)", "", "Metric (km / cm)", true}));

    test::LanguageScope german(QStringLiteral("de"));
    EXPECT_EQ(editor.title(), "Einheiten");
    EXPECT_EQ(editor.rows().at(1).title, "Metrisch (km / cm)");
}

TEST_F(EditorsTest, ChoosingAUnitStoresItTellsEveryObserverAndDismissesWithoutEvents) {
    // Declared before the subscription that refers to it, so it is destroyed after it.
    std::vector<Unit> observed;
    const Cancellable observer = InjectedValues::unitObserver().get()->unitPublisher().sink(
        [&observed](Unit unit) { observed.push_back(unit); });

    EditUnitViewModel editor = unitEditor();
    QSignalSpy dismissals(&editor, &ChoiceListViewModel::shouldDismissChanged);
    editor.selectRow(0);
    EXPECT_EQ(storage->string(StoredKeys::selectedUnit), "inch");
    // The first value is the current unit, delivered on subscribing, and the second comes from the
    // selection. Dropping either would leave an observer with a stale unit.
    EXPECT_EQ(observed, (std::vector{Unit::cm, Unit::inch}));
    EXPECT_EQ(checks(editor), (QList<bool>{true, false}));
    EXPECT_TRUE(editor.shouldDismiss());

    // The unit already selected is stored again; the editor stays dismissed.
    storage->remove(StoredKeys::selectedUnit);
    // Choosing the same unit again must still write it, as the key was just removed. The dismiss
    // flag is already true and does not change, so its signal count stays at 1.
    editor.select(Unit::inch);
    EXPECT_EQ(storage->string(StoredKeys::selectedUnit), "inch");
    EXPECT_EQ(observed.back(), Unit::inch);
    EXPECT_EQ(dismissals.count(), 1);
    EXPECT_TRUE(loggedEventNames().isEmpty());
}

// The counterpart of the goal test: a change made through the manager reaches the open editor, and
// the editor stays open.
TEST_F(EditorsTest, UnitChangedElsewhereMovesTheCheckWithoutClosing) {
    EditUnitViewModel editor = unitEditor();
    InjectedValues::unitManager().get()->setUnit(Unit::inch);
    EXPECT_EQ(editor.selectedUnit(), Unit::inch);
    EXPECT_FALSE(editor.shouldDismiss());
}

} // namespace
} // namespace dv
