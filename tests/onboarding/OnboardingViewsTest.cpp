// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/AnalyticsEvent.h"
#include "container/InjectedValues.h"
#include "home/HomeViewDataSourceable.h"
#include "onboarding/HealthAccessSheet.h"
#include "support/FakeHealthPermission.h"
#include "support/HealthFixture.h"
#include "support/ScreenHarness.h"
#include "ui/AppThemeManager.h"
#include "ui/VornStyle.h"

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::ScreenHarness;

// The initial flow as the window shows it, with the app's access sheet over it.
constexpr char initialFlow[] = R"(
import QtQuick
import DorezVorn
RootView {}
)";

// Runs the real QML flow against the fixture's health store, with a real access sheet in place of
// a scripted answer. Each test starts on the permission screen and drives the controls by object
// name.
class OnboardingFlowTest : public ::testing::Test {
protected:
    // The prompter is replaced before the QML is loaded, so nothing the screens build can pick up
    // another one.
    void SetUp() override {
        // The store asks the sheet, as in the app; the fixture leaves every type undecided.
        InjectedValues::healthAccessPrompter().set(sheet);
        screen.loadItem(initialFlow);
    }

    // Reads the answer from the store itself, so the tests compare what was saved and not what the
    // sheet displays.
    HKAuthorizationStatus status(QuantityType::Kind kind) { return fixture.store().authorizationStatus(QuantityType(kind)); }

    // A fatal assertion leaves just the function it stands in. Callers therefore wrap this helper
    // in ASSERT_NO_FATAL_FAILURE; without that a test would go on and use controls that were never
    // found.
    void proceedToTheSheet() {
        QQuickItem* proceed = screen.waitFor("proceedButton");
        ASSERT_NE(proceed, nullptr);
        screen.click(proceed);
        // Waits in two stages, first for the sheet object to be asked and then for its title to
        // appear in the window, so a failure tells whether the store or the QML fell short.
        ASSERT_TRUE(test::waitUntil([&] { return sheet->isPresented(); })) << "the store did not ask";
        ASSERT_NE(screen.waitFor("accessSheetTitle"), nullptr) << "the access sheet did not open";
        EXPECT_TRUE(screen.find("allowAccessButton")->hasActiveFocus()) << "the sheet takes the keyboard";
    }

    test::HealthFixture fixture{{.answered = false}};
    // Shared with the container, which gets the same pointer in SetUp; the tests keep theirs to
    // look at isPresented().
    std::shared_ptr<HealthAccessSheet> sheet = std::make_shared<HealthAccessSheet>(nullptr);
    // Declared last and so destroyed first: the QML goes away while the sheet and the health
    // fixture it uses still exist.
    ScreenHarness screen;
};

TEST_F(OnboardingFlowTest, FreshProfileOpensOnThePermissionScreen) {
    QQuickItem* title = screen.waitFor("permissionTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(ScreenHarness::text(title), "Health Data Access Needed");
    EXPECT_TRUE(ScreenHarness::text(screen.find("permissionDescription")).startsWith("We need to access your steps"));
    EXPECT_NE(screen.find("tutorialVideo"), nullptr);
    // The permission screen must replace the home screen, not lie over it, so no home page may
    // exist yet.
    EXPECT_EQ(screen.find("homePage"), nullptr);

    // Goes through the accessibility interface to check the role and name that assistive
    // technology is given, which can be wrong even when the visible text is right.
    QAccessibleInterface* cancel = ScreenHarness::accessible(screen.find("cancelButton"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->role(), QAccessible::Button);
    EXPECT_EQ(cancel->text(QAccessible::Name), "Cancel");
    QAccessibleInterface* proceed = ScreenHarness::accessible(screen.find("proceedButton"));
    ASSERT_NE(proceed, nullptr);
    EXPECT_EQ(proceed->text(QAccessible::Name), "Proceed");
    EXPECT_FALSE(proceed->state().disabled);
}

// The screen is drawn on the cell background, in front of the screen background, and the video's
// rounded corners show that same background.
TEST_F(OnboardingFlowTest, ThePermissionScreenAndTheVideosCornersShowTheCellBackground) {
    QQuickItem* video = screen.waitFor("tutorialVideo");
    ASSERT_NE(video, nullptr);
    // The app's window shows the screen background where nothing covers it.
    screen.window()->setColor(AppThemeManager::shared().screenBackground());
    const QImage picture = screen.grab();
    const QColor cell = AppThemeManager::shared().cellBackground();
    // If the theme gave both backgrounds the same colour, the pixel checks below would pass
    // whatever was drawn, so the test stops here instead.
    ASSERT_NE(cell, AppThemeManager::shared().screenBackground());
    // Twenty units left of the video's edge at half its height, mapped to the scene. The result is
    // used directly as an image pixel, which needs one pixel per scene unit.
    const QPointF pageSpot = video->mapToScene(QPointF(-20, video->height() / 2));
    EXPECT_EQ(picture.pixelColor(pageSpot.toPoint()), cell) << "beside the video";
    EXPECT_EQ(picture.pixelColor(2, 2), cell) << "behind the bar";
    // Inside the video's rectangle but outside its rounded shape. For a corner radius r the point
    // (2, 2) lies √2·(r − 2) from the arc's centre, which is more than r once r exceeds about 6.8;
    // with a smaller radius this spot would show the video.
    const QPointF corner = video->mapToScene(QPointF(2, 2));
    EXPECT_EQ(picture.pixelColor(corner.toPoint()), cell) << "outside the video's rounded corner";
}

TEST_F(OnboardingFlowTest, TurnOnAllAndAllowLeadToHomeWithEveryTypeAllowed) {
    ASSERT_NO_FATAL_FAILURE(proceedToTheSheet());
    EXPECT_EQ(ScreenHarness::text(screen.find("accessSheetTitle")), "Health Access");
    // In the order the manager asks.
    const QStringList rows{"Steps", "Active Energy", "Walking + Running Distance"};
    // The row number is part of each switch's object name, so a change in the order of the types
    // shows up here as a wrong accessible name.
    for (int row = 0; row < rows.size(); ++row) {
        QAccessibleInterface* toggle = ScreenHarness::accessible(screen.find(QStringLiteral("accessSwitch%1").arg(row)));
        ASSERT_NE(toggle, nullptr) << row;
        EXPECT_EQ(toggle->role(), QAccessible::CheckBox);
        EXPECT_EQ(toggle->text(QAccessible::Name), rows[row]);
        EXPECT_FALSE(toggle->state().checked);
    }
    // The switches must follow the button before anything is answered; the store is checked after
    // Allow.
    screen.click(screen.find("turnOnAllButton"));
    for (int row = 0; row < rows.size(); ++row)
        EXPECT_TRUE(ScreenHarness::accessible(screen.find(QStringLiteral("accessSwitch%1").arg(row)))->state().checked);

    screen.click(screen.find("allowAccessButton"));
    ASSERT_NE(screen.waitFor("homePage"), nullptr);
    // Looked up after the home page has appeared: both the sheet and the screen under it have to
    // be gone by then.
    EXPECT_EQ(screen.find("accessSheetTitle"), nullptr);
    EXPECT_EQ(screen.find("permissionTitle"), nullptr);
    // Checks each type by itself, since one left out of the answer would not keep the home screen
    // from showing.
    for (auto kind : {QuantityType::Kind::stepCount, QuantityType::Kind::distanceWalkingRunning,
                      QuantityType::Kind::activeEnergyBurned})
        EXPECT_EQ(status(kind), HKAuthorizationStatus::sharingAuthorized);
    EXPECT_TRUE(fixture.manager().isAppleHealthReadingEnabled());
}

TEST_F(OnboardingFlowTest, TheKeyboardStaysOnTheSheetUntilItIsAnsweredThenGoesBackToTheScreen) {
    ASSERT_NO_FATAL_FAILURE(proceedToTheSheet());
    QQuickItem* sheetOnScreen = screen.item(QStringLiteral("accessSheet"));
    // Tab goes round the sheet's own controls, never to the screen under it.
    QStringList reached;
    // These tests name six controls on the sheet: three switches, Turn On All, Don't Allow and
    // Allow. Eight presses are more than that, so the focus has to wrap round, which is where it
    // could slip to the screen below.
    for (int press = 0; press < 8; ++press) {
        screen.key(Qt::Key_Tab);
        QQuickItem* focused = screen.window()->activeFocusItem();
        ASSERT_NE(focused, nullptr);
        // isAncestorOf is false for the item itself, so the focus must be on something inside the
        // sheet and not on the sheet as a whole.
        EXPECT_TRUE(sheetOnScreen->isAncestorOf(focused)) << qPrintable(focused->objectName()) << " is not on the sheet";
        reached << focused->objectName();
    }
    // A focus stuck on one control would pass the loop above, so two controls at different places
    // must both have been reached.
    EXPECT_TRUE(reached.contains("dontAllowButton") && reached.contains("accessSwitch0")) << qPrintable(reached.join(' '));

    // Answers by keyboard, so that no mouse click moves the focus before the home screen is
    // checked.
    screen.find("allowAccessButton")->forceActiveFocus();
    screen.key(Qt::Key_Space);
    ASSERT_NE(screen.waitFor("homePage"), nullptr);
    QQuickItem* home = screen.item(QStringLiteral("homePage"));
    // Polls because the focus may arrive later than the page does. The home page, an item inside
    // it or an enclosing item all count, and activeFocusItem() can be null in between.
    EXPECT_TRUE(test::waitUntil([&] {
        QQuickItem* focused = screen.window()->activeFocusItem();
        return focused && (focused == home || home->isAncestorOf(focused) || focused->isAncestorOf(home));
    })) << "the home screen has the keyboard";
}

TEST_F(OnboardingFlowTest, TheSheetsSwitchesAreStoredPerType) {
    ASSERT_NO_FATAL_FAILURE(proceedToTheSheet());
    // Steps by a tap, the distance by the keyboard; Active Energy stays off.
    screen.click(screen.find("accessSwitch0"));
    // Space acts on the focused control, so the switch needs the focus first.
    screen.find("accessSwitch2")->forceActiveFocus();
    screen.key(Qt::Key_Space);
    ScreenHarness::press(screen.find("allowAccessButton"));
    // Waits for any decision rather than the expected one, so a wrong answer fails at once in the
    // comparison below with the actual status and not as a timeout.
    ASSERT_TRUE(test::waitUntil([&] { return status(QuantityType::Kind::stepCount) != HKAuthorizationStatus::notDetermined; }));
    // Rows 0, 1 and 2 are Steps, Active Energy and Walking + Running Distance. Turning on 0 and 2
    // must therefore give authorized, denied, authorized, and a mix-up of rows and types would
    // change that pattern.
    EXPECT_EQ(status(QuantityType::Kind::stepCount), HKAuthorizationStatus::sharingAuthorized);
    EXPECT_EQ(status(QuantityType::Kind::activeEnergyBurned), HKAuthorizationStatus::sharingDenied);
    EXPECT_EQ(status(QuantityType::Kind::distanceWalkingRunning), HKAuthorizationStatus::sharingAuthorized);
    EXPECT_NE(screen.waitFor("homePage"), nullptr);
}

TEST_F(OnboardingFlowTest, DontAllowDeniesEveryTypeAndShowsHome) {
    ASSERT_NO_FATAL_FAILURE(proceedToTheSheet());
    // Turned on first so that Don't Allow has something to overrule: the switches are on, yet each
    // type must end up denied.
    screen.click(screen.find("turnOnAllButton"));
    screen.click(screen.find("dontAllowButton"));
    ASSERT_NE(screen.waitFor("homePage"), nullptr);
    for (auto kind : {QuantityType::Kind::stepCount, QuantityType::Kind::distanceWalkingRunning,
                      QuantityType::Kind::activeEnergyBurned})
        EXPECT_EQ(status(kind), HKAuthorizationStatus::sharingDenied);
}

TEST_F(OnboardingFlowTest, ProceedIsDisabledAfterOneTapAndAsksOnce) {
    QQuickItem* proceed = screen.waitFor("proceedButton");
    ASSERT_NE(proceed, nullptr);
    // Three activations in a row, two clicks and a press. The first one disables the button and
    // the others must have no effect.
    screen.click(proceed);
    screen.click(proceed);
    ScreenHarness::press(proceed);
    EXPECT_FALSE(proceed->isEnabled());
    ASSERT_NE(screen.waitFor("accessSheetTitle"), nullptr);
    screen.click(screen.find("allowAccessButton"));
    ASSERT_NE(screen.waitFor("homePage"), nullptr);
    // A second request waiting behind the first would present the sheet again after it was
    // answered, so pending work is run before the check.
    test::HealthFixture::settle();
    EXPECT_FALSE(sheet->isPresented()) << "a second tap asked again";
}

TEST_F(OnboardingFlowTest, CancelShowsHomeWithReadingOff) {
    QQuickItem* cancel = screen.waitFor("cancelButton");
    ASSERT_NE(cancel, nullptr);
    screen.click(cancel);
    ASSERT_NE(screen.waitFor("homePage"), nullptr);
    EXPECT_FALSE(fixture.manager().isAppleHealthReadingEnabled());
    // Cancel differs from Don't Allow: it switches reading off in the app while the store stays
    // undecided, whereas Don't Allow records a denial for each type.
    EXPECT_EQ(status(QuantityType::Kind::stepCount), HKAuthorizationStatus::notDetermined);
    EXPECT_EQ(screen.find("permissionTitle"), nullptr);
}

// The home screen's view model, as the screen holds it.
QObject* homeViewModelOf(QQuickItem* item) {
    // Climbs from the item through its parents to the first one whose vm property holds a home
    // view model. An item without that property yields an invalid variant and so a null pointer,
    // and the climb goes on. A null item skips the loop, so a failed waitFor ends as null in the
    // caller's assertion.
    for (; item; item = item->parentItem())
        if (auto* viewModel = item->property("vm").value<HomeViewDataSourceable*>())
            return viewModel;
    return nullptr;
}

TEST(InitialFlowScreens, AHomeScreenLeftBehindTakesItsViewModelAlong) {
    test::HealthFixture fixture;
    // Installed before the QML is loaded, because the flow takes its permission manager from the
    // container as it is created.
    const auto permission = test::installFakeHealthPermission(HKAuthorizationStatus::sharingAuthorized);
    ScreenHarness screen;
    screen.loadItem(initialFlow);
    // A QPointer turns null when its object is destroyed, which lets the test watch the view model
    // without keeping it alive.
    const QPointer<QObject> first = homeViewModelOf(screen.waitFor("homePage"));
    ASSERT_TRUE(first);

    permission->publish(HKAuthorizationStatus::notDetermined);
    ASSERT_NE(screen.waitFor("permissionTitle"), nullptr);
    // Waited for, since deletion may come after the permission screen has appeared.
    EXPECT_TRUE(test::waitUntil([&] { return first.isNull(); })) << "it would still answer today's records";

    // Going home again has to build a working view model after the first one is gone.
    permission->publish(HKAuthorizationStatus::sharingAuthorized);
    const QPointer<QObject> second = homeViewModelOf(screen.waitFor("homePage"));
    EXPECT_TRUE(second);
}

class DeniedScreenTest : public ::testing::TestWithParam<QSize> {
protected:
    // Declared before the screen, so it outlives the QML whose taps it records.
    test::HealthFixture fixture;
    ScreenHarness screen;
};

TEST_P(DeniedScreenTest, TextsPictureAndAllow) {
    const QSize size = GetParam();
    // The view model is created in the QML itself and takes its services from the container, so no
    // initial flow is needed. The size is the parameter of the test.
    ASSERT_NE(screen.loadItem("import DorezVorn\nDenyPermissionsView { vm: DenyPermissionsViewModel {} }", {}, size),
              nullptr);
    QQuickItem* title = screen.find("deniedTitle");
    QQuickItem* description = screen.find("deniedDescription");
    QQuickItem* picture = screen.find("settingsPicture");
    QQuickItem* allow = screen.find("allowButton");
    // Stops here if a name is not found, as the lines below dereference all four items.
    ASSERT_TRUE(title && description && picture && allow);
    EXPECT_EQ(ScreenHarness::text(title), "Motion & Fitness Needed");
    EXPECT_EQ(ScreenHarness::text(description), "This feature requires motion and fitness data.");
    EXPECT_EQ(description->property("color").value<QColor>(), VornColors::gray(VornColorProfile::first));
    EXPECT_EQ(ScreenHarness::accessible(title)->role(), QAccessible::Heading);

    EXPECT_LE(title->width(), 540);
    EXPECT_LE(picture->width(), 608);
    // Maps the middle of the title's top edge to the scene and allows one unit for rounding.
    EXPECT_NEAR(title->mapToScene({title->width() / 2, 0}).x(), size.width() / 2.0, 1) << "header centred";
    // In Qt Quick an Image status of 1 is Image.Ready, so a wrong path fails here even though the
    // item exists.
    EXPECT_EQ(picture->property("status").toInt(), 1) << "the picture loaded";

    QAccessibleInterface* button = ScreenHarness::accessible(allow);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name), "Allow");
    // The button stays usable, unlike Proceed: a click and a press must each log one event, two in
    // all.
    screen.click(allow);
    ScreenHarness::press(allow);
    EXPECT_EQ(fixture.analytics().count(AnalyticsEvent::onboardingTapAllowSettings), 2);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, DeniedScreenTest, ::testing::Values(ScreenHarness::phone, ScreenHarness::tablet));

} // namespace
} // namespace dv
