// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the app opens it: the host's welcome page the first time a profile opens the
// app, the swap to the app's UI, links waiting for it, and the window's tint.
#include "activity/UserDefaults.h"
#include "app/AppWindow.h"
#include "app/DeepLinkManager.h"
#include "app/SceneDelegate.h"
#include "app/VORNManager.h"
#include "host/OnboardingContainerViewController.h"
#include "host/VornUserManager.h"
#include "platform/application/Application.h"
#include "support/FocusedWindow.h"
#include "support/LoggedEvents.h"
#include "support/PrivateSessionBus.h"
#include "support/RecordingLinks.h"
#include "support/TestProfile.h"
#include "ui/AppThemeManager.h"
#include "ui/Fonts.h"

#include <QAccessible>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "app/QmlPlugins.h"

namespace dv {
namespace {

using test::waitUntil;
using Page = OnboardingContainerViewController::Page;

const QUrl homeLink(QStringLiteral("dorezvorn:///home"));

// One run of the app's window on the test's profile, as runAppWindow sets it up.
class AppRun {
public:
    // The warnings handler is connected before the load, so errors raised while the QML is being
    // loaded reach the list too. The scene comes last because it needs the window that the load
    // makes. The handler captures this, which holds because the engine member cannot be copied or
    // moved and so pins the run in place.
    explicit AppRun(const SceneConnectionOptions& options = {}) {
        engine_.setOutputWarningsToStandardError(false);
        QObject::connect(&engine_, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& warning : list)
                warnings.append(warning.toString());
        });
        engine_.load(QUrl(QString::fromLatin1(mainQmlUrl)));
        // A failed load leaves no root objects, and a root that is not a window fails the cast;
        // either way window is null, which callers assert on before using it.
        window = engine_.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine_.rootObjects().constFirst());
        scene_.willConnect(window, options);
    }

    // Searches the window's object tree and gives null for an unknown name or for an object of
    // another type. Ask for QObject when a property is all that is read, since that matches
    // whatever class the object has.
    template <typename T = QQuickItem>
    T* find(const char* objectName) const {
        return window ? window->findChild<T*>(QString::fromLatin1(objectName)) : nullptr;
    }
    // Activation is a request to the window system that is granted later, so the focus has to be
    // waited for. Key presses in the tests rely on it. Needs a loaded window, since the pointer is
    // dereferenced here.
    bool activate() {
        window->requestActivate();
        return waitUntil([this] { return QGuiApplication::focusWindow() == window; });
    }

    QQuickWindow* window = nullptr;
    QStringList warnings;

private:
    // Members are destroyed in reverse order: the scene first, then the engine with its window,
    // then the warnings list. A warning emitted while the engine is torn down therefore still has
    // a list to go to.
    QQmlApplicationEngine engine_;
    SceneDelegate scene_;
};

class OnboardingContainerTest : public ::testing::Test {
protected:
    // The profile and links members are already built when this body runs, so what is set here
    // lands on top of what they set up.
    OnboardingContainerTest() {
        Fonts::registerBundledFonts();
        InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
        VornUserManager::shared()->setAnalyticsEventsDelegate(VORNManager::shared());
        VornUserManager::shared()->setAppInfo(QStringLiteral("Dorez Vorn"), QStringLiteral("6479123450"));
    }

    // A fresh profile has no value under the key at all, and that counts as not seen.
    static bool welcomeSeen() {
        return InjectedValues::userDefaults().get()->boolean(OnboardingContainerViewController::welcomeShownKey).value_or(false);
    }
    static bool appUILoaded() { return DeepLinkManager::shared()->appUILoaded(); }

    test::TestProfile profile;
    test::RecordingLinks links;
};

TEST_F(OnboardingContainerTest, TheWelcomePageShowsOncePerProfileAndTheSwapLoadsTheAppUI) {
    {
        // The block ends the first run, destroying its window, engine and scene, before a second
        // one opens on the same profile, which belongs to the fixture and stays.
        AppRun run;
        ASSERT_NE(run.window, nullptr);
        ASSERT_TRUE(run.activate());
        QQuickItem* page = run.find("welcomePage");
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        EXPECT_EQ(run.find<QObject>("welcomeTitle")->property("text").toString(), "Welcome to Dorez Vorn");
        // An empty loader means that the app's UI has not been made yet, rather than made and
        // hidden behind the page.
        EXPECT_EQ(run.find("appUILoader")->property("item").value<QObject*>(), nullptr);
        EXPECT_FALSE(appUILoaded());
        EXPECT_EQ(VORNManager::shared()->rootViewController(), nullptr);

        // The page, the loader and the settings are checked right after the key press without
        // waiting, so the swap has to finish within the handling of the key.
        QTest::keyClick(run.window, Qt::Key_Return);
        EXPECT_EQ(OnboardingContainerViewController::shared().page(), Page::appUI);
        auto* appUI = run.find("appUILoader")->property("item").value<QQuickItem*>();
        ASSERT_NE(appUI, nullptr);
        EXPECT_EQ(appUI->size(), run.window->contentItem()->size());
        EXPECT_TRUE(appUILoaded());
        ASSERT_NE(VORNManager::shared()->rootViewController(), nullptr);
        // The root view controller must wrap the very item the loader made, not a second copy of
        // the UI.
        EXPECT_EQ(VORNManager::shared()->rootViewController()->view(), appUI);
        EXPECT_TRUE(welcomeSeen());
        // The removal of the old page is waited for, as it may take a turn of the event loop after
        // the swap.
        EXPECT_TRUE(waitUntil([&] { return run.find("welcomePage") == nullptr; })) << "the page is gone";
        EXPECT_EQ(test::loggedEventNames(), (QStringList{"Welcome_Start", "Welcome_Tap_Continue"}));
        EXPECT_TRUE(run.warnings.isEmpty()) << qPrintable(run.warnings.join('\n'));
    }

    // The next launch on the same profile goes straight to the app's UI.
    InjectedValues::deepLinkManager().set(std::make_shared<test::RecordingDeepLinkManager>());
    AppRun again;
    EXPECT_EQ(again.find("welcomePage"), nullptr);
    EXPECT_NE(again.find("appUILoader")->property("item").value<QObject*>(), nullptr);
    EXPECT_TRUE(appUILoaded());
    // The log still holds the two events of the first run, so a welcome event from this one would
    // make it three.
    EXPECT_EQ(test::loggedEventNames().size(), 2) << "no welcome events";
    EXPECT_TRUE(again.warnings.isEmpty()) << qPrintable(again.warnings.join('\n'));
}

// The work is registered before there is a window. Building the run does not spin the event loop,
// so the flag must still be false afterwards; waitUntil then lets the frame be drawn.
TEST_F(OnboardingContainerTest, WorkHeldForTheFirstFrameRunsOnceTheWindowHasDrawnIt) {
    bool ran = false;
    InjectedValues::application().get()->afterFirstFrame([&ran] { ran = true; });
    AppRun run;
    ASSERT_NE(run.window, nullptr);
    EXPECT_FALSE(ran) << "nothing is drawn before the event loop runs";
    EXPECT_TRUE(waitUntil([&] { return ran; }));
}

TEST_F(OnboardingContainerTest, TheContinueButtonIsAnAccessibleFocusedButtonForEveryInput) {
    AppRun run;
    ASSERT_TRUE(run.activate());
    QQuickItem* button = run.find("welcomeContinueButton");
    ASSERT_NE(button, nullptr);
    // The button has the focus without a click or a Tab, which is why Return works as soon as the
    // window is active.
    EXPECT_TRUE(button->hasActiveFocus());

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Continue");
    EXPECT_TRUE(accessible->state().focusable);
    EXPECT_TRUE(accessible->state().focused);
    QAccessibleInterface* title = QAccessible::queryAccessibleInterface(run.find("welcomeTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->role(), QAccessible::Heading);
    EXPECT_EQ(title->text(QAccessible::Name), "Welcome to Dorez Vorn");
    QAccessibleInterface* message = QAccessible::queryAccessibleInterface(run.find("welcomeMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->role(), QAccessible::StaticText);
    EXPECT_FALSE(message->text(QAccessible::Name).isEmpty());

    EXPECT_TRUE(run.warnings.isEmpty()) << qPrintable(run.warnings.join('\n'));
}

// A plain test rather than one on the fixture: the page shows once per profile, so each way of
// pressing needs a new profile, made inside the loop.
TEST(OnboardingContainerInputTest, EveryWayOfPressingContinueSwapsToTheAppUI) {
    const std::pair<const char*, std::function<void(AppRun&)>> presses[] = {
        {"Enter", [](AppRun& run) { QTest::keyClick(run.window, Qt::Key_Enter); }},
        {"Return", [](AppRun& run) { QTest::keyClick(run.window, Qt::Key_Return); }},
        {"Space", [](AppRun& run) { QTest::keyClick(run.window, Qt::Key_Space); }},
        {"screen reader", [](AppRun& run) {
             // Goes through the accessibility action, as assistive technology does, with no key or
             // mouse event involved.
             QAccessible::queryAccessibleInterface(run.find("welcomeContinueButton"))
                 ->actionInterface()
                 ->doAction(QAccessibleActionInterface::pressAction());
         }},
        {"click", [](AppRun& run) {
             QQuickItem* button = run.find("welcomeContinueButton");
             // The click takes window coordinates, so the button's centre is mapped from its own.
             // A button of 200 by 50 at (20, 600) in the scene is clicked at (120, 625).
             QTest::mouseClick(run.window, Qt::LeftButton, {},
                               button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
         }},
    };
    for (const auto& [input, press] : presses) {
        // A profile that has not seen the page yet.
        test::TestProfile profile;
        InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
        AppRun run;
        // A failed assertion leaves the whole test, so later inputs are not tried; the
        // expectations after the press let the loop go on. The input's name tells which pass
        // failed.
        ASSERT_TRUE(run.activate()) << input;
        ASSERT_NE(run.find("welcomeContinueButton"), nullptr) << input;
        press(run);
        EXPECT_EQ(OnboardingContainerViewController::shared().page(), Page::appUI) << input;
        EXPECT_TRUE(DeepLinkManager::shared()->appUILoaded()) << input;
        EXPECT_TRUE(run.warnings.isEmpty()) << input << qPrintable(run.warnings.join('\n'));
    }
}

// Delivery needs two things in this order: the app's UI loaded, then the window becoming active.
// The activation before the swap does not count.
TEST_F(OnboardingContainerTest, ALaunchLinkIsDeliveredAfterTheSwapAndTheNextActivationOnly) {
    SceneConnectionOptions options;
    options.urlContexts = {homeLink};
    AppRun run(options);
    ASSERT_TRUE(run.activate());
    // Gives a link that is delivered too early the chance to show up before the list is checked
    // for being empty.
    test::processEvents();
    EXPECT_TRUE(links.manager->routed.isEmpty()) << "the welcome page is showing";

    QTest::keyClick(run.window, Qt::Key_Return);
    test::processEvents();
    EXPECT_TRUE(appUILoaded());
    EXPECT_TRUE(links.manager->routed.isEmpty()) << "not before the window becomes active again";

    {
        // Takes the focus from the app's window, so that the activation below is a real change.
        // The block closes this window again first.
        test::FocusedWindow elsewhere;
        ASSERT_TRUE(elsewhere.hasFocus());
    }
    ASSERT_TRUE(run.activate());
    ASSERT_TRUE(waitUntil([&] { return !links.manager->routed.isEmpty(); }));
    EXPECT_EQ(links.manager->routed, QList<QUrl>{homeLink});
    EXPECT_EQ(links.manager->sources, QList<VornActionSource>{VornActionSource::scene});
}

TEST_F(OnboardingContainerTest, TheFirstLinkOfTheConnectionOptionsIsQueued) {
    NotificationResponse response;
    response.actionIdentifier = NotificationResponse::defaultActionIdentifier;
    // The push link carries a query, so it can be told apart from the plain home link offered as a
    // URL in the same options.
    response.request.content.userInfo = QVariantMap{
        {QStringLiteral("custom"),
         QVariantMap{{QStringLiteral("a"), QVariantMap{{QStringLiteral("deeplink"), QStringLiteral("dorezvorn:///home?from=push")}}}}}};
    const QUrl webLink(QStringLiteral("https://links.dorezvorn.app/home"));
    struct Case {
        const char* what;
        SceneConnectionOptions options;
        std::optional<QUrl> pending;
    };
    // Each case drops the source that won before it: notification, then activity, then URL. An
    // activity without a link still wins over the URL behind it, so the result is nothing rather
    // than the home link.
    const Case cases[] = {
        {"a notification first", {response, {UserActivity{webLink}}, {homeLink}}, QUrl(QStringLiteral("dorezvorn:///home?from=push"))},
        {"then an activity", {std::nullopt, {UserActivity{webLink}}, {homeLink}}, webLink},
        {"an activity without a link", {std::nullopt, {UserActivity{}}, {homeLink}}, std::nullopt},
        {"then a URL", {std::nullopt, {}, {homeLink}}, homeLink},
        {"nothing", {}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneDelegate::pendingLink(c.options), c.pending) << c.what;

    // The same choice through a real window: the welcome page is showing on this fresh profile, so
    // the link stays queued and can be read back.
    AppRun run(cases[0].options);
    EXPECT_EQ(links.manager->pendingDeepLinks(), QList<QUrl>{*cases[0].pending});
}

TEST_F(OnboardingContainerTest, TheWindowIsTintedWithTheAccentOfTheCurrentAppearance) {
    auto& theme = AppThemeManager::shared();
    theme.setForcedAppearance(AppThemeManager::Appearance::light);
    AppRun run;
    EXPECT_EQ(tintColor(*run.window), AppThemeManager::lightPalette()[0]);
    theme.setForcedAppearance(AppThemeManager::Appearance::dark);
    EXPECT_EQ(tintColor(*run.window), AppThemeManager::darkPalette()[0]);
    // Without a forced appearance the theme follows the platform, expected to be light here. This
    // also leaves the shared theme unforced for the tests that follow.
    theme.setForcedAppearance(std::nullopt);
    EXPECT_EQ(tintColor(*run.window), AppThemeManager::lightPalette()[0]);
    EXPECT_TRUE(run.warnings.isEmpty()) << qPrintable(run.warnings.join('\n'));
}

} // namespace
} // namespace dv
