// Writers killed with SIGKILL at random points, again and again: an import through the program,
// the stored settings and the analytics outbox. After each kill the store opens, passes SQLite's
// integrity check, holds the interrupted import whole or not at all, and the next write completes.
// An import that runs out of file space is one clear error and stores nothing.
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/defaults/KeyValueStore.h"
#include "platform/sqlite/Sqlite.h"
#include "support/ProgramRun.h"
#include "support/TestProfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

namespace dv {
namespace {

using namespace std::chrono_literals;

constexpr int killsPerWriter = 12;
constexpr int samplesPerImport = 4000;

// The seed goes into every failure message, so that a failing order of kill points can be rerun.
struct SeededRandom {
    SeededRandom() : seed(std::random_device{}()), engine(seed) {}
    std::chrono::milliseconds upTo(std::chrono::milliseconds most) {
        return std::chrono::milliseconds(std::uniform_int_distribution<qint64>(0, most.count())(engine));
    }
    unsigned seed;
    std::mt19937 engine;
};

// Runs the program and kills it with SIGKILL once `killPoint` has passed, unless it ended first.
// True when it was killed.
bool runAndKill(QProcess& process, const QString& program, const QStringList& arguments,
                std::chrono::milliseconds killPoint) {
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    QTimer killer;
    killer.setSingleShot(true);
    QObject::connect(&killer, &QTimer::timeout, [&process] {
        if (process.state() == QProcess::Running)
            ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    });
    killer.start(killPoint);
    test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60s);
    return process.exitStatus() == QProcess::CrashExit;
}

// What SQLite's integrity check says of the database: "ok" when it is sound.
QString integrityCheck(const QString& path) {
    sqlite3* db = nullptr;
    QStringList problems;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problems << QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            problems << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return problems.join('\n');
}

qint64 sampleCount(const QString& database) {
    return sqlite::Connection(database).singleInteger("SELECT COUNT(*) FROM samples");
}

// A CSV file of minute samples of steps on the given day of 2024, different for every day.
QString writeSamples(const QString& folder, int day) {
    const QString path = QStringLiteral("%1/day-%2.csv").arg(folder).arg(day);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const QDateTime start = QDateTime::fromString("2024-01-01T00:00:00Z", Qt::ISODate).addDays(day);
    QByteArray rows = "type,start,end,value,source\n";
    for (int minute = 0; minute < samplesPerImport; ++minute) {
        const QDateTime from = start.addSecs(minute * 20);
        rows += "steps," + from.toString(Qt::ISODate).toUtf8() + ',' + from.addSecs(20).toString(Qt::ISODate).toUtf8() +
                ',' + QByteArray::number(minute % 90 + 1) + ",Phone\n";
    }
    file.write(rows);
    return path;
}

TEST(KilledWriters, AnImportIsStoredWholeOrNotAtAllAndTheNextOneCompletes) {
    const test::TestProfile profile;
    SeededRandom random;
    SCOPED_TRACE("seed " + std::to_string(random.seed));
    const QString database = profile.filePath("health.sqlite");
    const auto import = [&](const QString& file) {
        return QStringList{"--profile", profile.directory(), "import", file};
    };

    // Every whole import is timed, and the next kill point falls within the last one's length: the
    // first import into an empty profile can take several times as long as the later ones.
    QElapsedTimer timer;
    timer.start();
    const test::ProgramRun first = test::runDorezVorn(import(writeSamples(profile.directory(), 0)));
    auto importTime = std::chrono::milliseconds(timer.elapsed());
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    qint64 stored = samplesPerImport;

    int killedMidway = 0;
    for (int day = 1; day <= killsPerWriter; ++day) {
        const QString file = writeSamples(profile.directory(), day);
        QProcess child;
        killedMidway += runAndKill(child, DOREZVORN_EXECUTABLE, import(file), random.upTo(importTime));
        ASSERT_EQ(integrityCheck(database).toStdString(), "ok") << "after the kill on day " << day;
        const qint64 count = sampleCount(database);
        EXPECT_TRUE(count == stored || count == stored + samplesPerImport)
            << count << " samples after the kill on day " << day << ", " << stored << " before";

        timer.restart();
        const test::ProgramRun next = test::runDorezVorn(import(file));
        importTime = std::chrono::milliseconds(timer.elapsed());
        ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
        stored += samplesPerImport;
        EXPECT_EQ(sampleCount(database), stored);
    }
    EXPECT_GE(killedMidway, killsPerWriter / 4) << "the kills hit running imports";
}

TEST(KilledWriters, TheSettingsFileStaysReadableAndKeepsEveryValueWritten) {
    const test::TestProfile profile;
    SeededRandom random;
    SCOPED_TRACE("seed " + std::to_string(random.seed));
    const QString path = profile.filePath("defaults.json");
    qint64 previous = 0;
    for (int round = 1; round <= killsPerWriter; ++round) {
        const qint64 first = round * 1000000LL;
        QProcess child;
        runAndKill(child, DEFAULTS_WRITER_CHILD, {QString::number(first), path}, random.upTo(1000ms));
        const QList<QByteArray> printed = child.readAllStandardOutput().split('\n');
        // The last line may be cut short by the kill; the one before it was written whole.
        const qint64 lastWritten = printed.size() >= 2 ? printed.at(printed.size() - 2).toLongLong() : 0;

        KeyValueStore store(path);
        EXPECT_TRUE(QDir(profile.directory()).entryList({"defaults.json.corrupt-*"}).isEmpty())
            << "the file was unreadable after the kill in round " << round;
        const qint64 value = store.integer("selectedGoal").value_or(0);
        EXPECT_GE(value, lastWritten > 0 ? lastWritten : previous) << "round " << round;
        EXPECT_LE(value, (lastWritten > 0 ? lastWritten : first) + 1) << "round " << round;
        EXPECT_TRUE(store.set("selectedGoal", value + 1));
        previous = value + 1;
    }
}

TEST(KilledWriters, TheOutboxKeepsEveryAcceptedEventWholeAndInOrder) {
    const test::TestProfile profile;
    SeededRandom random;
    SCOPED_TRACE("seed " + std::to_string(random.seed));
    for (int round = 1; round <= killsPerWriter; ++round) {
        const QString path = profile.filePath(QStringLiteral("analytics-%1.sqlite").arg(round));
        QProcess child;
        runAndKill(child, OUTBOX_CHILD_EXECUTABLE, {path}, random.upTo(1500ms));
        const QByteArray output = child.readAllStandardOutput();
        const int accepted = static_cast<int>(output.count('\n'));  // printed whole after each accepted event
        if (!QFile::exists(path))
            continue;  // killed before the outbox was made
        ASSERT_EQ(integrityCheck(path).toStdString(), "ok") << "round " << round;

        AnalyticsOutbox outbox(path);
        ASSERT_TRUE(outbox.isOpen()) << "round " << round;
        const std::vector<RecordedEvent> events = outbox.after(0);
        // A fast writer can pass the capacity, which pushes the oldest out: what is kept follows
        // on without a gap and reaches at least the last accepted event.
        const int first = events.empty() ? 0 : events.front().parameters.value("index").toInt();
        EXPECT_GE(first + static_cast<int>(events.size()), accepted) << "round " << round;
        EXPECT_TRUE(first == 0 || events.size() == AnalyticsOutbox::defaultCapacity) << "round " << round;
        for (std::size_t index = 0; index < events.size(); ++index)
            EXPECT_EQ(events[index].parameters.value("index").toInt(), first + static_cast<int>(index))
                << "round " << round;
        RecordedEvent next;
        next.name = QStringLiteral("After_Kill");
        next.time = QDateTime::currentDateTimeUtc();
        EXPECT_TRUE(outbox.append(next)) << "round " << round;
    }
}

TEST(FullDisk, AnImportThatRunsOutOfFileSpaceIsOneErrorAndStoresNothing) {
    const test::TestProfile profile;
    const QString database = profile.filePath("health.sqlite");
    const auto import = [&](const QString& file) {
        return QStringList{"--profile", profile.directory(), "import", file};
    };
    ASSERT_EQ(test::runDorezVorn(import(writeSamples(profile.directory(), 0))).exitCode, 0);
    const QString file = writeSamples(profile.directory(), 1);

    // Files may grow to 64 KB, far less than the import needs; writing past that fails (EFBIG)
    // instead of ending the process, as on a full disk.
    const test::ProgramRun full = test::runDorezVorn(import(file), {}, [] {
        const rlimit limit{64 << 10, 64 << 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
    });
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err.count('\n'), 1) << full.err.toStdString();
    EXPECT_TRUE(full.err.startsWith("dorez-vorn import: ")) << full.err.toStdString();
    EXPECT_TRUE(full.err.endsWith("(nothing was imported)\n")) << full.err.toStdString();

    EXPECT_EQ(integrityCheck(database).toStdString(), "ok");
    EXPECT_EQ(sampleCount(database), samplesPerImport);
    const test::ProgramRun next = test::runDorezVorn(import(file));
    EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_EQ(sampleCount(database), 2 * samplesPerImport);
}

} // namespace
} // namespace dv
