#include "home/RingGeometry.h"
#include "support/ScreenHarness.h"
#include "support/TestProfile.h"

#include <QAccessible>
#include <QQmlListReference>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace dv;

namespace {

struct CapCase {
    double percent;
    bool showsCap;
    QPointF capCenter;
};

class RingCap : public ::testing::TestWithParam<CapCase> {};

} // namespace

TEST_P(RingCap, TheCapMarksTheTipOnceTheGapIsNoWiderThanTheStroke) {
    test::ScreenHarness screen;
    const QByteArray qml = "import DorezVorn\nActivityRing { ringWidth: 18; foregroundColors: ['#ff0000', '#00ff00']; "
                           "backgroundColor: '#0000ff'; percent: " +
                           QByteArray::number(GetParam().percent) + " }\n";
    QQuickItem* ring = screen.loadItem(qml, {}, {266, 266});
    ASSERT_TRUE(ring);
    EXPECT_EQ(screen.item("ringEndCap")->isVisible(), GetParam().showsCap);
    EXPECT_EQ(screen.item("ringArc")->isVisible(), GetParam().percent > 0 && GetParam().percent < 100);
    EXPECT_EQ(screen.item("ringFull")->isVisible(), GetParam().percent >= 100);
    EXPECT_NEAR(screen.item("ringTrack")->opacity(), 0.1, 1e-9);
    const auto geometry = ring->property("geometry").value<RingGeometry>();
    EXPECT_EQ(geometry.radius, 124);
    if (GetParam().showsCap) {
        EXPECT_NEAR(geometry.endCapCenter.x(), GetParam().capCenter.x(), 0.01);
        EXPECT_NEAR(geometry.endCapCenter.y(), GetParam().capCenter.y(), 0.01);
        // The cap is drawn in the last colour where the geometry puts it.
        const QImage picture = screen.grab();
        EXPECT_EQ(picture.pixelColor(GetParam().capCenter.toPoint()), QColor(0, 255, 0));
    }
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(ring);
    ASSERT_TRUE(interface);
    EXPECT_EQ(interface->role(), QAccessible::ProgressBar);
    EXPECT_EQ(ring->property("value").toDouble(), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(Percents, RingCap,
                         ::testing::Values(CapCase{0, false, {}}, CapCase{99, true, {133 - 124 * 0.0627905, 9.2447}},
                                           CapCase{100, true, {133, 9}}, CapCase{150, true, {133, 257}}));

namespace {

// The stops of the arc's gradient as drawn: the fill gradient of the arc's path.
QList<RingGradientStop> arcStops(const test::ScreenHarness& screen) {
    QList<RingGradientStop> stops;
    for (QObject* child : screen.item("ringArc")->findChildren<QObject*>()) {
        auto* gradient = child->property("fillGradient").value<QObject*>();
        if (!gradient)
            continue;
        const QQmlListReference list(gradient, "stops");
        for (qsizetype i = 0; i < list.count(); ++i)
            stops.append({list.at(i)->property("position").toDouble(), list.at(i)->property("color").value<QColor>()});
        break;
    }
    return stops;
}

void expectStops(const QList<RingGradientStop>& drawn, const QList<RingGradientStop>& expected) {
    ASSERT_EQ(drawn.size(), expected.size());
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        EXPECT_NEAR(drawn[i].position, expected[i].position, 1e-9) << "stop " << i;
        EXPECT_EQ(drawn[i].color, expected[i].color) << "stop " << i;
    }
}

} // namespace

// The stops are kept and moved while the ring sweeps: after a sweep and after new colours they
// are where the geometry of the shown percent puts them.
TEST(RingGradient, FollowsTheSweepAndNewColours) {
    test::ScreenHarness screen;
    QQuickItem* ring = screen.loadItem("import DorezVorn\nActivityRing { ringWidth: 18; percent: 30; "
                                       "foregroundColors: ['#ff0000', '#00ff00']; backgroundColor: '#0000ff' }\n",
                                       {}, {266, 266});
    ASSERT_TRUE(ring);
    const auto expected = [](double percent, const QList<QColor>& colors) {
        return ringGradientStops(ringGeometry({266, 266}, 18, percent, -90), colors);
    };
    expectStops(arcStops(screen), expected(30, {QColor(255, 0, 0), QColor(0, 255, 0)}));

    ring->setProperty("percent", 80);
    ASSERT_TRUE(test::waitUntil([ring] { return ring->property("shownPercent").toDouble() == 80; }));
    expectStops(arcStops(screen), expected(80, {QColor(255, 0, 0), QColor(0, 255, 0)}));

    ring->setProperty("foregroundColors", QVariantList{QColor(0, 0, 255), QColor(255, 255, 0)});
    expectStops(arcStops(screen), expected(80, {QColor(0, 0, 255), QColor(255, 255, 0)}));
    // A third colour needs one more stop.
    ring->setProperty("foregroundColors", QVariantList{QColor(0, 0, 255), QColor(255, 255, 0), QColor(0, 0, 0)});
    expectStops(arcStops(screen), expected(80, {QColor(0, 0, 255), QColor(255, 255, 0), QColor(0, 0, 0)}));
}
