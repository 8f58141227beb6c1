// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/RingGeometry.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace dv;

namespace {
void expectNear(const QPointF& actual, const QPointF& expected) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << "y";
}
} // namespace

struct RingCase {
    const char* name;
    double size;
    double ringWidth;
    double percent;
    double endAngle;
    double gradientStart;
    double gradientEnd;
    bool showsEndCap;
    QPointF endCapCenter;
    QPointF shadowOffset;
};

class Ring : public ::testing::TestWithParam<RingCase> {};

TEST_P(Ring, ArcGradientAndEndCapFollowThePercent) {
    const RingCase c = GetParam();
    const RingGeometry ring = ringGeometry(QSizeF(c.size, c.size), c.ringWidth, c.percent, -90);
    EXPECT_DOUBLE_EQ(ring.endAngle, c.endAngle);
    EXPECT_DOUBLE_EQ(ring.gradientStartAngle, c.gradientStart);
    EXPECT_DOUBLE_EQ(ring.gradientEndAngle, c.gradientEnd);
    EXPECT_EQ(ring.showsEndCap, c.showsEndCap);
    if (c.showsEndCap) {
        expectNear(ring.endCapCenter, c.endCapCenter);
        expectNear(ring.endCapShadowOffset, c.shadowOffset);
        EXPECT_EQ(ring.endCapDiameter, c.ringWidth);
    }
}

// The home screen's ring: 266 points, stroke 18, radius 124, starting at twelve o'clock.
INSTANTIATE_TEST_SUITE_P(
    CapRule, Ring,
    ::testing::Values(
        RingCase{"empty", 266, 18, 0, -90, -90, -90, false, {}, {}},
        // 3 % leaves a gap of 23.4 points, wider than the stroke.
        RingCase{"gap_wider_than_stroke", 266, 18, 97, 259.2, -90, 259.2, false, {}, {}},
        // 1 % leaves 7.8 points: the cap closes it.
        RingCase{"gap_within_stroke",
                 266,
                 18,
                 99,
                 266.4,
                 -90,
                 266.4,
                 true,
                 {133 + 124 * std::cos(266.4 * M_PI / 180), 133 + 124 * std::sin(266.4 * M_PI / 180)},
                 {7 * std::cos(356.4 * M_PI / 180), 7 * std::sin(356.4 * M_PI / 180)}},
        RingCase{"thin_stroke_at_99", 266, 4, 99, 266.4, -90, 266.4, false, {}, {}},
        // Closed: the cap sits at twelve o'clock, its shadow ahead to the right.
        RingCase{"full", 266, 18, 100, 270, -90, 270, true, {133, 9}, {7, 0}},
        // One and a half turns: cap and gradient end at six o'clock, the shadow ahead to the left.
        RingCase{"beyond", 266, 18, 150, 450, 90, 450, true, {133, 257}, {-7, 0}},
        // A stroke as wide as the whole circumference shows the cap even at 0.
        RingCase{"tiny", 20, 18, 0, -90, -90, -90, true, {10, 9}, {7, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Ring, StrokeStaysInsideTheFrame) {
    EXPECT_DOUBLE_EQ(ringGeometry(QSizeF(266, 266), 18, 50, -90).radius, 124);
    const RingGeometry wide = ringGeometry(QSizeF(300, 200), 20, 50, -90);
    EXPECT_DOUBLE_EQ(wide.radius, 90);
    EXPECT_EQ(wide.center, QPointF(150, 100));
    EXPECT_DOUBLE_EQ(ringGeometry(QSizeF(10, 10), 18, 50, -90).radius, 0);
}

TEST(Ring, ShapeEndAngleIsNotLimitedToOneTurn) {
    EXPECT_DOUBLE_EQ(ringEndAngle(-90, 0), -90);
    EXPECT_DOUBLE_EQ(ringEndAngle(-90, 25), 0);
    EXPECT_DOUBLE_EQ(ringEndAngle(0, 250), 900);
}

TEST(Ring, CapTakesTheLastColourAndTheTrackIsFaint) {
    EXPECT_EQ(endCapColor({}), QColor(Qt::black));
    EXPECT_EQ(endCapColor({QColor(255, 59, 48), QColor(234, 37, 26)}), QColor(234, 37, 26));
    EXPECT_DOUBLE_EQ(trackOpacity(true), 0.4);
    EXPECT_DOUBLE_EQ(trackOpacity(false), 0.1);
}

TEST(Ring, TheGradientSeamSitsInTheGapOrUnderTheCap) {
    // A quarter from twelve o'clock: the arc runs from -90 to 0, the gap's middle is at 135
    // (down left), which counter-clockwise from three o'clock is 225.
    const RingGeometry quarter = ringGeometry(QSizeF(266, 266), 18, 25, -90);
    EXPECT_DOUBLE_EQ(quarter.conicalGradientAngle, 225);
    const QColor first(255, 0, 0), last(0, 255, 0);
    // Positions grow counter-clockwise: the last colour at the tip, the first at the start, each
    // held out to the seam.
    EXPECT_EQ(ringGradientStops(quarter, {first, last}),
              (QList<RingGradientStop>{{0, last}, {0.375, last}, {0.625, first}, {1, first}}));

    // Closed: the last full turn ends at the tip, where the seam hides under the cap.
    const RingGeometry beyond = ringGeometry(QSizeF(266, 266), 18, 150, -90);
    EXPECT_DOUBLE_EQ(beyond.conicalGradientAngle, 270) << "six o'clock, counter-clockwise";
    EXPECT_EQ(ringGradientStops(beyond, {first, last}),
              (QList<RingGradientStop>{{0, last}, {0, last}, {1, first}, {1, first}}));

    const QColor middle(0, 0, 255);
    const QList<RingGradientStop> three = ringGradientStops(ringGeometry(QSizeF(266, 266), 18, 100, -90),
                                                            {first, middle, last});
    ASSERT_EQ(three.size(), 5);
    EXPECT_EQ(three[2], (RingGradientStop{0.5, middle}));
    EXPECT_TRUE(ringGradientStops(quarter, {}).isEmpty());
}

TEST(Ring, TheStrokeEndsAreOnTheCircle) {
    const RingGeometry half = ringGeometry(QSizeF(266, 266), 18, 50, -90);
    EXPECT_NEAR(half.startPoint.x(), 133, 1e-9);
    EXPECT_NEAR(half.startPoint.y(), 9, 1e-9);
    EXPECT_NEAR(half.endPoint.x(), 133, 1e-9);
    EXPECT_NEAR(half.endPoint.y(), 257, 1e-9);
    EXPECT_FALSE(half.showsEndCap);
}
