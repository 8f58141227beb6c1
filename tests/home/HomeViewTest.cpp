// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RingPicture.h"
#include "activity/UserDefaults.h"
#include "analytics/AnalyticsEvent.h"
#include "charts/HistoryChartViewModel.h"
#include "ui/components/SymbolImages.h"
#include "container/InjectedValues.h"
#include "home/HomeViewModel.h"
#include "onboarding/ScreenServices.h"
#include "platform/application/Application.h"
#include "ui/GadgetListModel.h"
#include "settings/EditGoalViewModel.h"
#include "settings/SettingsCoordinator.h"
#include "support/HealthFixture.h"
#include "support/ScreenHarness.h"
#include "ui/AppThemeManager.h"
#include "ui/ScreenNavigation.h"

#include <QAccessible>
#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

// The app's QML module is a static plugin.
#include "app/QmlPlugins.h"

using namespace dv;
using test::HealthFixture;

namespace {

// Loads the home screen's QML into a test window, over a fixture of health samples or over a fake
// data source, and checks what it shows, speaks and reports. The fixture is created first in each
// test, because the models and the coordinator take their services from the container. Items are
// then looked up by object name, driven by click, key or accessibility action, and read back
// through their properties, the navigator or the analytics counts. Figures that can arrive late
// are waited for before they are compared. The last test also draws the screen and compares pixels
// of the ring with the model's colours.
const QByteArray homeView = "import DorezVorn\nHomeView {}\n";

// Records a failure and still returns null when the item has no interface, so a caller that must
// not go on has to test the result, as press() does. The item itself must exist, since its name
// goes into the failure message.
QAccessibleInterface* accessible(QQuickItem* item) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(item);
    EXPECT_TRUE(interface) << item->objectName().toStdString();
    return interface;
}

// Triggers the item the way a screen reader does, without pointer or focus. A failed assertion
// leaves this helper and not the calling test, which then fails on its own counts as well.
void press(QQuickItem* item) {
    QAccessibleInterface* interface = accessible(item);
    ASSERT_TRUE(interface && interface->actionInterface());
    interface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The home screen over the fixture's store, with the view model and coordinator the initial
// flow would give it.
struct HomeScreen {
    // Loads the QML with pointers to the two members below. The body runs once they are
    // constructed, so the screen's first bindings already see complete objects.
    explicit HomeScreen(QSize size = test::ScreenHarness::phone) {
        screen.loadItem(
            homeView,
            {{"vm", QVariant::fromValue(&home)}, {"settingsCoordinator", QVariant::fromValue(&coordinator)}},
            size);
        // Settling here, after the load, lets a test read the first state straight after
        // constructing the screen.
        HealthFixture::settle();
    }
    QQuickItem* find(const char* name) const { return screen.item(QString::fromLatin1(name)); }

    // The order of these members matters: the harness comes last, so it is destroyed first and the
    // QML never outlives the model and the coordinator it points to.
    HomeViewModel home{homeServicesFromContainer()};
    SettingsCoordinator coordinator{settingsServicesFromContainer()};
    test::ScreenHarness screen;
};

} // namespace

TEST(HomeView, ShowsTheWarningAndNoChartWhileReadingIsNotSetUp) {
    HealthFixture health({.answered = false});
    HomeScreen screen;
    QQuickItem* warning = screen.find("healthWarningRow");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(screen.find("healthWarningText")->property("text").toString(),
              "Health data is unavailable on this device.");
    QQuickItem* list = screen.find("homeList");
    // The two rows need not share a parent, so both top edges are mapped into the list's
    // coordinates before they are compared.
    EXPECT_LT(warning->mapToItem(list, QPointF()).y(),
              screen.find("ringSection")->mapToItem(list, QPointF()).y())
        << "the warning is the first row";
    EXPECT_FALSE(screen.find("chartSection")->isVisible());
}

// The warning leads to where access is given, the Health data window's Access page (the app's
// settings page), for the pointer, the keyboard and a screen reader alike.
TEST(HomeView, TheWarningIsAButtonThatOpensTheAccessPage) {
    HealthFixture health({.answered = false});
    HomeScreen screen;
    // The spy is connected before any input, and its count runs on through the test: 1 after the
    // click, 2 after the accessibility press, 3 after Return. A route that fired twice or not at
    // all would show at its own step.
    QSignalSpy settingsPage(InjectedValues::application().get().get(), &Application::settingsPageRequested);
    QQuickItem* button = screen.find("healthWarningButton");
    ASSERT_TRUE(button && button->isVisible());
    QAccessibleInterface* spoken = accessible(button);
    EXPECT_EQ(spoken->role(), QAccessible::Button);
    EXPECT_EQ(spoken->text(QAccessible::Name), "Health data is unavailable on this device.");
    EXPECT_EQ(spoken->text(QAccessible::Description), "Opens the Health data window to give access.");

    screen.screen.click(button);
    EXPECT_EQ(settingsPage.count(), 1);
    press(button);
    EXPECT_EQ(settingsPage.count(), 2);
    // Keys go to the item with focus, so the button takes it before Return is sent.
    button->forceActiveFocus();
    screen.screen.key(Qt::Key_Return);
    EXPECT_EQ(settingsPage.count(), 3);
}

TEST(HomeView, WithReadingSetUpShowsTheChartAndNoWarning) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    // The walk lies on the same day as the fixture's clock and ends nine hours before it, so its
    // 8421 steps make up today's count.
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 8421);
    HomeScreen screen;
    EXPECT_FALSE(screen.find("healthWarningRow")->isVisible());
    EXPECT_TRUE(screen.find("chartSection")->isVisible());
    EXPECT_TRUE(screen.find("stepsChart")->isVisible());

    // The title, the steps spoken with the goal, the goal row as one button.
    EXPECT_EQ(screen.find("screenTitle")->property("text").toString(), "Dorez Vorn");
    QQuickItem* steps = screen.find("stepsText");
    EXPECT_EQ(steps->property("text").toString(), "8421");
    EXPECT_EQ(accessible(steps)->text(QAccessible::Name), "8421 steps out of 10000");
    QAccessibleInterface* goal = accessible(screen.find("goalRow"));
    EXPECT_EQ(goal->role(), QAccessible::Button);
    EXPECT_EQ(goal->text(QAccessible::Name), "Daily goal: 10000");
    // With no accessible children, a screen reader meets the row as one button and not as a
    // button, a label and a number in turn.
    EXPECT_EQ(goal->childCount(), 0);
    // The goal is drawn with a no-break space between the thousands, while the spoken name above
    // has the plain 10000. The expected text must hold that same character, as an ordinary space
    // would not compare equal.
    EXPECT_EQ(screen.find("goalText")->property("text").toString(), "10\u00a0000");
    EXPECT_EQ(accessible(screen.find("vornAIButton"))->text(QAccessible::Name), "Ask Vorn AI");

    // Calories and distance rows, each spoken as one text.
    QAccessibleInterface* calories = accessible(screen.find("summaryRow0"));
    EXPECT_EQ(calories->role(), QAccessible::StaticText);
    // No energy or distance was added, so only the spoken label and its comma are compared and the
    // figure is left open.
    EXPECT_TRUE(calories->text(QAccessible::Name).startsWith("Calories, "));
    EXPECT_TRUE(accessible(screen.find("summaryRow1"))->text(QAccessible::Name).startsWith("Distance, "));
}

// The figure's font is sized in the layout's unit, so an ordinary count fits its 72-high box at full
// size and the summary section lies right under the period selector (its row's -16 bottom inset).
TEST(HomeView, AnOrdinaryStepCountShowsAtFullSizeAndTheSummaryHugsTheSelector) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 8421);
    HomeScreen screen;
    QQuickItem* steps = screen.find("stepsText");
    ASSERT_EQ(steps->property("text").toString(), "8421");
    // 60 is the unshrunk size. Together with the height limit below it shows that four digits fit
    // without any scaling.
    EXPECT_EQ(steps->property("font").value<QFont>().pixelSize(), 60);
    EXPECT_LE(steps->property("contentHeight").toDouble(), 72);

    QQuickItem* list = screen.find("homeList");
    QQuickItem* selector = screen.find("periodSelector");
    // The selector's bottom edge is its own point (0, height) carried into the list's coordinates.
    // The summary must start exactly there, so even a gap of one unit between the two fails.
    const qreal selectorBottom = selector->mapToItem(list, QPointF(0, selector->height())).y();
    EXPECT_DOUBLE_EQ(screen.find("summarySection")->mapToItem(list, QPointF()).y(), selectorBottom);
}

TEST(HomeView, AStepCountTooWideShrinksToFitItsBox) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    // Seven digits are too wide for the box at full size, unlike the four of the test before.
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 1234567);
    HomeScreen screen;
    QQuickItem* steps = screen.find("stepsText");
    ASSERT_EQ(steps->property("text").toString(), "1234567");
    // The upper limits prove that the text was shrunk into its 200 by 72 box. The lower limit of
    // 100 on the width keeps a far too small figure from passing as well.
    EXPECT_LE(steps->property("contentWidth").toDouble(), 200);
    EXPECT_LE(steps->property("contentHeight").toDouble(), 72);
    EXPECT_GT(steps->property("contentWidth").toDouble(), 100) << "no smaller than half size";
}

TEST(HomeView, TheGoalRowOpensTheEditorAndComingBackReloads) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    HomeScreen screen;
    // This gives the navigator that the screen itself pushes on, as the check of its top screen
    // below shows. Its depth has to be 0 at the start, or that check could be met by a screen left
    // from before.
    auto* navigation = ScreenNavigator::create(nullptr, nullptr);
    ASSERT_EQ(navigation->depth(), 0);
    // The event names run against intuition: homeEnd is counted when the screen appears and
    // homeStart when it is covered. Here that gives homeEnd 1 after loading, homeStart 1 under the
    // editor and homeEnd 2 after the pop.
    EXPECT_EQ(health.analytics().count(AnalyticsEvent::homeEnd), 1) << "the first appearance";

    press(screen.find("goalRow"));
    EXPECT_EQ(health.analytics().count(AnalyticsEvent::homeTapGoal), 1);
    EXPECT_EQ(navigation->topScreen(), Screen::editGoalView);
    EXPECT_EQ(health.analytics().count(AnalyticsEvent::homeStart), 1) << "covered by the editor";

    navigation->pop();
    EXPECT_EQ(health.analytics().count(AnalyticsEvent::homeEnd), 2) << "appearing again";

    // The keyboard reaches the same row.
    QQuickItem* goal = screen.find("goalRow");
    goal->forceActiveFocus();
    screen.screen.key(Qt::Key_Space);
    EXPECT_EQ(health.analytics().count(AnalyticsEvent::homeTapGoal), 2);
    // Takes the second editor off, so the shared navigator is left as empty as the test found it.
    navigation->pop();
}

// A home screen model that shows fixed values and counts what the screen asks of it.
class FakeHome : public HomeViewDataSourceable {
public:
    FakeHome() {
        // Filled in the constructor, so both rows are there when the screen loads. The third and
        // fourth values of an entry are what the row speaks, joined by a comma: "Fuel, 7 units".
        summary.set({{"a", symbolImage("flame.fill"), "Fuel", "7 units"},
                     {"b", symbolImage("ruler.fill"), "Way", "2 leagues"}});
    }

    // Above 100 on purpose, so the test can see that the ring receives 120 and not a value cut off
    // at the full circle.
    double progress() const override { return 120; }
    QList<QColor> ringColors() const override { return {Qt::green, Qt::darkGreen, Qt::gray}; }
    QString stepsText() const override { return QStringLiteral("12000"); }
    // Words in place of digits show that the screen passes the model's text on as it is, with no
    // parsing or formatting of its own.
    QString goalText() const override { return QStringLiteral("ten thousand"); }
    QString stepsAccessibilityText() const override { return QStringLiteral("twelve thousand steps"); }
    QString dailyGoalAccessibilityText() const override { return QStringLiteral("the goal"); }
    QAbstractItemModel* summaryReportItemModel() override { return &summary; }
    bool isHealthAvailable() const override { return false; }
    // Category values are not positions. They run parallel to the titles: the first segment,
    // "Now", stands for 4 and the second, "Then", for 1, so the value selected at the start
    // belongs to the first segment.
    QVariantList categoryList() const override { return {4, 1}; }
    int selectedCategoryValue() const override { return selected; }
    // The signal follows the assignment, so whoever reads the value in answer to it gets the new
    // one. It is sent on each call, even when the category stays the same.
    void setSelectedCategoryValue(int category) override {
        selected = category;
        emit selectedCategoryChanged();
    }
    int confettiCounter() const override { return 0; }
    void setConfettiCounter(int) override {}
    QStringList categoryTitles() const override { return {QStringLiteral("Now"), QStringLiteral("Then")}; }

    void didTapVornAI() override {}
    void didTapGoal() override { ++goalTaps; }
    void onAppear() override { ++appearances; }
    void onDisappear() override { ++disappearances; }
    // A null chart model goes with isHealthAvailable() being false: the test expects the chart
    // section to stay hidden.
    HistoryChartViewModel* makeChartViewModel() const override { return nullptr; }
    // Each call makes a real editor model, because tapping the goal opens the real editor screen
    // even over this fake. The fake keeps no pointer to it, and its two services come from the
    // container, so a HealthFixture has to be alive.
    EditGoalViewDataSourceable* makeEditGoalViewModel() const override {
        return new EditGoalViewModel(InjectedValues::goalManager().get(), InjectedValues::analytics().get());
    }
    void openHealthAccess() override { ++accessRequests; }

    GadgetListModel<SummaryItemView::Item> summary;
    int selected = 4;
    int goalTaps = 0;
    int appearances = 0;
    int disappearances = 0;
    int accessRequests = 0;
};

// Runs the screen against the interface alone. The fixture adds no samples here, but the
// coordinator and the editor model still need the services from the container.
TEST(HomeView, AnyDataSourceDrivesTheScreen) {
    HealthFixture health;
    FakeHome home;
    SettingsCoordinator coordinator{settingsServicesFromContainer()};
    test::ScreenHarness screen;
    screen.loadItem(homeView, {{"vm", QVariant::fromValue(&home)},
                               {"settingsCoordinator", QVariant::fromValue(&coordinator)}});
    // Loading alone must report one appearance. The test never calls onAppear() itself.
    EXPECT_EQ(home.appearances, 1);

    QQuickItem* steps = screen.item("stepsText");
    EXPECT_EQ(steps->property("text").toString(), "12000");
    EXPECT_EQ(accessible(steps)->text(QAccessible::Name), "twelve thousand steps");
    EXPECT_EQ(screen.item("goalText")->property("text").toString(), "ten thousand");
    EXPECT_EQ(accessible(screen.item("goalRow"))->text(QAccessible::Name), "the goal");
    EXPECT_EQ(screen.item("activityRing")->property("percent").toDouble(), 120);
    EXPECT_EQ(accessible(screen.item("summaryRow0"))->text(QAccessible::Name), "Fuel, 7 units");
    EXPECT_EQ(accessible(screen.item("summaryRow1"))->text(QAccessible::Name), "Way, 2 leagues");
    EXPECT_TRUE(screen.item("healthWarningRow")->isVisible()) << "health is not available";
    EXPECT_FALSE(screen.item("chartSection")->isVisible());
    EXPECT_EQ(accessible(screen.item("segment1"))->text(QAccessible::Name), "Then");

    // The click has to travel from the segment through the setter: position 1 is looked up in
    // categoryList() and arrives as the value 1, replacing 4.
    screen.click(screen.item("segment1"));
    EXPECT_EQ(home.selected, 1);
    press(screen.item("healthWarningButton"));
    EXPECT_EQ(home.accessRequests, 1);

    // The goal row asks for the editor and is covered by it until it goes.
    press(screen.item("goalRow"));
    // The fake's didTapGoal() merely counts, yet the editor is on top afterwards. So the screen
    // does the pushing, and the model is told of the tap but need not navigate.
    EXPECT_EQ(home.goalTaps, 1);
    auto* navigation = ScreenNavigator::create(nullptr, nullptr);
    EXPECT_EQ(navigation->topScreen(), Screen::editGoalView);
    EXPECT_EQ(home.disappearances, 1);
    navigation->pop();
    // The second appearance comes from the pop, which uncovers the home screen again without
    // loading it anew.
    EXPECT_EQ(home.appearances, 2);
}

TEST(HomeView, TheAIButtonReportsItsTap) {
    HealthFixture health;
    HomeScreen screen;
    screen.screen.click(screen.find("vornAIButton"));
    EXPECT_EQ(health.analytics().count(AnalyticsEvent::homeTapVornAI), 1);
}

TEST(HomeView, SwitchingPeriodsRedrawsTheChart) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    // 13 March 2024 is a Wednesday and the 15th a Friday. The weekly chart is expected to have
    // bars for these two days alone, with none for the empty Thursday between them.
    health.addSteps("2024-03-13T08:00:00Z", "2024-03-13T09:00:00Z", 5000);
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 6000);
    health.addSteps("2024-03-15T13:00:00Z", "2024-03-15T14:00:00Z", 2000);
    HomeScreen screen;
    // Fetches the chart's model and its bars anew on each call, so the waits below see the current
    // state and not a copy taken before the switch.
    auto names = [&screen] {
        QStringList list;
        for (const auto& item :
             screen.find("historyChart")->property("vm").value<HistoryChartViewModel*>()->barChartItems())
            list << item.name;
        return list;
    };
    // An empty list would also differ from Wed and Fri, so the next check means something only
    // once bars have arrived.
    ASSERT_TRUE(test::waitUntil([&] { return !names().isEmpty(); }));
    EXPECT_NE(names(), (QStringList{"Wed", "Fri"})) << "today";

    QQuickItem* weekly = screen.find("segment1");
    QAccessibleInterface* segment = accessible(weekly);
    EXPECT_EQ(segment->role(), QAccessible::PageTab);
    EXPECT_EQ(segment->text(QAccessible::Name), "Weekly");
    // The state before the click is checked too; otherwise a segment that always claims to be
    // selected would pass afterwards.
    EXPECT_FALSE(segment->state().selected);
    EXPECT_TRUE(accessible(screen.find("segment0"))->state().selected);

    screen.screen.click(weekly);
    HealthFixture::settle();
    EXPECT_EQ(screen.home.selectedCategory(), StepRecord::Category::weekly);
    EXPECT_TRUE(accessible(weekly)->state().selected);
    EXPECT_TRUE(test::waitUntil([&] {
        return names() == QStringList{"Wed", "Fri"};
    })) << names().join(' ').toStdString();
    // Labels are numbered from 0, so this is the second bar.
    EXPECT_EQ(screen.find("barLabel1")->property("text").toString(), "Fri");

    // Arrow keys move the choice.
    screen.find("segmentControl")->forceActiveFocus();
    // Starting from weekly, one step right gives monthly. The two steps left that follow pass
    // weekly again and end at today.
    screen.screen.key(Qt::Key_Right);
    HealthFixture::settle();
    EXPECT_EQ(screen.home.selectedCategory(), StepRecord::Category::monthly);
    screen.screen.key(Qt::Key_Left);
    screen.screen.key(Qt::Key_Left);
    HealthFixture::settle();
    EXPECT_EQ(screen.home.selectedCategory(), StepRecord::Category::today);
}

// The summary rows are made once: a new period's figures (or the launch's answers, one by one)
// change the rows' texts, not the rows.
TEST(HomeView, TheSummaryRowsStayAndShowEachPeriodsFigures) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 6000);
    // The 250 of Wednesday fall outside today, so the row has to show 100 first and 250 + 100 =
    // 350 once the week is chosen.
    health.addEnergy("2024-03-13T08:00:00Z", "2024-03-13T09:00:00Z", 250);
    health.addEnergy("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 100);
    HomeScreen screen;
    // Looks the row up on each call, so it would also find a replaced row. Whether the row was
    // replaced is settled separately by the pointers kept below.
    auto caloriesText = [&screen] { return accessible(screen.find("summaryRow0"))->text(QAccessible::Name); };
    ASSERT_TRUE(test::waitUntil([&] { return caloriesText().contains("100"); })) << caloriesText().toStdString();
    QQuickItem* caloriesRow = screen.find("summaryRow0");
    QQuickItem* distanceRow = screen.find("summaryRow1");

    screen.screen.click(screen.find("segment1"));
    HealthFixture::settle();
    EXPECT_TRUE(test::waitUntil([&] { return caloriesText().contains("350"); })) << caloriesText().toStdString();
    // The same pointer as before the switch proves that the row was updated in place and not built
    // again.
    EXPECT_EQ(screen.find("summaryRow0"), caloriesRow);
    EXPECT_EQ(screen.find("summaryRow1"), distanceRow);
    EXPECT_TRUE(screen.find("summaryValue")->property("text").toString().contains("350"));
    // Asks the harness directly, as the row is expected to be missing: the two rows must not have
    // grown to three.
    EXPECT_FALSE(screen.screen.find("summaryRow2"));
}

TEST(HomeView, ReachingTheGoalFiresOneBurstPerIncrease) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    // 12000 steps are past the goal of 10000, so the counter already stands at 1 when the screen
    // has settled.
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 12000);
    HomeScreen screen;
    QQuickItem* confetti = screen.find("confetti");
    ASSERT_EQ(screen.home.confettiCounter(), 1);
    EXPECT_EQ(confetti->property("burstCount").toInt(), 1);
    EXPECT_TRUE(test::waitUntil([&] { return !confetti->property("idle").toBool(); }));
    // Once the pieces are gone the particles go too: a particle system would keep the window drawing.
    const QQuickItem* pieces = screen.find("confettiPieces");
    ASSERT_NE(pieces, nullptr);
    // The wait is given ten seconds because the burst has to play to its end before the pieces
    // become inactive.
    EXPECT_TRUE(
        test::waitUntil([&] { return !pieces->property("active").toBool(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(confetti->property("idle").toBool());

    // A second appearance with the goal still reached must leave the counter at 1, so returning to
    // the screen does not celebrate again.
    screen.home.onAppear();
    HealthFixture::settle();
    EXPECT_EQ(confetti->property("burstCount").toInt(), 1) << "not again the same day";

    // Writes the counter directly to try both directions: from 1 to 2 adds a burst, from 2 down to
    // 0 leaves the number of bursts at 2.
    screen.home.setConfettiCounter(2);
    EXPECT_EQ(confetti->property("burstCount").toInt(), 2);
    screen.home.setConfettiCounter(0);
    EXPECT_EQ(confetti->property("burstCount").toInt(), 2) << "a lower counter fires nothing";
}

TEST(HomeView, OnAWideDisplayTheListIsCentredAndAtMost540Wide) {
    HealthFixture health;
    HomeScreen screen({1024, 768});
    QQuickItem* ring = screen.find("ringSection");
    const QPointF left = ring->mapToScene(QPointF(0, 0));
    EXPECT_EQ(ring->width(), 540);
    // The expected left edge is (1024 - 540) / 2 = 242. Half a unit either way is allowed for
    // rounding.
    EXPECT_NEAR(left.x(), (1024 - 540) / 2.0, 0.5);
}

namespace {

// The ring of today's 84 % in the home screen's colours: the gradient's start just after twelve
// o'clock, its end at the tip, and past the tip the track over the screen's background.
void expectRingColours(const QImage& picture, const QQuickItem& ring, const QList<QColor>& colours,
                       double trackOpacity) {
    // The order is fixed: gradient start, gradient end, track.
    ASSERT_EQ(colours.size(), 3);
    // 8421 of 10000 steps make 84.21 %. The sample angles below are worked out from this figure,
    // so they would miss their places if the sweep were still running.
    ASSERT_NEAR(ring.property("shownPercent").toDouble(), 84.21, 0.01);
    const QPointF centre = ring.mapToScene(QPointF(133, 133));
    // One per cent is 3.6°, and the ring starts at twelve o'clock, which is -90° when counting
    // from three. The tip therefore lies at -90 + 303.156 = 213.156°.
    const double tip = -90 + 84.21 * 3.6;
    const QColor start = test::strokeColorAt(picture, centre, -90 + 4);
    const QColor end = test::strokeColorAt(picture, centre, tip - 4);
    // Mid-stroke and 4° from either end: the gradient has hardly moved there, and the two colours
    // of a band can be as close as 20 per channel.
    EXPECT_TRUE(test::near(start, colours[0], 6)) << "start " << start.name().toStdString();
    EXPECT_TRUE(test::near(end, colours[1], 6)) << "tip " << end.name().toStdString();

    // Eight units left of the ring at mid-height, so outside its stroke, for the plain background.
    const QColor background = picture.pixelColor(ring.mapToScene(QPointF(-8, 133)).toPoint());
    // Blends one channel of the track over the background. With an opacity of 0.25, a track value
    // of 200 over 100 gives 0.25 * 200 + 0.75 * 100 = 125.
    const auto over = [&](int track, int below) {
        return static_cast<int>(std::lround(trackOpacity * track + (1 - trackOpacity) * below));
    };
    const QColor track(over(colours[2].red(), background.red()), over(colours[2].green(), background.green()),
                       over(colours[2].blue(), background.blue()));
    // 270° is twelve o'clock again, so this is the middle of the undrawn arc, (213.156 + 270) / 2
    // = 241.578°, about 28° away from the tip and from the start.
    const QColor pastTheTip = test::strokeColorAt(picture, centre, (tip + 270) / 2);
    EXPECT_TRUE(test::near(pastTheTip, track, 4))
        << "track " << pastTheTip.name().toStdString() << ", expected " << track.name().toStdString();
}

} // namespace

// Draws the screen with a week of walking in both appearances on a phone and a tablet, into
// screens/ under the test's working folder, and checks that the ring is drawn in its colours.
TEST(HomeView, DrawsInBothAppearancesOnPhoneAndTablet) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    // Pairs of hour and steps. They add up to 8421, the count that expectRingColours() relies on,
    // so a change here has to be carried over there.
    const int hours[][2] = {{7, 900}, {8, 1800}, {9, 400}, {12, 1500}, {13, 700}, {16, 2100}, {17, 1021}};
    for (const auto& [hour, steps] : hours) {
        // The hour is padded with a zero to two digits, so 7 gives "2024-03-15T07:05:00Z". The
        // last walk ends at 17:50, before the fixture's clock.
        const QByteArray start =
            QStringLiteral("2024-03-15T%1:05:00Z").arg(hour, 2, 10, QLatin1Char('0')).toLatin1();
        const QByteArray end =
            QStringLiteral("2024-03-15T%1:50:00Z").arg(hour, 2, 10, QLatin1Char('0')).toLatin1();
        health.addSteps(start.constData(), end.constData(), steps);
    }
    health.addDistance("2024-03-15T07:00:00Z", "2024-03-15T17:59:00Z", 6120);
    health.addEnergy("2024-03-15T07:00:00Z", "2024-03-15T17:59:00Z", 342);
    for (int day = 9; day <= 14; ++day) {
        const QByteArray start =
            QStringLiteral("2024-03-%1T09:00:00Z").arg(day, 2, 10, QLatin1Char('0')).toLatin1();
        const QByteArray end =
            QStringLiteral("2024-03-%1T10:00:00Z").arg(day, 2, 10, QLatin1Char('0')).toLatin1();
        // Spreads the six earlier days between 2500 and 12499 steps without a table. Day 9 gives
        // 2500 + 21339 % 10000 = 3839, and day 12 gives 10952, which is past the goal.
        health.addSteps(start.constData(), end.constData(), 2500 + (day * 2371) % 10000);
    }
    auto& theme = AppThemeManager::shared();
    for (const QSize size : {QSize(390, 844), QSize(1024, 768)}) {
        for (const bool dark : {false, true}) {
            // Set before the screen is created, so it is built in this appearance from the start.
            theme.setForcedAppearance(dark ? AppThemeManager::Appearance::dark
                                           : AppThemeManager::Appearance::light);
            HomeScreen screen(size);
            // The tablet shows the week and the phone today, so the pictures cover both kinds of
            // chart.
            screen.home.setSelectedCategory(size.width() > 500 ? StepRecord::Category::weekly
                                                               : StepRecord::Category::today);
            HealthFixture::settle();
            QQuickItem* ring = screen.find("activityRing");
            // Let today's steps arrive and the ring's sweep finish.
            test::waitUntil([&] { return ring->property("percent").toDouble() > 0; });
            // This has to follow the wait for a percentage above 0: before the steps arrive both
            // values can be 0 and would match at once. Neither result is tested here; a wait that
            // ran out shows up in expectRingColours().
            test::waitUntil([&] { return ring->property("shownPercent") == ring->property("percent"); });
            // Names the appearance and width in failures reported by the helper, which is called
            // from the same place for the four combinations.
            SCOPED_TRACE((dark ? "dark " : "light ") + std::to_string(size.width()));
            const QImage picture = screen.screen.grab();
            expectRingColours(picture, *ring, screen.home.ringColors(),
                              screen.find("ringDrawing")->property("trackOpacity").toDouble());
            screen.screen.savePicture(QStringLiteral("home-%1x%2-%3")
                                          .arg(size.width())
                                          .arg(size.height())
                                          .arg(dark ? "dark" : "light"));
        }
    }
    // The theme manager is shared and outlives the test, so the forced appearance is lifted again.
    theme.setForcedAppearance(std::nullopt);
}
