// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/ContainerChart.h"
#include "charts/HistoryChartViewModel.h"
#include "support/HealthFixture.h"
#include "support/LanguageScope.h"
#include "support/ScreenHarness.h"
#include "ui/Fonts.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

// The app's QML module is a static plugin.
#include "app/QmlPlugins.h"

using namespace dv;
using test::HealthFixture;

namespace {

// Both the container-backed screen and the fake-source test load this one source and hand in their
// data as the property "vm".
const QByteArray stepsChart = "import DorezVorn\nStepsChartView {}\n";

QString accessibleName(QQuickItem* item) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(item);
    return interface ? interface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// An hour of walking on each morning of March 2024 from `firstDay` to `lastDay`, `stepsPerDay` × the day's
// number.
void addMarchMornings(HealthFixture& health, int firstDay, int lastDay, int stepsPerDay) {
    // Both ends are included: 9 to 15 with 1000 steps gives seven mornings, from 9,000 to 15,000
    // steps.
    for (int day = firstDay; day <= lastDay; ++day) {
        // Day and hour are padded to two digits as ISO dates need: day 9 at hour 8 becomes
        // "2024-03-09T08:00:00Z".
        const auto at = [day](int hour) {
            return QStringLiteral("2024-03-%1T%2:00:00Z")
                .arg(day, 2, 10, QLatin1Char('0'))
                .arg(hour, 2, 10, QLatin1Char('0'))
                .toLatin1();
        };
        // The byte arrays that at() returns are temporaries. They live until this statement ends,
        // so the two pointers are good for the call and must not be kept in variables.
        health.addSteps(at(8).constData(), at(9).constData(), stepsPerDay * day);
    }
}

// A chart of `category` over the records seeded so far, drawn 358 x 215 like the home screen's card.
struct ChartScreen {
    // Create the fixture and seed its steps first. The chart member is built before this body
    // runs, so it is already there when the records load. The QML item comes last, after settling,
    // and so starts with the finished bars. The variant holds a bare pointer; the chart member
    // keeps ownership.
    explicit ChartScreen(HealthFixture& health, StepRecord::Category category) {
        health.manager().setLastSentCategory(category);
        health.loadRecords(category);
        HealthFixture::settle();
        screen.loadItem(stepsChart, {{"vm", QVariant::fromValue(chart.get())}}, {358, 215});
    }
    // Bars, labels and slots are numbered from the oldest record, which has index 0.
    QQuickItem* bar(int index) const { return screen.item(QStringLiteral("bar%1").arg(index)); }
    QQuickItem* label(int index) const { return screen.item(QStringLiteral("barLabel%1").arg(index)); }
    // The slot, not the bar drawn in it, carries the accessible name and takes the keyboard focus.
    QQuickItem* slot(int index) const { return screen.item(QStringLiteral("barSlot%1").arg(index)); }
    // Expected sizes are fractions of the plot as it was really laid out, so they hold whatever
    // room the axis labels take.
    double plotHeight() const { return screen.item("chartPlot")->height(); }
    double plotWidth() const { return screen.item("chartPlot")->width(); }

    // Declared before the screen on purpose: members are destroyed in reverse order, so the QML
    // item goes before the view model it points to.
    const std::unique_ptr<HistoryChartViewModel> chart = test::makeContainerChart();
    test::ScreenHarness screen;
};

} // namespace

TEST(HistoryChartView, FourBarsAreFortyPointsWideWithClampedHeights) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    health.addSteps("2024-03-11T08:00:00Z", "2024-03-11T09:00:00Z", 300);   // 3 %: the 5 % floor
    health.addSteps("2024-03-12T08:00:00Z", "2024-03-12T09:00:00Z", 5000);  // the middle line
    health.addSteps("2024-03-13T08:00:00Z", "2024-03-13T09:00:00Z", 15000); // 150 %: the top line
    health.addSteps("2024-03-14T08:00:00Z", "2024-03-14T09:00:00Z", 0);
    ChartScreen chart(health, StepRecord::Category::weekly);
    // A record of 0 steps still makes a bar, which is why 14 March counts. 15 March has no record
    // and gets none.
    ASSERT_EQ(chart.chart->barChartItems().size(), 4);

    const double height = chart.plotHeight();
    // Heights are the share of the 10,000 goal, held between 5 % and 100 %: 300 steps would be 3 %
    // and is raised to 5 %, 15,000 would be 150 % and is cut to the full plot.
    EXPECT_NEAR(chart.bar(0)->height(), height * 0.05, 0.01);
    EXPECT_NEAR(chart.bar(1)->height(), height * 0.5, 0.01);
    EXPECT_NEAR(chart.bar(2)->height(), height, 0.01);
    for (int i = 0; i < 3; ++i) {
        // Four bars have a flat width of 40; with seven bars the tests expect 0.6 of a slot
        // instead.
        EXPECT_EQ(chart.bar(i)->width(), 40);
        EXPECT_EQ(chart.bar(i)->property("radius").toDouble(), 4);
        EXPECT_EQ(accessibleName(chart.slot(i)), chart.chart->barChartItems()[i].accessibilityLabelString);
        EXPECT_EQ(chart.label(i)->property("color").value<QColor>().alpha(), 255) << "weekly labels all show";
    }
    // The middle grid line sits where a 50 % bar ends, with its label.
    const QQuickItem* middle = chart.screen.item("gridLine1");
    // The line's own centre is mapped into the plot's coordinates, because the item's y is
    // relative to its parent. Half a pixel of tolerance allows for the line's thickness.
    EXPECT_NEAR(middle->mapToItem(chart.screen.item("chartPlot"), QPointF(0, middle->height() / 2)).y(),
                height * 0.5, 0.5);
    // The labels follow the goal: the top one is 10,000 itself, the middle one half of it.
    EXPECT_EQ(chart.screen.item("axisLabel1")->property("text").toString(), "5.0K");
    EXPECT_EQ(chart.screen.item("axisLabel2")->property("text").toString(), "10.0K");
    EXPECT_FALSE(chart.screen.find("chartEmptyState")) << "made only while it shows";
}

TEST(HistoryChartView, SevenBarsShareThePlotWidth) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    // 9 to 15 March is the whole weekly window ending on the fixture's day, so each of its days
    // has a bar.
    addMarchMornings(health, 9, 15, 1000);
    ChartScreen chart(health, StepRecord::Category::weekly);
    ASSERT_EQ(chart.chart->barChartItems().size(), 7);
    // A bar takes 0.6 of its slot. The remaining 0.4 is split evenly, which gives the 0.2 offset
    // expected of the first bar below.
    EXPECT_NEAR(chart.bar(3)->width(), chart.plotWidth() / 7 * 0.6, 0.01);
    EXPECT_EQ(chart.bar(3)->property("radius").toDouble(), 4);
    // Bars stand in their slots from the leading edge, each centred in its slot.
    EXPECT_NEAR(chart.bar(0)->mapToItem(chart.screen.item("chartPlot"), QPointF(0, 0)).x(),
                chart.plotWidth() / 7 * 0.2, 0.01);
}

// The value labels' column is measured in the axis font, so the widest label fits beside the
// plot at a large text size too.
TEST(HistoryChartView, TheValueLabelsFitBesideThePlotAtEveryTextSize) {
    for (const qreal scale : {1.0, 2.0}) {
        // The scale has to be set before the chart is made, so that the column is measured in the
        // enlarged font.
        Fonts::setTextScale(scale);
        // The guard is declared ahead of the fixture and the chart, so the default size returns
        // after both are gone, and also when an assertion leaves the test early. Otherwise later
        // tests would measure with doubled text.
        const auto restore = qScopeGuard([] { Fonts::setTextScale(1); });
        HealthFixture health({.now = "2024-03-15T18:00:00Z"});
        addMarchMornings(health, 9, 15, 1000);
        ChartScreen chart(health, StepRecord::Category::weekly);
        QQuickItem* plot = chart.screen.item("chartPlot");
        QQuickItem* widest = chart.screen.item("axisLabel2");
        ASSERT_EQ(widest->property("text").toString(), "10.0K");
        // A negative x in the parent's coordinates would mean that the label starts outside the
        // card's content.
        EXPECT_GE(widest->mapToItem(plot->parentItem(), QPointF(0, 0)).x(), 0) << scale;
        if (scale == 1.0) {
            EXPECT_EQ(plot->x(), 8 + 35) << "the column the value labels have at the default size";
        }
    }
}

TEST(HistoryChartView, AFullMonthHidesOddDayNumbers) {
    // The clock stands on the last day, so the month's window holds all 31 days.
    HealthFixture health({.now = "2024-03-31T20:00:00Z"});
    addMarchMornings(health, 1, 31, 400);
    ChartScreen chart(health, StepRecord::Category::monthly);
    ASSERT_EQ(chart.chart->barChartItems().size(), 31);
    for (int i = 0; i < 31; ++i) {
        QQuickItem* label = chart.label(i);
        // toInt reads a padded "01" as 1 and gives 0 for text that is no number, which the next
        // check would catch.
        const int day = label->property("text").toString().toInt();
        EXPECT_EQ(day, i + 1);
        // Odd days keep their label item and its text and are merely transparent: day 30 has alpha
        // 255, day 31 has 0.
        EXPECT_EQ(label->property("color").value<QColor>().alpha(), day % 2 ? 0 : 255) << day;
        EXPECT_EQ(chart.bar(i)->property("radius").toDouble(), 2);
    }
    EXPECT_NEAR(chart.bar(0)->width(), chart.plotWidth() / 31 * 0.6, 0.01);
}

// Time runs in the reading direction: in a right-to-left language the oldest bar stands on the
// right with the value labels beside it, and the arrow keys still move the way they point.
TEST(HistoryChartView, BarsAndKeysFollowTheReadingDirection) {
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "ar" : "en");
        HealthFixture health({.now = "2024-03-15T18:00:00Z"});
        // The language is in place before the chart is made and ends with the loop's pass, so the
        // two directions don't mix.
        test::LanguageScope language(rightToLeft ? "ar" : "en");
        for (int day = 13; day <= 15; ++day) {
            const QByteArray start = QStringLiteral("2024-03-%1T08:00:00Z").arg(day).toLatin1();
            const QByteArray end = QStringLiteral("2024-03-%1T09:00:00Z").arg(day).toLatin1();
            health.addSteps(start.constData(), end.constData(), 1000 * day);
        }
        ChartScreen chart(health, StepRecord::Category::weekly);
        ASSERT_EQ(chart.chart->barChartItems().size(), 3);
        QQuickItem* plot = chart.screen.item("chartPlot");
        // Slots and axis labels have different parents, so their positions are compared in the
        // plot's coordinates.
        const auto xOf = [&](const QQuickItem* item) { return item->mapToItem(plot, QPointF(0, 0)).x(); };
        EXPECT_EQ(xOf(chart.slot(0)) > xOf(chart.slot(2)), rightToLeft) << "the oldest bar leads";
        const bool labelsRight = xOf(chart.screen.item("axisLabel1")) > plot->width() / 2;
        EXPECT_EQ(labelsRight, rightToLeft) << "the value labels sit on the leading side";

        // The newest bar is the tab stop; the arrow pointing toward the older bars moves there.
        const auto focused = [&](int index) {
            // The window may have no focus item at all, hence the null check before its name is
            // read.
            const QQuickItem* item = chart.screen.window()->activeFocusItem();
            return item && item->objectName() == QStringLiteral("barSlot%1").arg(index);
        };
        // Activation is asynchronous, and the focus checks below need an active window, so the
        // test waits for it.
        chart.screen.window()->requestActivate();
        ASSERT_TRUE(test::waitUntil([&] { return QGuiApplication::focusWindow() == chart.screen.window(); }));
        // Only the newest bar is a tab stop, so Tab reaches the chart there.
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(chart.slot(index)->activeFocusOnTab(), index == 2) << index;
        HealthFixture::settle();  // no late load rebuilds the bars under the keys
        chart.slot(2)->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(focused(2));
        QAccessibleInterface* newest =
            QAccessible::queryAccessibleInterface(chart.screen.window()->activeFocusItem());
        ASSERT_NE(newest, nullptr);
        EXPECT_TRUE(newest->state().focusable);
        EXPECT_TRUE(newest->state().selected);
        // Older bars lie to the left in English and to the right in Arabic, so the key changes
        // while the expected index stays the same: 2, then 1, then 0.
        const Qt::Key towardOlder = rightToLeft ? Qt::Key_Right : Qt::Key_Left;
        chart.screen.key(towardOlder);
        EXPECT_TRUE(focused(1));
        chart.screen.key(towardOlder);
        // This press comes when bar 0 already has the focus and must change nothing; a single
        // press back then has to reach bar 1.
        chart.screen.key(towardOlder);
        EXPECT_TRUE(focused(0)) << "stops at the oldest";
        chart.screen.key(rightToLeft ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_TRUE(focused(1));
    }
}

// A change of period keeps the bar items the two periods share and redraws them; the longer
// period's extra bars come and go.
TEST(HistoryChartView, ANewPeriodRedrawsTheBarItemsItKeeps) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    // Fifteen days are seeded, but the weekly window shows the last seven, so bar 0 is 9 March in
    // the week and 1 March in the month.
    addMarchMornings(health, 1, 15, 400);
    ChartScreen chart(health, StepRecord::Category::weekly);
    // Labels are read from the scene by rising index until one is missing, the list's size being
    // the next index. Comparing them with the view model's names exposes kept items that still
    // show the old period.
    const auto shownLabels = [&] {
        QStringList labels;
        while (QQuickItem* label = chart.screen.find(QStringLiteral("barLabel%1").arg(labels.size())))
            labels << label->property("text").toString();
        return labels;
    };
    const auto barNames = [&] {
        QStringList names;
        for (const BarChart::Item& item : chart.chart->barChartItems())
            names << item.name;
        return names;
    };
    // Settling lets the new records reach the chart and its items before the caller reads them.
    const auto show = [&](StepRecord::Category category) {
        health.manager().setLastSentCategory(category);
        health.loadRecords(category);
        HealthFixture::settle();
    };
    ASSERT_EQ(shownLabels().size(), 7);
    // The address is kept to tell a reused item from a new one with the same name.
    QQuickItem* firstSlot = chart.slot(0);
    const double weeklyHeight = chart.bar(6)->height();

    show(StepRecord::Category::monthly);
    ASSERT_EQ(barNames().size(), 15);
    EXPECT_EQ(shownLabels(), barNames());
    EXPECT_EQ(chart.slot(0), firstSlot) << "the first bar item is kept";
    // This item showed 9 March with 3,600 steps before. It now stands for 1 March, whose 4 % is
    // raised to the floor.
    EXPECT_NEAR(chart.bar(0)->height(), chart.plotHeight() * 0.05, 0.01) << "400 steps on the 5 % floor";
    EXPECT_NEAR(chart.bar(14)->height(), chart.plotHeight() * 0.6, 0.01) << "6,000 steps";
    EXPECT_NEAR(chart.bar(14)->width(), chart.plotWidth() / 15 * 0.6, 0.01);

    show(StepRecord::Category::weekly);
    EXPECT_EQ(shownLabels(), barNames());
    // Bars 7 to 14 must be gone from the scene, or their labels would still be counted.
    ASSERT_EQ(shownLabels().size(), 7);
    EXPECT_EQ(chart.slot(0), firstSlot);
    EXPECT_EQ(chart.bar(6)->height(), weeklyHeight);
    EXPECT_NEAR(chart.bar(6)->width(), chart.plotWidth() / 7 * 0.6, 0.01);
}

TEST(ChartEmptyStateView, AnEmptyPeriodShowsOneSpokenMessage) {
    HealthFixture health({.now = "2024-03-15T18:00:00Z"});
    ChartScreen chart(health, StepRecord::Category::monthly);
    // No steps are seeded, yet a load has finished. Before a first load the view model reports no
    // empty state.
    ASSERT_TRUE(chart.chart->showsEmptyState());
    QQuickItem* empty = chart.screen.item("chartEmptyState");
    EXPECT_TRUE(empty->isVisible());
    // The chart item stays in the scene and is just hidden, whereas the message is created on
    // demand.
    EXPECT_FALSE(chart.screen.item("historyChart")->isVisible());
    EXPECT_GE(empty->height(), 215);
    EXPECT_EQ(chart.screen.item("emptyTitle")->property("text").toString(), "No data");
    EXPECT_EQ(chart.screen.item("emptySubtitle")->property("text").toString(),
              "Start walking to see your chart here.");
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(empty);
    ASSERT_TRUE(interface);
    EXPECT_EQ(interface->role(), QAccessible::StaticText);
    EXPECT_EQ(interface->text(QAccessible::Name), "No data. Start walking to see your chart here.");
    EXPECT_EQ(interface->childCount(), 0) << "the two texts are not read again";
}

namespace {

// Any object with the data sources' properties drives the chart card: two bars by hand.
class FakeStepsChart final : public StepsChartViewDataSourceable {
public:
    // The items are set before publishLayout runs, and in this constructor body virtual calls
    // already reach the overrides below, so what it reads through them is the fake's data.
    FakeStepsChart() {
        items_ = {{"a", "Mon", 50, QList<QColor>{Qt::red, Qt::blue}, "Monday, steps, 5000"},
                  {"b", "Tue", 100, QList<QColor>{Qt::green, Qt::yellow}, "Tuesday, steps, 10000"}};
        publishLayout();
    }
    void setShowsEmptyState(bool shows) {
        // The value changes before the signal, since a binding reads it again while the signal is
        // being delivered.
        showsEmptyState_ = shows;
        emit showsEmptyStateChanged();
    }

    const QList<BarChart::Item>& barChartItems() const override { return items_; }
    BarChart::SectionNames barChartSection() const override { return {"0", "5.0K", "10.0K"}; }
    int goalSteps() const override { return 10000; }
    bool usesNumericLabels() const override { return false; }
    bool showsEmptyState() const override { return showsEmptyState_; }
    // One object plays both parts, the card's source and the source of the chart inside it.
    HistoryChartViewDataSourceable* chartDataSource() override { return this; }

private:
    QList<BarChart::Item> items_;
    bool showsEmptyState_ = false;
};

} // namespace

TEST(StepsChartView, DrawsWhatAnyDataSourceGivesIt) {
    HealthFixture health;
    FakeStepsChart fake;
    // Declared after the fake, so the view is destroyed first and never outlives its source.
    test::ScreenHarness screen;
    // The cast makes the variant carry the interface's pointer type, not the fake's.
    screen.loadItem(stepsChart, {{"vm", QVariant::fromValue(static_cast<StepsChartViewDataSourceable*>(&fake))}},
                    {358, 215});

    const double height = screen.item("chartPlot")->height();
    // The fake's values are percents of the plot: 50 fills half of it, 100 all of it.
    EXPECT_NEAR(screen.item("bar0")->height(), height * 0.5, 0.01);
    EXPECT_NEAR(screen.item("bar1")->height(), height, 0.01);
    EXPECT_EQ(screen.item("barLabel1")->property("text").toString(), "Tue");
    EXPECT_EQ(accessibleName(screen.item("barSlot0")), "Monday, steps, 5000");
    EXPECT_EQ(screen.item("axisLabel2")->property("text").toString(), "10.0K");
    EXPECT_FALSE(screen.find("chartEmptyState")) << "made only while it shows";

    // The view is already loaded here, so it has to follow the change signal, create the message
    // and hide the bars.
    fake.setShowsEmptyState(true);
    EXPECT_TRUE(screen.item("chartEmptyState")->isVisible());
    EXPECT_FALSE(screen.item("historyChart")->isVisible());
}
