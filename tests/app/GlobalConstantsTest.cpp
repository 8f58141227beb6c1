// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GlobalConstants.h"

#include "analytics/AnalyticsEvent.h"
#include "app/TrackerViewController.h"
#include "app/cli/CommandLine.h"
#include "container/InjectedValues.h"
#include "platform/application/Application.h"
#include "support/HealthFixture.h"
#include "support/PrivateSessionBus.h"
#include "support/TestProfile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

namespace dv {
namespace {

TEST(GlobalConstantsTest, TabletAnswersFollowTheIdiomGivenOnTheCommandLine) {
    test::TestProfile profile;
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    struct Case {
        const char* idiom;
        bool isIPad;
        bool isTablet;
    };
    // The desktop row keeps the two answers apart: there isIPad() is true while isTablet() is
    // false, so neither can stand in for the other.
    for (const Case c :
         {Case{"phone", false, false}, Case{"tablet", true, true}, Case{"desktop", true, false}}) {
        applyGlobalOptions(parseGlobalOptions(
            {QStringLiteral("dorez-vorn"), QStringLiteral("--idiom"), QString::fromLatin1(c.idiom)}));
        EXPECT_EQ(GlobalConstants::isIPad(), c.isIPad) << c.idiom;
        EXPECT_EQ(SystemHelper(InjectedValues::application().get()).isTablet(), c.isTablet) << c.idiom;
    }
    // The unknown idiom is refused while parsing, before anything is applied, so the idiom set by
    // the last round of the loop stays.
    EXPECT_THROW(parseGlobalOptions(
                     {QStringLiteral("dorez-vorn"), QStringLiteral("--idiom"), QStringLiteral("watch")}),
                 UsageError);
}

TEST(GlobalConstantsTest, SplitOrSlideOverAnswersFromTheAppsWindowAndItsScreen) {
    // Has to come before the window below is shown, and relies on no earlier test having left an
    // app window open.
    EXPECT_FALSE(GlobalConstants::isSplitOrSlideOver()) << "no window";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWindow window;
    window.setGeometry(screen.x(), screen.y(), screen.width() / 2, screen.height());
    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return window.isExposed(); }));
    // Being exposed does not mean that the requested size has taken effect, so the width is
    // awaited too. Both sides use the same integer division, so an odd screen width rounds alike:
    // 801 gives 400.
    ASSERT_TRUE(test::waitUntil([&] { return window.width() == screen.width() / 2; }));
    EXPECT_TRUE(GlobalConstants::isSplitOrSlideOver()) << "half of it";
}

TEST(TrackerViewControllerTest, TheLayoutEventOfEachWindowRatio) {
    struct Case {
        double ratio;
        const char* portrait;
        const char* landscape;
    };
    // The ratios sit close to the steps between layouts: 0.39 is still a third while 0.4 is
    // already a half, and 0.5 is a half while 0.6 is two thirds. A ratio above 1, such as 1.2,
    // counts as full.
    const Case cases[] = {
        {0.3, "iPad_Portrait_1/3", "iPad_Landscape_1/3"},  {0.39, "iPad_Portrait_1/3", "iPad_Landscape_1/3"},
        {0.4, "iPad_Landscape_1/2", "iPad_Landscape_1/2"}, {0.5, "iPad_Landscape_1/2", "iPad_Landscape_1/2"},
        {0.6, "iPad_Portrait_2/3", "iPad_Landscape_2/3"},  {0.7, "iPad_Portrait_2/3", "iPad_Landscape_2/3"},
        {1.0, "iPad_Portrait_Full", "iPad_Landscape_Full"}, {1.2, "iPad_Portrait_Full", "iPad_Landscape_Full"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eventName(tabletLayoutEvent(c.ratio, false)), c.portrait) << c.ratio;
        EXPECT_EQ(eventName(tabletLayoutEvent(c.ratio, true)), c.landscape) << c.ratio;
    }
}

TEST(TrackerViewControllerTest, ReportsTheWindowsShareOfTheScreenOnATabletOnceEachResizeSettles) {
    test::TestProfile profile;
    const auto application = std::make_shared<Application>(test::noSessionBus());
    InjectedValues::application().set(application);
    const auto analytics = std::make_shared<test::RecordingAnalytics>();
    InjectedValues::analytics().set(analytics);
    // Set before the tracker exists and the window shows, because the first report is sent only if
    // the idiom is already the tablet's.
    application->setUserInterfaceIdiom(UserInterfaceIdiom::pad);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // A square screen counts as portrait, since the comparison is strict.
    const bool landscape = screen.width() > screen.height();
    // Builds the list anew from the recorder at each call, so the waits below can poll it for
    // events that arrive later.
    const auto names = [&] {
        QStringList sent;
        for (const auto& event : analytics->sent())
            sent.append(eventName(event.event));
        return sent;
    };

    QWindow window;
    window.resize(screen.width() / 2, screen.height());
    // Declared after the window, so it is destroyed first and its pointer never outlives the
    // window. It is attached before show() so that the first layout is reported as well.
    TrackerViewController tracker(&window);
    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return names().size() == 1; }));
    // Needs no choice by orientation, unlike the full layout below, because the half layout has
    // one name for both.
    EXPECT_EQ(names().last(), "iPad_Landscape_1/2");

    // A drag through several widths is one report, of where it ends.
    for (const int width : {screen.width() / 4, screen.width() * 3 / 4, screen.width()})
        window.resize(width, screen.height());
    // The three resizes run without a wait between them. On a screen 800 wide they ask for 200,
    // 600 and 800, yet the count goes from 1 to 2, and the last name is that of the full width.
    ASSERT_TRUE(test::waitUntil([&] { return names().size() == 2; }));
    EXPECT_EQ(names().last(), landscape ? "iPad_Landscape_Full" : "iPad_Portrait_Full");
    EXPECT_EQ(analytics->sent().back().parameters, std::nullopt);

    // Calling reportLayout() directly leaves out the wait for a resize to settle, so the count can
    // be checked at once. Desktop is tried as well as phone because isIPad() is true there, and
    // still no event may be sent.
    application->setUserInterfaceIdiom(UserInterfaceIdiom::phone);
    tracker.reportLayout();
    application->setUserInterfaceIdiom(UserInterfaceIdiom::desktop);
    tracker.reportLayout();
    EXPECT_EQ(names().size(), 2) << "nothing off a tablet";
}

} // namespace
} // namespace dv
