#include "app/AppInstanceChannel.h"
#include "app/BuildSettings.h"
#include "host/EncryptionManager.h"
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

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the real program while this process keeps its event loop going (it may be the app
// receiving the link). No display: QT_QPA_PLATFORM=offscreen and no DISPLAY or WAYLAND_DISPLAY.
ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& extra = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(extra);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DOREZVORN_EXECUTABLE), arguments);
    waitUntil([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(30));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())
                .remove(QRegularExpression(QStringLiteral("QStandardPaths:[^\n]*\n")))};
}

// Stands in for the app window on a profile of its own: listens and notes each link it takes.
struct ListeningApp {
    ListeningApp() {
        QObject::connect(&server, &AppInstanceServer::linkReceived,
                         [this](const QUrl& url) { received.append(url); });
    }
    QTemporaryDir profile;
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
    EXPECT_EQ(app.received, QList<QUrl>{QUrl(QStringLiteral("https://links.dorezvorn.app/home?from=mail"))});

    QTemporaryDir otherProfile;
    const ProgramRun elsewhere = runProgram({QStringLiteral("--profile"), otherProfile.path(),
                                             QStringLiteral("open"), QStringLiteral("dorezvorn:///home")});
    EXPECT_EQ(elsewhere.exitCode, 1) << "another profile has its own channel";
    EXPECT_EQ(app.received.size(), 1);
}

TEST(OpenCommandTest, FailsWithOneLineWhenNoAppRunsAndThereIsNoDisplay) {
    QTemporaryDir profile;
    const ProgramRun run = runProgram({QStringLiteral("--profile"), profile.path(), QStringLiteral("open"),
                                       QStringLiteral("dorezvorn:///home")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        run.err,
        QStringLiteral("dorez-vorn open: the app is not running and there is no display to start it on\n"));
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

TEST(OpenCommandTest, ReachesTheRealAppWindow) {
    QTemporaryDir profile;
    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(DOREZVORN_EXECUTABLE), {QStringLiteral("--profile"), profile.path()});
    ASSERT_TRUE(app.waitForStarted());

    // The window listens once it has loaded.
    std::optional<ProgramRun> delivered;
    waitUntil(
        [&] {
            const ProgramRun run = runProgram({QStringLiteral("--profile"), profile.path(),
                                               QStringLiteral("open"), QStringLiteral("dorezvorn:///home")});
            if (run.exitCode == 0)
                delivered = run;
            return delivered.has_value() || app.state() == QProcess::NotRunning;
        },
        std::chrono::seconds(30));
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
    if (!waitUntil([&] { return socket.state() == QLocalSocket::ConnectedState; }))
        return "not connected";
    socket.write(request);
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
    EXPECT_EQ(exchange(profile, QByteArray(20000, 'a')), QByteArray()) << "cut off without an answer";
    EXPECT_EQ(app.received, QList<QUrl>{QUrl(QStringLiteral("dorezvorn:///home"))});

    AppInstanceServer second(profile);
    EXPECT_FALSE(second.listen()) << "one app per profile receives links";
}

TEST(AppInstanceServerTest, ReplacesASocketLeftBehindByAnAppThatEnded) {
    QTemporaryDir profile;
    {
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
    qunsetenv("DOREZVORN_CONFIG_KEY");
    EXPECT_EQ(EncryptionManager::decrypt(BuildSettings::configurationKey(), run.out.trimmed()),
              QStringLiteral("6479123450"));

    QProcessEnvironment badKey;
    badKey.insert(QStringLiteral("DOREZVORN_CONFIG_KEY"), QStringLiteral("abc"));
    const ProgramRun refused =
        runProgram({QStringLiteral("config"), QStringLiteral("encipher"), QStringLiteral("x")}, badKey);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err,
              QStringLiteral("dorez-vorn config: the configuration key is not 64 hexadecimal characters\n"));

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
