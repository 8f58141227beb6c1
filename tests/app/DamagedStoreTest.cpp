// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A health store whose file was overwritten: the window says so, keeps the file, and starts a new
// store only when the user asks.
#include "app/DamagedStore.h"

#include "container/InjectedValues.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "support/ProgramRun.h"
#include "support/ScreenHarness.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/QmlPlugins.h"

namespace dv {
namespace {

using test::ScreenHarness;

// These 4096 bytes lack SQLite's file header, so the file cannot be read as a database. The tests
// compare the file with this same array afterwards, which proves that no byte changed.
const QByteArray garbage(4096, 'x');

// A file that is missing or cannot be opened gives an empty array, which never equals the garbage,
// so a lost file fails the comparison.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because a failed ASSERT leaves by a plain return, which ends this helper alone
// while its caller runs on. The bytes are flushed when `file` goes out of scope, before anything
// else opens the path.
void writeGarbage(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(garbage);
}

TEST(DamagedStore, TheWindowShowsOneMessageAndStderrOneLineWithoutTouchingTheFile) {
    QTemporaryDir profile;
    writeGarbage(profile.filePath("health.sqlite"));
    const QString png = profile.filePath("window.png");
    QProcessEnvironment environment;
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DISPLAY", "");
    const test::ProgramRun run = test::runDorezVorn(
        {"--profile", profile.path(), "--language", "en", "--screenshot", png}, environment);
    EXPECT_EQ(run.exitCode, 1) << "the app did not start";
    EXPECT_EQ(run.err,
              QStringLiteral("dorez-vorn: the health store %1 cannot be read (file is not a database); "
                             "`dorez-vorn store reset` moves it aside and starts a new one\n")
                  .arg(profile.filePath("health.sqlite")));
    const QImage image(png);
    // A null image means that no readable picture was written, and the size check below would then
    // have nothing to measure.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(390, 844));
    EXPECT_EQ(contents(profile.filePath("health.sqlite")), garbage);
    EXPECT_EQ(QDir(profile.path()).entryList({"health.sqlite.corrupt-*"}), QStringList());
}

class DamagedStoreWindow : public ::testing::Test {
protected:
    DamagedStoreWindow() { writeGarbage(path); }

    // Runs the window; `drive` acts on it once it shows, as the user would.
    bool resolve(const std::function<void(QQuickWindow&)>& drive) {
        // Zero timers fire only once an event loop turns, so both are queued before the call below
        // that runs the window. Capturing `drive` by reference holds only as long as this function
        // has not returned.
        QTimer::singleShot(0, [&drive] {
            for (QWindow* window : QGuiApplication::topLevelWindows()) {
                if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
                    drive(*quick);
            }
        });
        // Whatever the drive did, the window ends, so the test does too.
        QTimer::singleShot(0, [] {
            for (QWindow* window : QGuiApplication::topLevelWindows())
                window->close();
        });
        // The tests expect true after the user has gone on with a new store, and false when the
        // window was closed without one.
        return resolveDamagedHealthStore(engine, path, QString());
    }

    static QQuickItem* find(QQuickWindow& window, const char* name) {
        return ScreenHarness::findIn(window.contentItem(), QString::fromLatin1(name));
    }

    test::TestProfile profile;
    // Must stay below `profile`: members are initialised in declaration order, and this one is
    // built from it. The constructor body writes the garbage after both exist.
    const QString path = profile.filePath("health.sqlite");
    QQmlEngine engine;
};

TEST_F(DamagedStoreWindow, StartsANewStoreOnlyWhenAskedAndSaysWhereTheOldOneWent) {
    ASSERT_TRUE(InjectedValues::healthStore().get()->isDamaged());
    const QString aside = path + ".corrupt-20240315T103000"; // the profile's clock
    const bool goOn = resolve([&](QQuickWindow& window) {
        QQuickItem* button = find(window, "damagedStoreButton");
        // A failed ASSERT leaves just this lambda. The second timer in `resolve` still closes the
        // window, so the test ends either way.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(ScreenHarness::text(find(window, "damagedStoreTitle")), "Your Health Data Cannot Be Read");
        EXPECT_TRUE(ScreenHarness::text(find(window, "damagedStoreMessage"))
                        .contains(QDir::toNativeSeparators(path)));
        EXPECT_EQ(ScreenHarness::accessible(button)->text(QAccessible::Name), "Start a New Store");

        // A screen reader's press starts the new store.
        ASSERT_TRUE(ScreenHarness::press(button));
        // Nothing waits between the press and these checks, so the old file must be aside, the new
        // store usable and the texts changed by the time the press returns.
        EXPECT_EQ(contents(aside), garbage);
        EXPECT_TRUE(InjectedValues::healthStore().get()->isHealthDataAvailable());
        EXPECT_EQ(ScreenHarness::text(find(window, "damagedStoreTitle")), "A New Health Store Was Started");
        EXPECT_TRUE(ScreenHarness::text(find(window, "damagedStoreMessage"))
                        .contains(QDir::toNativeSeparators(aside)));
        EXPECT_EQ(ScreenHarness::accessible(button)->text(QAccessible::Name), "Continue");

        // Pressed again, it goes on to the app.
        EXPECT_TRUE(ScreenHarness::press(button));
    });
    // The close that `resolve` queues behind the drive must not turn this answer into false.
    EXPECT_TRUE(goOn);
}

TEST_F(DamagedStoreWindow, ClosingItKeepsTheFileWhereItIs) {
    const bool goOn = resolve([](QQuickWindow& window) { window.close(); });
    EXPECT_FALSE(goOn);
    EXPECT_EQ(contents(path), garbage);
    EXPECT_TRUE(InjectedValues::healthStore().get()->isDamaged());
}

} // namespace
} // namespace dv
