#include "home/RingGeometry.h"
#include "support/ScreenHarness.h"

#include <QAccessible>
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
