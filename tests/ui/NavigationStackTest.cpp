// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ScreenHarness.h"
#include "support/TestProfile.h"

#include <QAnimationDriver>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include "app/QmlPlugins.h"

using namespace dv;
using dv::test::waitUntil;
using namespace std::chrono_literals;

namespace {

// The animations' clock while it exists, moved only by the test: a slide stands still in between.
class SteppedAnimationClock : public QAnimationDriver {
public:
    // Once installed, this driver gives Qt's animations their time, so they no longer follow the
    // real clock until the destructor uninstalls it.
    SteppedAnimationClock() { install(); }
    ~SteppedAnimationClock() override { uninstall(); }

    qint64 elapsed() const override { return elapsed_; }
    void advanceBy(std::chrono::milliseconds step) {
        // The time has to move before advance(), which makes Qt read elapsed() and bring the
        // running animations up to it.
        elapsed_ += step.count();
        advance();
    }

private:
    qint64 elapsed_ = 0;
};

// A stack over a first screen, with pages made from a component and a file that does not exist.
constexpr const char* stackSource = R"(
import QtQuick
import DorezVorn

NavigationStack {
    objectName: "stack"
    initialItem: FocusScope { objectName: "first" }

    function pushPage(name, operation) { return push(page, {objectName: name}, operation) }
    function pushMissing() { return push(Qt.resolvedUrl("NoSuchPage.qml"), {}) }

    Component {
        id: page
        FocusScope {
            property int taps: 0
            TapHandler { onTapped: parent.taps += 1 }
        }
    }
}
)";

// Drives the stack from stackSource by calling its QML functions by name and reads the outcome
// from its properties. Each test loads a new stack that holds only the first screen.
class NavigationStackTest : public ::testing::Test {
protected:
    QQuickItem* pushPage(const char* name, bool immediate = false) {
        // Untyped QML functions take and return QVariant, so the result and both arguments are
        // declared as that type; with others invokeMethod() would find no matching function.
        QVariant page;
        QMetaObject::invokeMethod(stack, "pushPage", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, name),
                                  Q_ARG(QVariant, immediate ? 1 : 0));
        return page.value<QQuickItem*>();
    }
    // The number is the stack's operation argument, as in pushPage(): 0 slides and 1 changes at
    // once.
    void pop(bool immediate = false) {
        QMetaObject::invokeMethod(stack, "pop", Q_ARG(QVariant, immediate ? 1 : 0));
    }
    int depth() const { return stack->property("depth").toInt(); }
    QQuickItem* current() const { return stack->property("currentItem").value<QQuickItem*>(); }
    // Waits for the slide to end and hands on the result of waitUntil(), so callers assert it
    // before they look at the screens at rest.
    bool settled() const {
        return waitUntil([this] { return !stack->property("busy").toBool(); });
    }

    test::TestProfile profile;
    test::ScreenHarness screen;
    // Has to stand after the harness and before `first`, which can be found only once the stack is
    // loaded.
    QQuickItem* stack = screen.loadItem(stackSource);
    QQuickItem* first = screen.item(QStringLiteral("first"));
};

} // namespace

TEST_F(NavigationStackTest, APushSlidesTheNewScreenOverAndAPopDestroysIt) {
    ASSERT_TRUE(stack && first);
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(current(), first);
    EXPECT_TRUE(first->hasActiveFocus());

    // QPointer turns null when the item is deleted, which is how the test sees the popped screen
    // go; a plain pointer would be left dangling.
    QPointer<QQuickItem> second = pushPage("second");
    ASSERT_TRUE(second);
    EXPECT_EQ(depth(), 2);
    EXPECT_EQ(current(), second);
    EXPECT_TRUE(stack->property("busy").toBool()) << "it slides";
    EXPECT_TRUE(first->isVisible()) << "the screen below shows while the new one slides over it";
    ASSERT_TRUE(settled());
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->x(), 0);
    EXPECT_EQ(second->size(), stack->size());
    EXPECT_TRUE(second->hasActiveFocus());

    pop();
    // Depth and current item change with the call itself, before the screen has slid away.
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(current(), first);
    EXPECT_TRUE(first->isVisible());
    ASSERT_TRUE(settled());
    // Waited for separately, since the deletion may come in a later turn of the event loop than
    // the end of the slide.
    EXPECT_TRUE(waitUntil([&] { return second.isNull(); })) << "a popped screen is destroyed";
    EXPECT_EQ(first->x(), 0);
    EXPECT_TRUE(first->hasActiveFocus());

    pop();
    EXPECT_EQ(depth(), 1) << "the first screen stays";
    EXPECT_TRUE(first->isVisible());
}

TEST_F(NavigationStackTest, AChangeDuringASlideStartsFromScreensAtRest) {
    ASSERT_TRUE(stack && first);
    QPointer<QQuickItem> second = pushPage("second");
    // Pushed without waiting, while the second screen is still sliding in.
    QQuickItem* third = pushPage("third");
    EXPECT_EQ(depth(), 3);
    // The screen below is hidden only when a slide ends, so its being hidden already shows that
    // the first slide was finished and not left half-way.
    EXPECT_FALSE(first->isVisible()) << "the first slide ended at once";
    EXPECT_EQ(first->x(), 0);

    pop();
    // Comes while the first pop is still sliding, so the same rule is tried on the way back.
    pop();
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(current(), first);
    EXPECT_TRUE(first->isVisible());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(waitUntil([&] { return second.isNull(); }));
    EXPECT_FALSE(third->isVisible());
}

TEST_F(NavigationStackTest, TapsWaitUntilTheSlideIsOver) {
    ASSERT_TRUE(stack && first);
    QQuickWindow* window = screen.window();
    int frames = 0;
    // The signal can come from the render thread. With the window as context the lambda runs in
    // the window's own thread, so `frames` needs no lock.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    // Must exist before the push, so that the slide runs on the stepped clock from its start.
    SteppedAnimationClock clock;
    QQuickItem* second = pushPage("second");
    // The clock moves in steps of 10 ms, a frame drawn after each (the window advances its
    // animators as it draws); half-way through the slide a tap comes.
    std::chrono::milliseconds slid{0};
    // The limit of one second ends the loop if the slide never does; the upper bound after the
    // loop then fails.
    while (stack->property("busy").toBool() && slid < 1s) {
        const int before = frames;
        // Asks for a frame, as the window need not draw one when nothing has changed.
        window->update();
        ASSERT_TRUE(waitUntil([&] { return frames > before; }));
        clock.advanceBy(10ms);
        slid += 10ms;
        // True once, after 20 steps of 10 ms, which is half of the 400 ms.
        if (slid == 200ms) {
            screen.click(second);
            EXPECT_EQ(second->property("taps").toInt(), 0) << "a tap during the slide";
        }
    }
    EXPECT_GE(slid, 400ms) << "the slide takes 400 ms";
    // The end shows only once a frame has been drawn for it, so up to two more steps are allowed:
    // 400, 410 or 420 ms.
    EXPECT_LE(slid, 420ms) << "the slide takes 400 ms";
    screen.click(second);
    // A count of 1 and not 2 also shows that the tap made during the slide was dropped, not
    // delivered late.
    EXPECT_EQ(second->property("taps").toInt(), 1);
}

TEST_F(NavigationStackTest, ImmediateChangesAreDoneOnReturn) {
    ASSERT_TRUE(stack && first);
    QQuickItem* second = pushPage("second", true);
    // Nothing is waited for in this test, so the change must be complete when the call returns.
    EXPECT_FALSE(stack->property("busy").toBool());
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    pop(true);
    EXPECT_FALSE(stack->property("busy").toBool());
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(first->isVisible());
}

TEST_F(NavigationStackTest, AScreenThatCannotBeMadeLeavesTheStackAsItWas) {
    ASSERT_TRUE(stack && first);
    QVariant page;
    QMetaObject::invokeMethod(stack, "pushMissing", Q_RETURN_ARG(QVariant, page));
    // The push returned no item, so the variant converts to a null pointer.
    EXPECT_EQ(page.value<QQuickItem*>(), nullptr);
    EXPECT_EQ(depth(), 1);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(screen.warnings().filter("Cannot make the screen").isEmpty());
    // The missing file is the point of this test, so a warning that names it is expected.
    screen.allowWarning(QStringLiteral("NoSuchPage.qml"));
}
