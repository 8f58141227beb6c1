// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The AI button opens the insights sheet; the sheet loaded from its real QML, offscreen.
#include "NewYorkMorning.h"
#include "support/HealthFixture.h"
#include "support/LanguageScope.h"
#include "support/ScreenHarness.h"

#include "activity/GoalManager.h"
#include "app/CompositionRoot.h"
#include "home/HomeViewModel.h"
#include "onboarding/ScreenServices.h"
#include "insights/InsightsViewModel.h"
#include "ui/Fonts.h"
#include "ui/ScreenNavigation.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The QML plugin is imported once per program, in HealthDataWindowTest.cpp.

namespace dv {
namespace {

using test::HealthFixture;
using test::newYork;
using test::waitUntil;
using ::testing::HasSubstr;


// Opens the insights sheet twice: once through the home screen's AI button and the shared
// navigator, checking the view model alone, and once as the real QML item in a window, worked by
// accessibility action and by key. Both tests start from the same seeded steps, wait until the
// model has finished loading, and then read answers by question number. The seeded days are 3 to 5
// March with 12 000, 10 000 and 13 000 steps, plus 4000 this morning, which makes 39 000 for the
// week from Sunday.
void seed(HealthFixture& health) {
    const char* days[] = {"2024-03-03", "2024-03-04", "2024-03-05"};
    const double steps[] = {12000, 10000, 13000};
    for (int i = 0; i < 3; ++i) {
        // The named byte arrays keep the text alive while addSteps reads the raw pointers. The
        // offset is New York's standard time, still in force on these days.
        const QByteArray start = QByteArray(days[i]) + "T12:00:00-05:00";
        const QByteArray end = QByteArray(days[i]) + "T13:00:00-05:00";
        health.addSteps(start.constData(), end.constData(), steps[i]);
    }
    health.addSteps("2024-03-06T08:00:00-05:00", "2024-03-06T09:00:00-05:00", 4000);
}

TEST(InsightsSheet, TheAIButtonOpensTheSheetWhoseAnswersFollowTheGoal) {
    test::LanguageScope english(QStringLiteral("en"));  // weeks start on Sunday
    HealthFixture health(newYork());
    seed(health);
    HomeViewModel home{homeServicesFromContainer()};
    home.didTapVornAI();
    EXPECT_EQ(health.analytics().count(AnalyticsEvent::homeTapVornAI), 1);
    const auto navigator = std::dynamic_pointer_cast<ScreenNavigator>(InjectedValues::navigation().get());
    ASSERT_TRUE(navigator);
    EXPECT_EQ(navigator->topScreen(), Screen::insightsSheet);
    auto* sheet = qobject_cast<InsightsViewModel*>(navigator->topViewModel());
    ASSERT_NE(sheet, nullptr);
    // Loading finishes asynchronously, so answers and bars are read only after this wait.
    ASSERT_TRUE(waitUntil([&] { return !sheet->loading(); }));
    EXPECT_EQ(sheet->questions().size(), 5);
    // The thousands separator is a no-break space; the escape takes exactly four hex digits, so
    // the zeros after it are ordinary text.
    EXPECT_THAT(sheet->answerText().toStdString(), HasSubstr("39\u00a0000 steps so far this week"));
    // The chart has a bar for all seven days of the week, though only four have begun.
    EXPECT_EQ(sheet->bars().size(), 7);

    sheet->setSelectedQuestion(1);
    // The 10 000 steps of 4 March equal the goal and count as reached, and today's 4000 don't
    // break the run, which gives three days.
    EXPECT_THAT(sheet->answerText().toStdString(), HasSubstr("3 days in a row at or above your goal of 10\u00a0000 steps"));
    // The goal changes while the sheet is open; the text must move to 14 000 without the question
    // being chosen again.
    InjectedValues::goalManager().get()->setGoal(Goal::high);
    EXPECT_TRUE(waitUntil([&] { return sheet->answerText().contains("14\u00a0000"); }))
        << sheet->answerText().toStdString();
    navigator->pop();
}

TEST(InsightsSheet, QuestionsAreReachedByKeyboardAndScreenReader) {
    test::LanguageScope english(QStringLiteral("en"));
    HealthFixture health(newYork());
    seed(health);
    Fonts::registerBundledFonts();
    QQmlEngine engine;
    QStringList warnings;
    engine.setOutputWarningsToStandardError(false);
    // Connected before the component is created, so that warnings raised while the sheet loads are
    // collected too.
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& list) {
        for (const QQmlError& warning : list)
            warnings << warning.toString();
    });
    // Declared before the object that holds the sheet, so the model is destroyed after it and the
    // QML never outlives its vm.
    InsightsViewModel model{insightSources()};
    ASSERT_TRUE(waitUntil([&] { return !model.loading(); }));
    QQuickWindow window;
    window.resize(390, 844);
    QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/DorezVorn/Features/insights/InsightsSheet.qml"));
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{"vm", QVariant::fromValue(&model)}}));
    auto* sheet = qobject_cast<QQuickItem*>(object.get());
    ASSERT_NE(sheet, nullptr) << qPrintable(component.errorString());
    // This sets the visual parent only; the unique_ptr above still owns the sheet.
    sheet->setParentItem(window.contentItem());
    sheet->setSize(window.size());
    window.show();

    QQuickItem* best = test::ScreenHarness::findIn(sheet, "insightQuestion2");
    ASSERT_NE(best, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(best);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), "What was my best day?");
    EXPECT_FALSE(accessible->state().selected);
    // Presses the button the way a screen reader does, without a pointer or key event.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(model.selectedQuestion(), 2);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(best)->state().selected);
    EXPECT_THAT(model.answerText().toStdString(), HasSubstr("Your best day ever was Mar 5, 2024"));

    QQuickItem* streak = test::ScreenHarness::findIn(sheet, "insightQuestion1");
    // A key sent to the window goes to the item with active focus, so the focus has to be set
    // before Space is pressed.
    streak->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(model.selectedQuestion(), 1);
    // The chart is looked up while the streak question is selected; the best-day answer comes
    // without bars.
    QQuickItem* chart = test::ScreenHarness::findIn(sheet, "insightChart");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_THAT(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Name).toStdString(),
                HasSubstr("Tuesday, Mar 5, 13\u00a0000"));

    if (const QByteArray dir = qgetenv("DOREZVORN_SCREENSHOT_DIR"); !dir.isEmpty()) {
        model.setSelectedQuestion(0);
        // Lets the change of question reach the items before the picture is taken.
        test::processEvents();
        window.grabWindow().save(QString::fromLocal8Bit(dir) + "/insights-sheet.png");
    }
    // Checked last, so it covers loading, both ways of choosing and the optional screenshot.
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join('\n'));
}

} // namespace
} // namespace dv
