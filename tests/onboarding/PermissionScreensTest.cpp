// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "container/InjectedValues.h"
#include "onboarding/DenyPermissionsViewModel.h"
#include "onboarding/HealthPermissionViewModel.h"
#include "platform/application/Application.h"
#include "support/FakeHealthPermission.h"
#include "support/LanguageScope.h"
#include "support/LoggedEvents.h"
#include "support/PrivateSessionBus.h"
#include "support/TestProfile.h"
#include "ui/components/BundledResources.h"

#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::loggedEventNames;

// The members depend on their order: the model is built last from the permission and a callback
// that counts into cancels, and it is destroyed first, so the callback cannot touch a counter that
// is gone.
class HealthPermissionScreenTest : public ::testing::Test {
protected:
    test::TestProfile profile;
    std::shared_ptr<test::FakeHealthPermission> permission =
        test::installFakeHealthPermission(HKAuthorizationStatus::notDetermined);
    int cancels = 0;
    HealthPermissionViewModel model{permission, [this] { ++cancels; }};
};

TEST_F(HealthPermissionScreenTest, TextsInEnglishAndGerman) {
    EXPECT_EQ(model.titleText(), "Health Data Access Needed");
    EXPECT_EQ(model.descriptionText(),
              "We need to access your steps count in order to provide you the best experience possible.\n\n"
              "Tap \u201CTurn On All\u201D and then \u201CAllow\u201D when the next screen is presented "
              "\U0001F449");
    EXPECT_EQ(model.buttonText(), "Proceed");
    EXPECT_EQ(model.cancelText(), "Cancel");

    // Attached before the language changes, so the signal that makes bound texts refresh is
    // caught. One signal or more will do here.
    QSignalSpy changes(&model, &HealthPermissionViewModel::textsChanged);
    test::LanguageScope german(QStringLiteral("de"));
    EXPECT_GE(changes.count(), 1);
    EXPECT_EQ(model.titleText(), "Zugriff auf Gesundheitsdaten erforderlich");
    EXPECT_EQ(model.descriptionText(),
              "Wir benötigen Zugriff auf deine Schrittzahl, um dir das bestmögliche Erlebnis zu bieten.\n\n"
              "Tippe auf \u201EAlle aktivieren\u201C und dann auf \u201EErlauben\u201C, sobald der nächste "
              "Bildschirm "
              "erscheint \U0001F449");
    EXPECT_EQ(model.buttonText(), "Weiter");
    EXPECT_EQ(model.cancelText(), "Abbrechen");
}

TEST_F(HealthPermissionScreenTest, TheButtonAsksOnceAndStaysDisabled) {
    QSignalSpy disabled(&model, &HealthPermissionViewModel::isButtonDisabledChanged);
    EXPECT_FALSE(model.isButtonDisabled());
    // Times(1) against two calls to requestAccess(): the second must stop at the disabled button
    // and never reach the manager.
    EXPECT_CALL(*permission, requestPermission()).Times(1);
    model.requestAccess();
    EXPECT_TRUE(model.isButtonDisabled());
    model.requestAccess();
    // A failed request leaves the screen as it is; only a published status moves on.
    permission->publish(HKAuthorizationStatus::notDetermined);
    test::processEvents();
    EXPECT_TRUE(model.isButtonDisabled());
    // One change in all: the first tap disables the button, and neither the second tap nor the
    // published notDetermined signals again.
    EXPECT_EQ(disabled.count(), 1);
}

TEST_F(HealthPermissionScreenTest, CancelRunsTheFlowsDismissal) {
    // Cancelling runs the callback the flow supplied and nothing else: no request goes out, and
    // the button stays enabled because no tap on it was made.
    EXPECT_CALL(*permission, requestPermission()).Times(0);
    model.cancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(model.isButtonDisabled());
}

TEST_F(HealthPermissionScreenTest, TutorialVideoIsBundledAndAMissingOneIsEmpty) {
    EXPECT_EQ(model.playerItem(), QUrl("qrc:/video/01_Steps_InApp_Tutor.mp4"));
    QFile video(HealthPermissionViewModel::tutorialVideoResource);
    ASSERT_TRUE(video.open(QIODevice::ReadOnly));
    // An MP4 file opens with a four-byte box size followed by the box type, so bytes 4 to 7 of the
    // twelve read must be ftyp. This catches a placeholder or damaged file that would still open.
    EXPECT_EQ(video.read(12).mid(4, 4), "ftyp"); // an MP4 container

    // A resource that is not there gives an empty URL rather than one that fails later in the
    // player.
    EXPECT_EQ(bundledResourceUrl(":/video/missing.mp4"), QUrl());
    // A path without the resource prefix is refused even if such a file exists on the machine
    // running the test.
    EXPECT_EQ(bundledResourceUrl("/etc/hostname"), QUrl()); // only compiled-in resources
}

// The view models here are made without arguments, so the application object has to be in the
// container before a test body runs. The profile comes first and outlives it.
class DenyPermissionsScreenTest : public ::testing::Test {
protected:
    test::TestProfile profile;
    // Built and registered in one initializer, so the member and the container share the same
    // object and a test can steer what the view model sees. It is made without a session bus,
    // which keeps the test independent of the desktop it runs on.
    std::shared_ptr<Application> application = [] {
        auto made = std::make_shared<Application>(test::noSessionBus());
        InjectedValues::application().set(made);
        return made;
    }();
};

TEST_F(DenyPermissionsScreenTest, TextsFollowTheLanguage) {
    DenyPermissionsViewModel model;
    EXPECT_EQ(model.titleText(), "Motion & Fitness Needed");
    EXPECT_EQ(model.descriptionText(), "This feature requires motion and fitness data.");
    EXPECT_EQ(model.buttonText(), "Allow");
    // Checks that a colour is set and leaves its value open, so a change of theme does not break
    // the test.
    EXPECT_TRUE(model.buttonColor().isValid());

    QSignalSpy changes(&model, &DenyPermissionsViewModel::textsChanged);
    test::LanguageScope german(QStringLiteral("de"));
    // Exactly one signal for one change of language, though three texts change with it.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.titleText(), "Bewegung & Fitness erforderlich");
    EXPECT_EQ(model.descriptionText(), "Diese Funktion benötigt Bewegungs- und Fitnessdaten.");
    EXPECT_EQ(model.buttonText(), "Erlauben");
}

TEST_F(DenyPermissionsScreenTest, PictureFollowsTheKindOfDevice) {
    const std::pair<UserInterfaceIdiom, const char*> cases[] = {
        {UserInterfaceIdiom::pad, "qrc:/pictures/iPadShowingAppSettings.png"},
        {UserInterfaceIdiom::phone, "qrc:/pictures/iPhoneShowingAppSettings.png"},
        {UserInterfaceIdiom::desktop, "qrc:/pictures/iPhoneShowingAppSettings.png"},
    };
    for (const auto& [idiom, picture] : cases) {
        // Set before the view model is made, and each round makes a new one, so the test does not
        // depend on a live model following the change. A desktop gets the phone's picture; just
        // the pad has its own.
        application->setUserInterfaceIdiom(idiom);
        EXPECT_EQ(DenyPermissionsViewModel().image(), QUrl(picture)) << picture;
    }
}

TEST_F(DenyPermissionsScreenTest, AllowLogsAndAsksForTheAppsSettingsPageEachTime) {
    DenyPermissionsViewModel model;
    QSignalSpy settingsRequests(application.get(), &Application::settingsPageRequested);
    // No once-only guard as on the health screen: two taps must give two requests for the settings
    // page and two logged events, since the user may come back without having changed anything.
    model.allow();
    model.allow();
    EXPECT_EQ(settingsRequests.count(), 2);
    EXPECT_EQ(loggedEventNames(),
              (QStringList{"Onboarding_Tap_AllowSettings", "Onboarding_Tap_AllowSettings"}));
}

} // namespace
} // namespace dv
