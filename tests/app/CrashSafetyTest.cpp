// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writers killed with SIGKILL in the middle of their writes, again and again: an import, the
// stored settings and the analytics outbox. Each writer reports how far it got before the kill.
// After each kill the store opens, passes SQLite's integrity check, holds nothing of the killed
// import, and the next write completes. An import that runs out of file space is one clear error
// and stores nothing.
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/defaults/KeyValueStore.h"
#include "platform/sqlite/Sqlite.h"
#include "support/KilledWriter.h"
#include "support/ProgramRun.h"
#include "support/TestProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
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
    qint64 between(qint64 least, qint64 most) {
        return std::uniform_int_distribution<qint64>(least, most)(engine);
    }
    unsigned seed;
    std::mt19937 engine;
};

// What SQLite's integrity check says of the database: "ok" when it is sound.
QString integrityCheck(const QString& path) {
    sqlite3* db = nullptr;
    QStringList problems;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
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
        rows += "steps," + from.toString(Qt::ISODate).toUtf8() + ',' +
                from.addSecs(20).toString(Qt::ISODate).toUtf8() + ',' + QByteArray::number(minute % 90 + 1) +
                ",Phone\n";
    }
    file.write(rows);
    return path;
}

// Runs the import child on the file and kills it in its transaction: at the first chunk read that
// reaches `killAt` bytes, while it waits to read on. The reports it printed.
QList<QByteArray> importAndKill(QProcess& child, const QString& database, const QString& file,
                                qint64 killAt) {
    child.start(IMPORT_CHILD_EXECUTABLE, {database, file});
    QList<QByteArray> reports;
    while (
        test::waitUntil([&] { return child.canReadLine() || child.state() == QProcess::NotRunning; }, 60s) &&
        child.canReadLine()) {
        const QByteArray report = child.readLine().trimmed();
        reports.append(report);
        const QList<QByteArray> words = report.split(' ');
        if (words.value(0) != "read")
            break;
        if (words.value(1).toLongLong() >= killAt) {
            ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
            break;
        }
        child.write("go\n");
    }
    child.waitForFinished();
    return reports;
}

TEST(KilledWriters, AnImportKilledInItsTransactionStoresNothingAndTheNextOneCompletes) {
    const test::TestProfile profile;
    SeededRandom random;
    SCOPED_TRACE("seed " + std::to_string(random.seed));
    const QString database = profile.filePath("health.sqlite");
    const auto import = [&](const QString& file) {
        return QStringList{"--profile", profile.directory(), "import", file};
    };
    const test::ProgramRun first = test::runDorezVorn(import(writeSamples(profile.directory(), 0)));
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    qint64 stored = samplesPerImport;

    for (int day = 1; day <= killsPerWriter; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        const QString file = writeSamples(profile.directory(), day);
        // Anywhere from the first chunk to the last, which is read before the commit.
        const qint64 killAt = random.between(0, QFileInfo(file).size());
        QProcess child;
        const QList<QByteArray> reports = importAndKill(child, database, file, killAt);
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << "the import ended before the kill at " << killAt
            << " bytes: " << reports.join(" | ").toStdString() << child.readAllStandardError().toStdString();
        ASSERT_FALSE(reports.isEmpty());
        ASSERT_EQ(integrityCheck(database).toStdString(), "ok");
        EXPECT_EQ(sampleCount(database), stored) << "after the kill at " << reports.last().toStdString();

        const test::ProgramRun next = test::runDorezVorn(import(file));
        ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
        stored += samplesPerImport;
        EXPECT_EQ(sampleCount(database), stored);
    }
}

TEST(KilledWriters, TheSettingsFileStaysReadableAndKeepsEveryValueWritten) {
    const test::TestProfile profile;
    SeededRandom random;
    SCOPED_TRACE("seed " + std::to_string(random.seed));
    const QString path = profile.filePath("defaults.json");
    for (int round = 1; round <= killsPerWriter; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const qint64 first = round * 1000000LL;
        QProcess child;
        const int reports = static_cast<int>(random.between(1, 50));
        const QList<QByteArray> printed =
            test::killAfterReports(child, DEFAULTS_WRITER_CHILD, {QString::number(first), path}, reports)
                .split('\n');
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the writer ended by itself";
        // The last line may be cut short by the kill; the one before it was written whole.
        ASSERT_GE(printed.size(), reports + 1);
        const qint64 lastWritten = printed.at(printed.size() - 2).toLongLong();
        ASSERT_GE(lastWritten, first + reports - 1);

        KeyValueStore store(path);
        EXPECT_TRUE(QDir(profile.directory()).entryList({"defaults.json.corrupt-*"}).isEmpty())
            << "the file was unreadable after the kill";
        const qint64 value = store.integer("selectedGoal").value_or(0);
        EXPECT_GE(value, lastWritten);
        EXPECT_LE(value, lastWritten + 1);
        EXPECT_TRUE(store.set("selectedGoal", value + 1));
    }
}

TEST(KilledWriters, TheOutboxKeepsEveryAcceptedEventWholeAndInOrder) {
    const test::TestProfile profile;
    SeededRandom random;
    SCOPED_TRACE("seed " + std::to_string(random.seed));
    for (int round = 1; round <= killsPerWriter; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const QString path = profile.filePath(QStringLiteral("analytics-%1.sqlite").arg(round));
        QProcess child;
        const int reports = static_cast<int>(random.between(1, 500));
        const QByteArray output = test::killAfterReports(child, OUTBOX_CHILD_EXECUTABLE, {path}, reports);
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the writer ended by itself";
        const int accepted = static_cast<int>(output.count('\n')); // printed whole after each accepted event
        ASSERT_GE(accepted, reports);
        ASSERT_EQ(integrityCheck(path).toStdString(), "ok");

        AnalyticsOutbox outbox(path);
        ASSERT_TRUE(outbox.isOpen());
        EXPECT_TRUE(test::keepsEveryAcceptedEvent(outbox.after(0), accepted));
        RecordedEvent next;
        next.name = QStringLiteral("After_Kill");
        next.time = QDateTime::currentDateTimeUtc();
        EXPECT_TRUE(outbox.append(next));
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
