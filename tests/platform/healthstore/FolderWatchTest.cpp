// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder watch: catching up at start, new files while watching, a file still being written,
// each file version reported once, exports whose files are read together, and the command line's
// `import --watch`.
#include "platform/healthstore/import/FolderWatch.h"

#include "HealthStoreTestSupport.h"
#include "platform/sqlite/Sqlite.h"
#include "support/SourceFixtures.h"
#include "support/TestProfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace dv;
using namespace dv::test;
using namespace std::chrono_literals;

namespace {

struct Report {
    QString file;
    qint64 added;
    QString error;
};

class FolderWatchTest : public StoreTest {
protected:
    void SetUp() override { QDir().mkpath(folder()); }

    QString folder() const { return fixture.directory() + "/synced"; }
    QString inFolder(const QString& name) const { return folder() + '/' + name; }
    QString stateFile() const { return fixture.directory() + "/import-watch.json"; }

    // A watch that records its reports and whether it has gone idle.
    std::unique_ptr<FolderWatch> watch(std::chrono::milliseconds settle = 0ms) {
        auto watch = std::make_unique<FolderWatch>(store, folder(), stateFile(), settle);
        QObject::connect(watch.get(), &FolderWatch::fileImported,
                         [this](const QString& path, const ImportResult& result) {
                             reports.push_back({QFileInfo(path).fileName(), result.added, result.error});
                         });
        QObject::connect(watch.get(), &FolderWatch::idle, [this] { idle = true; });
        return watch;
    }

    // Starts the watch and waits until it has caught up (idle may come before start returns).
    bool startAndCatchUp(FolderWatch& running) {
        idle = false;
        running.start();
        return waitUntil([this] { return idle; }, 30s);
    }

    std::vector<Report> reports;
    bool idle = false;
};

TEST_F(FolderWatchTest, CatchesUpAtStartAndReportsEachVersionOnce) {
    writeWearableDatabase(inFolder("Gadgetbridge"));
    QDir().mkpath(inFolder("Export"));
    writeHealthStoreExport(inFolder("Export/Health Connect.zip"));
    QFile photo(inFolder("IMG_0001.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("\xFF\xD8\xFF\xE0 not an export");
    photo.close();
    QFile broken(inFolder("steps.csv"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("type,start,end,value,source\nsteps,yesterday,today,12,Pedometer\n");
    broken.close();

    {
        auto first = watch();
        ASSERT_TRUE(startAndCatchUp(*first));
    }
    // One at a time, in path order; the photo is no export and goes unreported.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].file, "Health Connect.zip");
    EXPECT_EQ(reports[0].added, 6);
    EXPECT_EQ(reports[1].file, "Gadgetbridge");
    EXPECT_EQ(reports[1].added, 12);
    EXPECT_EQ(reports[2].file, "steps.csv");
    EXPECT_TRUE(reports[2].error.contains("steps.csv, line 2, column start"))
        << reports[2].error.toStdString();

    // A new run finds nothing new; a changed database is imported again for what it adds.
    reports.clear();
    {
        auto second = watch();
        ASSERT_TRUE(startAndCatchUp(*second));
    }
    EXPECT_TRUE(reports.empty());
    sqlite::Connection(inFolder("Gadgetbridge"))
        .exec("INSERT INTO MI_BAND_ACTIVITY_SAMPLE VALUES (1712000000, 1, 1, 10, 15, 1, 70)");
    auto third = watch();
    ASSERT_TRUE(startAndCatchUp(*third));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].file, "Gadgetbridge");
    EXPECT_EQ(reports[0].added, 1);
}

TEST_F(FolderWatchTest, ImportsFilesThatAppearWhileItWatches) {
    auto running = watch();
    ASSERT_TRUE(startAndCatchUp(*running));
    QDir().mkpath(inFolder("Sync/today"));
    writeWearableDatabase(inFolder("Sync/today/Gadgetbridge"));
    ASSERT_TRUE(waitUntil([this] { return !reports.empty(); }, 30s));
    EXPECT_EQ(reports[0].file, "Gadgetbridge");
    EXPECT_EQ(reports[0].added, 12);
}

TEST_F(FolderWatchTest, AFileStillBeingWrittenIsImportedOnceComplete) {
    const QString complete = fixture.directory() + "/complete.zip";
    writeHealthStoreExport(complete);
    QFile source(complete);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();

    // A settle time that never passes in the test: the scans are the test's own.
    auto running = watch(std::chrono::hours(1));
    running->start();
    QFile arriving(inFolder("Health Connect.zip"));
    ASSERT_TRUE(arriving.open(QIODevice::WriteOnly));
    arriving.write(bytes.left(bytes.size() / 2));
    arriving.flush();
    running->scan(); // first seen
    arriving.write(bytes.mid(bytes.size() / 2));
    arriving.close();
    running->scan(); // grown since: still being written
    EXPECT_TRUE(reports.empty());
    running->scan(); // the same as before: complete
    ASSERT_TRUE(waitUntil([this] { return !reports.empty(); }, 30s));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].added, 6) << reports[0].error.toStdString();
    EXPECT_TRUE(reports[0].error.isEmpty());
}

// A copy of the folder of tests/data/healthstore at `copy`.
void copyTestData(const char* name, const QString& copy) {
    const QDir root(testDataPath(name));
    QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = root.relativeFilePath(files.next());
        QDir().mkpath(QFileInfo(copy + '/' + path).path());
        ASSERT_TRUE(QFile::copy(root.filePath(path), copy + '/' + path)) << path.toStdString();
    }
}

// One at a time, the files of a Takeout (the same steps in three forms) or of a Samsung Health or
// Fitbit folder (zone and device names in files of their own) would count steps twice or tell
// them apart wrongly: each such folder is imported as one, and again when one of its files changes.
TEST_F(FolderWatchTest, AnExportReadTogetherIsImportedAsOneFolder) {
    const std::vector<std::pair<const char*, QString>> exports{
        {"formats/takeout", "Takeout sync"}, {"formats/samsung", "Samsung"}, {"formats/fitbit", "Fitbit"}};
    StoreFixture direct;
    qint64 directlyAdded = 0;
    for (const auto& [data, name] : exports) {
        copyTestData(data, inFolder(name));
        directlyAdded += importHealthFile(direct.store(), testDataPath(data)).added;
    }
    auto running = watch();
    ASSERT_TRUE(startAndCatchUp(*running));
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].file, "Fitbit");
    EXPECT_EQ(reports[1].file, "Samsung");
    EXPECT_EQ(reports[2].file, "Takeout sync");
    qint64 added = 0;
    for (const Report& report : reports) {
        EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
        added += report.added;
    }
    EXPECT_EQ(added, directlyAdded);
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), storedSampleCount(direct.databasePath()));
    for (const char* day : {"2023-03-25", "2023-03-26", "2023-11-04", "2023-11-06"})
        EXPECT_EQ(sumBetween(store, steps(), day, oneDay), sumBetween(direct.store(), steps(), day, oneDay)) << day;

    // A file added to one of them brings that folder back, once.
    reports.clear();
    QFile note(inFolder("Samsung/readme.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("exported on the phone");
    note.close();
    running->scan();
    running->scan();
    ASSERT_TRUE(waitUntil([this] { return !reports.empty(); }, 30s));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].file, "Samsung");
    EXPECT_EQ(reports[0].added, 0);
}

TEST_F(FolderWatchTest, TheCommandLineWatchPrintsEachImport) {
    writeWearableDatabase(inFolder("Gadgetbridge"));
    QProcess program;
    program.start(QStringLiteral(DOREZVORN_EXECUTABLE),
                  {"--profile", fixture.directory() + "/profile", "import", "--watch", folder()});
    ASSERT_TRUE(program.waitForStarted());
    QByteArray out;
    const bool printed = waitUntil(
        [&] {
            out += program.readAllStandardOutput();
            return out.contains("Imported 12 samples from Gadgetbridge") || program.state() != QProcess::Running;
        },
        60s);
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(printed);
    EXPECT_TRUE(out.contains("Imported 12 samples from Gadgetbridge"))
        << out.toStdString() << program.readAllStandardError().toStdString();
}

} // namespace
