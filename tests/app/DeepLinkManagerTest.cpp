// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DeepLinkManager.h"

#include "app/SceneDelegate.h"
#include "platform/application/Application.h"
#include "support/FocusedWindow.h"
#include "support/LogCapture.h"
#include "support/PrivateSessionBus.h"
#include "support/QtPrinters.h"
#include "support/RecordingLinks.h"
#include "support/TestProfile.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

namespace dv {
namespace {

// Feeds links to a DeepLinkManager and checks who receives them. The recording double notes two
// receivers: the umbrella (vornOne), which is asked first about vornOne links and may take them,
// and the app's own routing (routed and sources). Links can be opened at once or queued; queued
// ones wait until the UI is marked as loaded and a check for pending links runs. The last test
// drives the same manager through SceneDelegate, where window focus decides between routing and
// queueing.
QUrl url(const char* text) {
    return QUrl(QString::fromUtf8(text));
}

class DeepLinkManagerTest : public ::testing::Test {
protected:
    // Runs after profile_ and links_ are built, so this application, which has no session bus, is
    // the one in place when a test begins.
    DeepLinkManagerTest() {
        InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    }

    // Declared before links_, so the profile outlives the manager that works inside it.
    test::TestProfile profile_;
    test::RecordingLinks links_;
    DeepLinkManager& manager() { return *links_.manager; }
};

TEST(LastPathComponentTest, FollowsTheUrlsPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"dorezvorn:///home", "home"},
        {"dorezvorn://open/home", "home"},
        {"dorezvorn:home", "home"},
        {"https://links.dorezvorn.app/a/home/", "home"},
        {"dorezvorn://home", ""},
        {"https://links.dorezvorn.app/", "/"},
        {"https://links.dorezvorn.app/%76ornOne", "vornOne"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(lastPathComponent(url(text)), QString::fromUtf8(expected)) << text;
}

TEST_F(DeepLinkManagerTest, AppSpecificRoutingTakesOnlyHome) {
    const std::pair<const char*, bool> cases[] = {
        {"dorezvorn:///home", true},     {"https://links.dorezvorn.app/x/home", true},
        {"dorezvorn:home", true},        {"dorezvorn:///homes", false},
        {"dorezvorn:///vornOne", false}, {"dorezvorn://home", false},
        {"dorezvorn:", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(manager().handleAppSpecificUrl(url(text), VornActionSource::scene), expected) << text;
}

struct OpenCase {
    const char* link;
    // What the umbrella answers if it is asked. It is an input to the case, not an expectation.
    bool umbrellaTakes;
    // Whether the link must show up in the umbrella's record, whatever the answer was.
    bool umbrellaAsked;
    bool reachesTheApp;
};

// The first two rows share one link and differ in the umbrella's answer: when it takes the link
// the app sees nothing, when it declines the app gets it. In the home row the umbrella would take
// the link but is not asked, so the app receives it.
TEST_F(DeepLinkManagerTest, OpenUrlAsksTheUmbrellaFirstForItsLinksAndAnswersTrueForAnyPath) {
    const OpenCase cases[] = {
        {"dorezvorn:///vornOne", true, true, false},
        {"dorezvorn:///vornOne", false, true, true},
        {"https://links.dorezvorn.app/vornOne", true, true, false},
        {"https://links.dorezvorn.app/home", true, false, true},
        {"dorezvorn:", false, false, true},                  // an empty path is still a path
        {"https://example.com/vornOne", true, false, false}, // not the app's: nobody sees it
    };
    for (const OpenCase& c : cases) {
        links_.vornOne->takes = c.umbrellaTakes;
        // One manager serves all the rows, so both records are emptied first. Otherwise a link
        // from an earlier row would count for this one.
        links_.vornOne->links.clear();
        links_.manager->routed.clear();
        // The answer is true even for the example.com link that nobody receives, so callers cannot
        // tell from it whether a link was routed.
        EXPECT_TRUE(manager().openURL(url(c.link))) << c.link;
        EXPECT_EQ(!links_.vornOne->links.isEmpty(), c.umbrellaAsked) << c.link;
        EXPECT_EQ(links_.manager->routed, c.reachesTheApp ? QList<QUrl>{url(c.link)} : QList<QUrl>{})
            << c.link;
        for (const VornActionSource source : links_.manager->sources)
            EXPECT_EQ(source, VornActionSource::scene);
    }
}

TEST_F(DeepLinkManagerTest, UniversalLinksGoToTheUmbrellaThenTheApp) {
    // No link at all must be accepted quietly and reach neither receiver.
    manager().openUniversalLink(std::nullopt);
    EXPECT_TRUE(links_.vornOne->links.isEmpty());
    EXPECT_TRUE(links_.manager->routed.isEmpty());

    links_.vornOne->takes = true;
    manager().openUniversalLink(url("https://links.dorezvorn.app/vornOne"));
    EXPECT_TRUE(links_.manager->routed.isEmpty());

    links_.vornOne->takes = false;
    manager().openUniversalLink(url("https://links.dorezvorn.app/vornOne"));
    manager().openUniversalLink(url("https://links.dorezvorn.app/home"));
    // Three links have been opened with a URL by now. The umbrella saw the vornOne link twice,
    // once taking it and once declining, and was not asked about home.
    EXPECT_EQ(links_.vornOne->links.size(), 2);
    EXPECT_EQ(links_.manager->routed, (QList<QUrl>{url("https://links.dorezvorn.app/vornOne"),
                                                   url("https://links.dorezvorn.app/home")}));
}

TEST_F(DeepLinkManagerTest, PendingLinksAndActionsWaitUntilTheUiIsLoadedThenGoInOrder) {
    manager().enqueue(url("dorezvorn:///home"), VornActionSource::scene);
    manager().enqueueActionIdentifier(QStringLiteral("open_offer"));
    manager().enqueue(url("https://links.dorezvorn.app/home"), VornActionSource::notification);

    // A check before the UI is loaded delivers nothing and must also leave the queue as it was.
    manager().checkForPendingDeepLinks();
    EXPECT_TRUE(links_.manager->routed.isEmpty());
    // Three things were queued, but the action identifier has a list of its own, so two links are
    // counted.
    EXPECT_EQ(manager().pendingDeepLinks().size(), 2);

    manager().setAppUILoaded();
    manager().checkForPendingDeepLinks();
    EXPECT_EQ(links_.manager->routed,
              (QList<QUrl>{url("dorezvorn:///home"), url("https://links.dorezvorn.app/home")}));
    // The source is queued along with its link, so a late delivery still reports where the link
    // came from.
    EXPECT_EQ(links_.manager->sources,
              (QList<VornActionSource>{VornActionSource::scene, VornActionSource::notification}));
    // Action identifiers go to the umbrella's button actions, not through the link routing.
    EXPECT_EQ(links_.vornOne->buttonActions, QStringList{QStringLiteral("open_offer")});
    EXPECT_TRUE(manager().pendingDeepLinks().isEmpty());
    EXPECT_TRUE(manager().pendingActionIdentifiers().isEmpty());

    manager().checkForPendingDeepLinks();
    EXPECT_EQ(links_.manager->routed.size(), 2) << "each link is delivered once";
}

TEST_F(DeepLinkManagerTest, AForeignLinkIsNeitherQueuedNorRoutedAndTheLogSaysSo) {
    // Has to exist before the loop, so that it catches the messages logged there.
    test::LogCapture log;
    // The last of these has the app's host but plain http. The host alone does not make a link the
    // app's own.
    for (const char* foreign :
         {"https://example.com/home", "file:///home", "http://links.dorezvorn.app/home"}) {
        manager().enqueue(url(foreign), VornActionSource::scene);
        EXPECT_FALSE(manager().handleUrl(url(foreign), VornActionSource::scene));
    }
    EXPECT_TRUE(manager().pendingDeepLinks().isEmpty());
    EXPECT_TRUE(links_.manager->routed.isEmpty());
    // Three links times two calls, enqueue and handleUrl, with one message for each call.
    EXPECT_EQ(log.matching(QStringLiteral("dropped a link that is not the app's")).size(), 6);
}

TEST_F(DeepLinkManagerTest, TheWindowRoutesLinksWhileFocusedAndKeepsThemOtherwise) {
    SceneDelegate scene;
    // Not shown, so it cannot take the focus. The focus in this test comes from the FocusedWindow
    // below.
    QQuickWindow appWindow;
    SceneConnectionOptions options;  // the app was started with a link
    options.urlContexts = {url("dorezvorn:///home")};
    scene.willConnect(&appWindow, options);
    scene.continueUserActivity(UserActivity{url("https://links.dorezvorn.app/home")});
    // An activity without a link adds nothing, so two links are pending, not three.
    scene.continueUserActivity(UserActivity{});
    EXPECT_EQ(manager().pendingDeepLinks().size(), 2);

    // Must come before the focus is gained: with the UI not yet loaded, the pending links would
    // stay in the queue.
    manager().setAppUILoaded();
    {
        // The block limits the window's life. When it ends the focus is gone, and the link opened
        // after it is queued instead of routed.
        test::FocusedWindow window;
        ASSERT_TRUE(window.hasFocus());
        EXPECT_EQ(links_.manager->routed.size(), 2) << "delivered when the window gains the focus";
        scene.openURLContexts(url("dorezvorn:///home"));
        EXPECT_EQ(links_.manager->routed.size(), 3) << "routed at once while it has it";
        scene.continueUserActivity(UserActivity{url("https://links.dorezvorn.app/home")});
        EXPECT_EQ(links_.manager->routed.size(), 4);
    }
    scene.openURLContexts(url("dorezvorn:///home"));
    EXPECT_EQ(links_.manager->routed.size(), 4);
    // The two earlier links left the queue when they were delivered, so what remains is the one
    // opened without focus.
    EXPECT_EQ(manager().pendingDeepLinks().size(), 1);
}

} // namespace
} // namespace dv
