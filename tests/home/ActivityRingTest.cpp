// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RingPicture.h"
#include "support/ScreenHarness.h"
#include "support/TestProfile.h"
#include "ui/components/RingGeometry.h"

#include <QAccessible>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace dv;

namespace {

using test::near;

// The colour drawn at an angle of a ring drawn at the picture's top left.
QColor strokeColorAt(const QImage& picture, double degrees) {
    // The centre is the radius of 124 plus half the stroke of 18, which is 133. It holds for a
    // ring that fills a 266 by 266 picture.
    return test::strokeColorAt(picture, QPointF(133, 133), degrees);
}

// The centre has a meaning just when showsCap is true; the test skips it otherwise.
struct CapCase {
    double percent;
    bool showsCap;
    QPointF capCenter;
};

class RingCap : public ::testing::TestWithParam<CapCase> {};

} // namespace

TEST_P(RingCap, TheCapMarksTheTipOnceTheGapIsNoWiderThanTheStroke) {
    test::ScreenHarness screen;
    // Pure red, green and blue let one channel of a pixel tell the layers apart: the arc blends
    // red into green and holds no blue, while blue belongs to the track.
    const QByteArray qml =
        "import DorezVorn\nActivityRing { ringWidth: 18; foregroundColors: ['#ff0000', '#00ff00']; "
        "backgroundColor: '#0000ff'; percent: " +
        QByteArray::number(GetParam().percent) + " }\n";
    QQuickItem* ring = screen.loadItem(qml, {}, {266, 266});
    ASSERT_TRUE(ring);
    EXPECT_NEAR(screen.item("ringDrawing")->property("trackOpacity").toDouble(), 0.1, 1e-9);
    const auto geometry = ring->property("geometry").value<RingGeometry>();
    EXPECT_EQ(geometry.radius, 124);
    EXPECT_EQ(geometry.showsEndCap, GetParam().showsCap);
    const QImage picture = screen.grab();
    // A quarter turn from twelve o'clock the arc covers the blue track from 25 % on.
    const QColor threeOClock = strokeColorAt(picture, 0);
    // Angle 0 is three o'clock and the arc starts at -90, so 25 % is a sweep of 90 degrees that
    // just reaches it. Of the cases here, 0 % alone leaves the track bare.
    EXPECT_EQ(threeOClock.blue() < 50, GetParam().percent >= 25) << threeOClock.name().toStdString();
    if (GetParam().showsCap) {
        EXPECT_NEAR(geometry.endCapCenter.x(), GetParam().capCenter.x(), 0.01);
        EXPECT_NEAR(geometry.endCapCenter.y(), GetParam().capCenter.y(), 0.01);
        // The cap is drawn in the last colour where the geometry puts it.
        EXPECT_EQ(picture.pixelColor(GetParam().capCenter.toPoint()), QColor(0, 255, 0));
    }
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(ring);
    ASSERT_TRUE(interface);
    EXPECT_EQ(interface->role(), QAccessible::ProgressBar);
    // The value is the unclamped percent: 150 stays 150 for a ring that is already full.
    EXPECT_EQ(ring->property("value").toDouble(), GetParam().percent);
}

// At 99 % the tip is 3.6 degrees short of twelve o'clock: x is 133 - 124 * sin 3.6° = 125.21 and y
// is 133 - 124 * cos 3.6° = 9.2447. At 100 % it is at the top, 133 - 124 = 9, and at 150 % half a
// turn further, 133 + 124 = 257.
INSTANTIATE_TEST_SUITE_P(Percents, RingCap,
                         ::testing::Values(CapCase{0, false, {}},
                                           CapCase{99, true, {133 - 124 * 0.0627905, 9.2447}},
                                           CapCase{100, true, {133, 9}}, CapCase{150, true, {133, 257}}));

// The arc's gradient follows the sweep and new colours: the first colour at the start, the last
// at the tip, the middle one half-way.
TEST(RingGradient, FollowsTheSweepAndNewColours) {
    test::ScreenHarness screen;
    QQuickItem* ring =
        screen.loadItem("import DorezVorn\nActivityRing { ringWidth: 18; percent: 30; "
                        "foregroundColors: ['#ff0000', '#00ff00']; backgroundColor: '#0000ff' }\n",
                        {}, {266, 266});
    ASSERT_TRUE(ring);
    // Samples the arc four degrees inside its ends, away from their edges. At 30 % the sweep is
    // 108 degrees, so four degrees shift a red-to-green blend by about 9 of 255, well within the
    // tolerance of 24.
    const auto expectColours = [&screen](double percent, const QList<QColor>& colours) {
        const QImage picture = screen.grab();
        // One percent is 3.6 degrees: 30 % ends at 18 and 80 % at 198, measured from three
        // o'clock.
        const double end = -90 + percent * 3.6;
        const QColor start = strokeColorAt(picture, -90 + 4);
        const QColor tip = strokeColorAt(picture, end - 4);
        EXPECT_TRUE(near(start, colours.first(), 24)) << percent << "% start " << start.name().toStdString();
        EXPECT_TRUE(near(tip, colours.last(), 24)) << percent << "% tip " << tip.name().toStdString();
        if (colours.size() == 3) {
            const QColor middle = strokeColorAt(picture, (-90 + end) / 2);
            EXPECT_TRUE(near(middle, colours[1], 24))
                << percent << "% middle " << middle.name().toStdString();
        }
    };
    expectColours(30, {QColor(255, 0, 0), QColor(0, 255, 0)});

    ring->setProperty("percent", 80);
    // The drawn percent trails the property, so a picture taken earlier could show a shorter arc.
    ASSERT_TRUE(test::waitUntil([ring] { return ring->property("shownPercent").toDouble() == 80; }));
    expectColours(80, {QColor(255, 0, 0), QColor(0, 255, 0)});

    // The percent stays at 80, so the new colours alone have to bring about the repaint.
    ring->setProperty("foregroundColors", QVariantList{QColor(0, 0, 255), QColor(255, 255, 0)});
    expectColours(80, {QColor(0, 0, 255), QColor(255, 255, 0)});
    // With blue and black alone the middle would be a dark blue, so yellow there proves that the
    // third colour is a stop of its own.
    ring->setProperty("foregroundColors",
                      QVariantList{QColor(0, 0, 255), QColor(255, 255, 0), QColor(0, 0, 0)});
    expectColours(80, {QColor(0, 0, 255), QColor(255, 255, 0), QColor(0, 0, 0)});
}
