// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppInstanceChannel.h"
#include "app/BuildSettings.h"
#include "host/EncryptionManager.h"
#include "support/ProgramRun.h"
#include "support/QtPrinters.h"
#include "support/TestProfile.h"

#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace dv {
namespace {

using test::waitUntil;

using test::ProgramRun;

// Runs the real program with no display: QT_QPA_PLATFORM=offscreen and no DISPLAY or WAYLAND_DISPLAY.
ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& extra = {}) {
    // The three inserts come after `extra` is copied, so they override values the caller gives for
    // these variables. A test that needs a working display therefore has to call
    // test::runDorezVorn itself, as the window-start test does.
    QProcessEnvironment environment = extra;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DISPLAY"), QString());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
    return test::runDorezVorn(arguments, environment);
}

// Stands in for the app window on a profile of its own: listens and notes each link it takes.
struct ListeningApp {
    ListeningApp() {
        // The lambda captures `this`, so the object must stay at the address where it was built.
        // Constructing it does not start listening; a test calls listen() itself and can then
        // assert on the result.
        QObject::connect(&server, &AppInstanceServer::linkReceived,
                         [this](const QUrl& url) { received.append(url); });
    }
    QTemporaryDir profile;
    // Declared after `profile` because members are initialised in declaration order and the server
    // needs the directory's path. Destruction runs the other way, so the server goes before its
    // directory is deleted.
    AppInstanceServer server{profile.path()};
    QList<QUrl> received;
};

TEST(OpenCommandTest, HandsTheLinkToTheAppRunningOnTheSameProfile) {
    ListeningApp app;
    ASSERT_TRUE(app.server.listen());
    const ProgramRun run =
        runProgram({QStringLiteral("--profile"), app.profile.path(), QStringLiteral("open"),
                    QStringLiteral("https://links.dorezvorn.app/home?from=mail")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("dorez-vorn open: delivered to the running app\n"));
    // Comparing whole lists shows both that the link came once and that its query `?from=mail`
    // survived the trip between the two processes.
    EXPECT_EQ(app.received, QList<QUrl>{QUrl(QStringLiteral("https://links.dorezvorn.app/home?from=mail"))});

    // The first app is still listening here. With another profile the command finds nobody to
    // deliver to and no display either, so it ends with 1, and the first app's count stays at one.
    QTemporaryDir otherProfile;
    const ProgramRun elsewhere = runProgram({QStringLiteral("--profile"), otherProfile.path(),
                                             QStringLiteral("open"), QStringLiteral("dorezvorn:///home")});
    EXPECT_EQ(elsewhere.exitCode, 1) << "another profile has its own channel";
    EXPECT_EQ(app.received.size(), 1);
}

TEST(OpenCommandTest, FailsWithOneLineWhenNoAppRunsAndThereIsNoDisplay) {
    QTemporaryDir profile;
    // Exit code 1 goes with a command that was well formed but could not be carried out, 2 with
    // wrong usage. Two links are a usage error even when both are valid.
    struct Case {
        QStringList arguments;
        int exitCode;
        QString err;
    };
    for (const Case& c :
         {Case{{QStringLiteral("dorezvorn:///home")},
               1,
               QStringLiteral(
                   "dorez-vorn open: the app is not running and there is no display to start it on\n")},
          // The launcher of the desktop entry: `open %u` without a link.
          Case{{}, 1, QStringLiteral("dorez-vorn open: there is no display to start the app on\n")},
          Case{{QStringLiteral("dorezvorn:///home"), QStringLiteral("dorezvorn:///home")},
               2,
               QStringLiteral("dorez-vorn open: usage: open [URL]\n")}}) {
        const ProgramRun run = runProgram(
            QStringList{QStringLiteral("--profile"), profile.path(), QStringLiteral("open")} + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        // The full error output is compared, so one additional warning line from the program would
        // fail the case.
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(OpenCommandTest, RefusesLinksThatAreNotTheAppsWithOneLine) {
    QTemporaryDir profile;
    for (const QString& link :
         {QStringLiteral("https://example.com/home"), QStringLiteral("file:///etc/passwd")}) {
        const ProgramRun run =
            runProgram({QStringLiteral("--profile"), profile.path(), QStringLiteral("open"), link});
        EXPECT_EQ(run.exitCode, 2) << link.toStdString();
        EXPECT_EQ(
            run.err,
            QStringLiteral(
                "dorez-vorn open: '%1' is not a dorezvorn: link or an https://links.dorezvorn.app link\n")
                .arg(link));
    }
}

// An X server of the test's own; the apps started on it end with it.
struct VirtualDisplay {
    VirtualDisplay() {
        // -displayfd picks a free display and writes its number once the server accepts clients.
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                              QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // The second condition ends the wait early when Xvfb cannot be started or exits at once;
        // without it, a machine lacking Xvfb would spend the full ten seconds here.
        waitUntil([&] { return server.canReadLine() || server.state() == QProcess::NotRunning; },
                  std::chrono::seconds(10));
        // A reply of `99` and a newline becomes the name `:99`. If no line came, `name` stays
        // empty, which the test takes as its cue to skip.
        if (server.canReadLine())
            name = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());
    }
    ~VirtualDisplay() {
        server.terminate();
        server.waitForFinished();
    }
    QProcess server;
    QString name;
};

TEST(OpenCommandTest, WithoutALinkStartsTheAppWindowOnTheDisplay) {
    VirtualDisplay display;
    if (display.name.isEmpty())
        GTEST_SKIP() << "Xvfb is not available";
    QTemporaryDir profile;
    // Built by hand because runProgram would force the offscreen platform and blank DISPLAY.
    // WAYLAND_DISPLAY is emptied so that the X server above is the display in play.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DISPLAY"), display.name);
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    const ProgramRun launch = test::runDorezVorn(
        {QStringLiteral("--profile"), profile.path(), QStringLiteral("open")}, environment);
    // Fatal, because polling half a minute for a window that was never started would only delay
    // the failure.
    ASSERT_EQ(launch.exitCode, 0) << qPrintable(launch.err);
    EXPECT_EQ(launch.out, QStringLiteral("dorez-vorn open: started the app\n"));

    // The started window takes links on the profile's channel once it has loaded.
    EXPECT_TRUE(waitUntil(
        [&] {
            // The `open` command can return before the window listens, so early attempts may fail.
            // Each poll sends the link afresh until one is delivered.
            return sendLinkToRunningInstance(profile.path(), QUrl(QStringLiteral("dorezvorn:///home"))) ==
                   LinkDelivery::delivered;
        },
        std::chrono::seconds(30)));
}

TEST(OpenCommandTest, ReachesTheRealAppWindow) {
    QTemporaryDir profile;
    QProcess app;
    // setProcessEnvironment replaces the child's whole environment, so the copy starts from the
    // system's and changes just the platform.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(DOREZVORN_EXECUTABLE), {QStringLiteral("--profile"), profile.path()});
    ASSERT_TRUE(app.waitForStarted());

    // The window listens once it has loaded.
    std::optional<ProgramRun> delivered;
    // The result of the wait is ignored on purpose: `delivered` records the outcome and is
    // asserted after the app has been stopped. The wait also ends if the app dies, since no later
    // attempt could succeed then.
    waitUntil(
        [&] {
            const ProgramRun run = runProgram({QStringLiteral("--profile"), profile.path(),
                                               QStringLiteral("open"), QStringLiteral("dorezvorn:///home")});
            if (run.exitCode == 0)
                delivered = run;
            return delivered.has_value() || app.state() == QProcess::NotRunning;
        },
        std::chrono::seconds(30));
    // Stopping the app comes before the assertion, because a failed ASSERT returns from the test
    // at once. An app that ignores the request for five seconds is killed.
    app.terminate();
    if (!app.waitForFinished(5000))
        app.kill();
    ASSERT_TRUE(delivered) << app.readAllStandardError().toStdString();
    EXPECT_EQ(delivered->out, QStringLiteral("dorez-vorn open: delivered to the running app\n"));
}

// Speaks to the channel directly, as any local program could.
QByteArray exchange(const QString& profile, const QByteArray& request) {
    QLocalSocket socket;
    socket.connectToServer(appInstanceChannelName(profile));
    // The marker text differs from every answer expected below, so a failed connection shows up as
    // such in the comparison.
    if (!waitUntil([&] { return socket.state() == QLocalSocket::ConnectedState; }))
        return "not connected";
    socket.write(request);
    // A refusal to answer shows as a disconnect, so both a complete line and the unconnected state
    // end the wait. With no bytes received, readAll gives an empty array.
    waitUntil([&] { return socket.canReadLine() || socket.state() == QLocalSocket::UnconnectedState; });
    return socket.readAll();
}

TEST(AppInstanceServerTest, TakesOneValidLinkPerConnectionAndNothingOversized) {
    ListeningApp app;
    ASSERT_TRUE(app.server.listen());
    const QString profile = app.profile.path();

    EXPECT_EQ(exchange(profile, "dorezvorn:///home\n"), QByteArray("ok\n"));
    EXPECT_EQ(exchange(profile, "\n"), QByteArray("refused\n"));
    EXPECT_EQ(exchange(profile, "dorezvorn:///a b\n"), QByteArray("refused\n"));
    // These 20000 bytes contain no newline, so the server never sees the end of a request and has
    // to limit what it buffers by size.
    EXPECT_EQ(exchange(profile, QByteArray(20000, 'a')), QByteArray()) << "cut off without an answer";
    // Of the four exchanges just the first may reach the signal; refused and cut-off requests must
    // leave no trace in the list.
    EXPECT_EQ(app.received, QList<QUrl>{QUrl(QStringLiteral("dorezvorn:///home"))});

    // `app` still holds the channel, so a second server on the same path must report failure
    // instead of taking the name over.
    AppInstanceServer second(profile);
    EXPECT_FALSE(second.listen()) << "one app per profile receives links";
}

TEST(AppInstanceServerTest, ReplacesASocketLeftBehindByAnAppThatEnded) {
    QTemporaryDir profile;
    {
        // A plain file under the channel's name plays the leftover socket. Leaving the scope
        // closes the file but does not delete it, so listen() finds the name occupied with nobody
        // answering behind it.
        QFile stale(appInstanceChannelName(profile.path()));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    AppInstanceServer app(profile.path());
    EXPECT_TRUE(app.listen());
    EXPECT_EQ(exchange(profile.path(), "dorezvorn:///home\n"), QByteArray("ok\n"));
}

TEST(ConfigCommandTest, EnciphersForTheBuildKeyAndNeverDeciphers) {
    const ProgramRun run =
        runProgram({QStringLiteral("config"), QStringLiteral("encipher"), QStringLiteral("6479123450")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("6479123450")));
    // Cleared before this process looks up its own key, so that a value set in the caller's shell
    // does not decide which key decrypts the output. The trim removes the line end, which is not
    // part of the enciphered text.
    qunsetenv("DOREZVORN_CONFIG_KEY");
    EXPECT_EQ(EncryptionManager::decrypt(BuildSettings::configurationKey(), run.out.trimmed()),
              QStringLiteral("6479123450"));

    QProcessEnvironment badKey;
    // `abc` is valid hexadecimal but has three characters instead of 64. A bad key gives exit code
    // 1, while the usage errors below give 2.
    badKey.insert(QStringLiteral("DOREZVORN_CONFIG_KEY"), QStringLiteral("abc"));
    const ProgramRun refused =
        runProgram({QStringLiteral("config"), QStringLiteral("encipher"), QStringLiteral("x")}, badKey);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err,
              QStringLiteral("dorez-vorn config: the configuration key is not 64 hexadecimal characters\n"));

    // One case names a subcommand other than `encipher`, the other leaves out the value; both get
    // the same usage line.
    for (const QStringList& wrong :
         {QStringList{QStringLiteral("config"), QStringLiteral("read"), QStringLiteral("VORNAppID")},
          QStringList{QStringLiteral("config"), QStringLiteral("encipher")}}) {
        const ProgramRun usage = runProgram(wrong);
        EXPECT_EQ(usage.exitCode, 2);
        EXPECT_EQ(usage.err, QStringLiteral("dorez-vorn config: usage: config encipher VALUE\n"));
    }
}

} // namespace
} // namespace dv
