// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/Application.h"

#include "support/FocusedWindow.h"
#include "support/LauncherListener.h"
#include "support/PrivateSessionBus.h"
#include "support/TestProfile.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace dv {
namespace {

using test::waitUntil;

// Exercises Application from the caller's side: focus state, work held for the first frame, idiom
// choice, URL handling and the launcher entry. Tests build their Application on
// test::noSessionBus(), except the launcher test, which needs a private bus and skips without one.
// Results are gathered by a sink, a QSignalSpy, LauncherListener or UrlRecorder and compared once
// the calls are done. URL handlers are registered for the whole process, so a test that sets one
// unsets it again.
TEST(ApplicationTest, ActiveExactlyWhileAWindowOfTheAppHasTheFocus) {
    Application application(test::noSessionBus());
    std::vector<ApplicationState> states;
    // Subscribing reports the current state at once, which is why the expected list below starts
    // with background before a window exists. The handle has to stay in scope for later changes to
    // arrive.
    const Cancellable subscription = application.applicationStatePublisher().sink(
        [&states](ApplicationState state) { states.push_back(state); });
    EXPECT_EQ(application.applicationState(), ApplicationState::background);

    auto window = std::make_unique<test::FocusedWindow>();
    // Without real focus on the test platform, the state checks below would say nothing about
    // Application, so stop here.
    ASSERT_TRUE(window->hasFocus());
    EXPECT_EQ(application.applicationState(), ApplicationState::active);

    // Closing the focused window leaves the app without a focused window.
    window.reset();
    EXPECT_EQ(application.applicationState(), ApplicationState::background);
    // Comparing the whole list also catches repeats: one change of focus must publish one state.
    EXPECT_EQ(states, (std::vector{ApplicationState::background, ApplicationState::active,
                                   ApplicationState::background}));
}

TEST(ApplicationTest, WorkAfterTheFirstFrameWaitsForItThenRunsInOrder) {
    Application application(test::noSessionBus());
    QStringList ran;
    application.afterFirstFrame([&] { ran << "first"; });
    application.afterFirstFrame([&] {
        ran << "second";
        // Registered while the held work is running, so it must not join that batch. It waits for
        // the next event loop turn and is absent from the check right after firstFrameShown().
        application.afterFirstFrame([&] { ran << "deferred from held work"; });
    });
    // A turn of the event loop alone must not release the work; only firstFrameShown() does.
    test::processEvents();
    EXPECT_TRUE(ran.isEmpty());

    application.firstFrameShown();
    EXPECT_EQ(ran, (QStringList{"first", "second"}));
    // A second call must not run the held work again, so the size check below still finds two
    // entries.
    application.firstFrameShown();
    application.afterFirstFrame([&] { ran << "later"; });
    EXPECT_EQ(ran.size(), 2) << "work after the frame runs on the next turn, not inside the caller";
    test::processEvents();
    // Deferred work keeps the order of registration: the nested item was queued before "later".
    EXPECT_EQ(ran, (QStringList{"first", "second", "deferred from held work", "later"}));
}

TEST(ApplicationTest, IdiomFollowsTheScreensDiagonalUnlessOverridden) {
    struct Case {
        QSizeF millimetres;
        UserInterfaceIdiom idiom;
    };
    // The inches come from the diagonal: 65 by 140 mm gives the square root of 23825, about 154.4
    // mm, and dividing by 25.4 gives 6.1. An empty size falls back to desktop rather than counting
    // as a tiny phone.
    const Case cases[] = {
        {{65, 140}, UserInterfaceIdiom::phone},    // 6.1"
        {{160, 230}, UserInterfaceIdiom::pad},     // 11"
        {{215, 280}, UserInterfaceIdiom::desktop}, // 13.9"
        {{530, 300}, UserInterfaceIdiom::desktop}, // 24"
        {{0, 0}, UserInterfaceIdiom::desktop},     // size unknown
    };
    for (const Case& c : cases)
        EXPECT_EQ(Application::idiomForScreenSize(c.millimetres), c.idiom) << c.millimetres.width();

    Application application(test::noSessionBus());
    for (const auto idiom :
         {UserInterfaceIdiom::phone, UserInterfaceIdiom::pad, UserInterfaceIdiom::desktop}) {
        application.setUserInterfaceIdiom(idiom);
        EXPECT_EQ(application.userInterfaceIdiom(), idiom);
    }
    // Names need not match the enumerator, as "tablet" gives pad, and an unknown name gives
    // nullopt instead of a default.
    EXPECT_EQ(userInterfaceIdiomNamed(QStringLiteral("tablet")), UserInterfaceIdiom::pad);
    EXPECT_EQ(userInterfaceIdiomNamed(QStringLiteral("watch")), std::nullopt);
}

TEST(ApplicationTest, DeepLinksOpenOnlyTheAppsSettingsPage) {
    Application application(test::noSessionBus());
    QSignalSpy settingsRequests(&application, &Application::settingsPageRequested);
    // Both entry points must refuse each text, including one that has the right scheme but another
    // target. The spy is read after the loop, so a single stray request fails the test.
    for (const char* text : {"https://example.com/", "file:///etc/passwd", "app-settings:other", "not a url", "",
                             "dorezvorn:///home"}) {
        EXPECT_FALSE(application.canOpenURL(QUrl(QString::fromUtf8(text)))) << text;
        application.openDeeplink(QString::fromUtf8(text));
    }
    EXPECT_EQ(settingsRequests.count(), 0);
    // The accepted link also proves that the spy is connected, which gives the zero above its
    // meaning.
    application.openDeeplink(Application::openSettingsURLString);
    EXPECT_EQ(settingsRequests.count(), 1);
}

TEST(ApplicationTest, BadgeAndQuickActionsAreClearedOnTheLauncherEntry) {
    test::PrivateSessionBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon is not available";
    test::LauncherListener listener;
    // The empty service and path match any sender and object. Subscribing has to come before the
    // Application calls, because D-Bus does not replay signals to late subscribers.
    ASSERT_TRUE(bus.connect(QStringLiteral("launcher"))
                    .connect({}, {}, QStringLiteral("com.canonical.Unity.LauncherEntry"),
                             QStringLiteral("Update"), &listener, SLOT(update(QDBusMessage))));
    Application application(bus.connect(QStringLiteral("app")));
    application.clearShortcutItems();
    application.setApplicationIconBadgeNumber(0);

    // The signals pass through the daemon, so they arrive only as events are processed. Each of
    // the two calls above must send its own update.
    ASSERT_TRUE(waitUntil([&] { return listener.updates.size() == 2; }));
    for (const QVariantList& update : listener.updates)
        EXPECT_EQ(update.value(0).toString(),
                  QStringLiteral("application://app.dorezvorn.DorezVorn.desktop"));
    // Argument 0 is the application URI and argument 1 the property map, which arrives still
    // marshalled and needs qdbus_cast.
    const auto properties = [&](int i) { return qdbus_cast<QVariantMap>(listener.updates.at(i).value(1)); };
    // The whole map is compared, so clearing the quick actions must not carry badge properties
    // along.
    EXPECT_EQ(properties(0), (QVariantMap{{QStringLiteral("quicklist"), QString()}}));
    EXPECT_EQ(properties(1).value(QStringLiteral("count")).toLongLong(), 0);
    EXPECT_EQ(properties(1).value(QStringLiteral("count-visible")), QVariant(false));
}

// Stands in for the desktop's URL handler.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Found at run time by the name given to setUrlHandler, so it must remain a slot called
    // "open"; a rename would still compile.
    void open(const QUrl& url) { opened.append(url); }
};

TEST(ApplicationTest, OpensValidUrlsThroughTheDesktop) {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    Application application(test::noSessionBus());
    EXPECT_TRUE(application.open(QUrl(QStringLiteral("https://dorezvorn.app/privacy"))));
    // An invalid URL is refused before it reaches the handler, so the recorder holds only the
    // first one.
    EXPECT_FALSE(application.open(QUrl()));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(recorder.opened, (QList<QUrl>{QUrl(QStringLiteral("https://dorezvorn.app/privacy"))}));
}

TEST(ApplicationTest, TheHealthAppUrlAsksForTheHealthDataWindowAndNeverReachesTheDesktop) {
    UrlRecorder recorder;
    // Registering a recorder for this scheme makes a leak to the desktop visible; otherwise only
    // the return value could be checked.
    QDesktopServices::setUrlHandler(QStringLiteral("x-apple-health"), &recorder, "open");
    Application application(test::noSessionBus());
    QSignalSpy requests(&application, &Application::healthDataWindowRequested);
    EXPECT_TRUE(application.open(QUrl(QStringLiteral("x-apple-health://"))));
    QDesktopServices::unsetUrlHandler(QStringLiteral("x-apple-health"));
    EXPECT_EQ(requests.count(), 1);
    EXPECT_TRUE(recorder.opened.isEmpty());
}

} // namespace
} // namespace dv

#include "ApplicationTest.moc"
