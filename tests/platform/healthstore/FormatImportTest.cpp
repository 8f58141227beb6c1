// Importing what wearables and phone services export: per-day totals the files imply, sources,
// idempotence, and one clear error with an unchanged store for damaged files. The fixtures are
// written by scripts/make-import-fixtures.
#include "HealthStoreTestSupport.h"
#include "platform/calendar/Calendar.h"
#include "platform/healthstore/import/FormatParsers.h"
#include "support/MemorySource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace dv;
using namespace dv::test;

namespace {

using Reader =
    std::function<void(importing::ByteSource&, importing::StoringThread&, const importing::ByteProgress&)>;

QString formatPath(const QString& name) {
    return testDataPath("formats/") + name;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One import in one transaction, as the importer runs it.
ImportResult importInto(SqliteHealthStore& store,
                        const std::function<void(importing::StoringThread&)>& read) {
    ImportResult result;
    try {
        const auto writer = store.beginWrite();
        {
            importing::StoringThread storing(*writer);
            read(storing);
            storing.finish();
        }
        writer->commit();
        result.added = writer->addedCount();
        result.alreadyStored = writer->offeredCount() - writer->addedCount();
    } catch (const importing::ImportFailure& failure) {
        result.error = failure.message;
    }
    return result;
}

struct File {
    QString path; // inside the export
    QByteArray bytes;
};

ImportResult importWith(SqliteHealthStore& store, const Reader& reader, const std::vector<File>& files) {
    return importInto(store, [&](importing::StoringThread& storing) {
        for (const File& file : files) {
            MemorySource source(file.bytes, file.path.section('/', -1));
            reader(source, storing, {});
        }
    });
}

ImportResult importFiles(SqliteHealthStore& store, const Reader& reader, const QStringList& names) {
    std::vector<File> files;
    for (const QString& name : names)
        files.push_back({name, contentsOf(formatPath(name))});
    return importWith(store, reader, files);
}

// The files of a fixture's folder, their paths relative to it; those named in `leaving` are left out.
std::vector<File> filesUnder(const QString& folder, const QStringList& leaving = {}) {
    std::vector<File> files;
    const QDir root(formatPath(folder));
    QDirIterator entries(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = root.relativeFilePath(entries.next());
        if (!leaving.contains(path.section('/', -1)))
            files.push_back({path, contentsOf(root.filePath(path))});
    }
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.path < b.path; });
    return files;
}

using ExportReader = std::function<void(const std::vector<importing::ExportFile>&, importing::StoringThread&,
                                        const importing::ByteProgress&)>;

// Imports the files as one export.
ImportResult importExport(SqliteHealthStore& store, const ExportReader& reader,
                          const std::vector<File>& files, const importing::ByteProgress& progress = {}) {
    std::vector<importing::ExportFile> exportFiles;
    for (const File& file : files) {
        exportFiles.push_back(
            {file.path.toStdString(), file.bytes.left(4096).toStdString(), file.bytes.size(),
             [file] { return std::make_unique<MemorySource>(file.bytes, file.path.section('/', -1)); }});
    }
    return importInto(store,
                      [&](importing::StoringThread& storing) { reader(exportFiles, storing, progress); });
}

ImportResult importTakeout(SqliteHealthStore& store, const std::vector<File>& files) {
    return importExport(store, importing::importTakeout, files);
}
ImportResult importSamsung(SqliteHealthStore& store, const std::vector<File>& files) {
    return importExport(store, importing::SamsungHealthImport::importFiles, files);
}
ImportResult importFitbit(SqliteHealthStore& store, const std::vector<File>& files) {
    return importExport(store, importing::FitbitImport::importFiles, files);
}

// The type's totals of `days` days in the user's zone, from the day of `firstDay`.
std::vector<double> dailyTotals(SqliteHealthStore& store, const char* firstDay, int days,
                                QuantityType type = steps()) {
    const Calendar calendar = Calendar::current();
    const QDateTime from = calendar.startOfDay(at(firstDay));
    const QDateTime last = calendar.adding(CalendarUnit::Day, days - 1, from);
    const auto result = runStatistics(store, type, std::nullopt, from, oneDay, from, last);
    std::vector<double> totals;
    for (const Bucket& bucket : result.buckets)
        totals.push_back(bucket.sum.value_or(0));
    return totals;
}

using FitImport = StoreTest;

TEST_F(FitImport, AWatchDayAcrossTheClockChangeGivesTheDaysItsTotalsImply) {
    Calendar::setCurrentZone("Europe/Berlin");
    const ImportResult result = importFiles(store, importing::importFit, {"fit/forerunner-dst-day.fit"});
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // Walking and running count from local midnight; the generic activity's cycles are no steps;
    // the 16-bit and compressed timestamps land where they belong; after midnight the count restarts.
    EXPECT_EQ(dailyTotals(store, "2023-03-25T12:00:00Z", 3), (std::vector<double>{0, 5050, 80}));
    EXPECT_NEAR(*sumBetween(store, distance(), "2023-03-26T00:00:00+01:00", oneDay), 70 + 90 + 210, 1e-9);

    const auto sources = store.sources(steps());
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].name, "Garmin Forerunner (3900000001)");
    EXPECT_EQ(sources[0].tier, SourceTier::watch);
}

TEST_F(FitImport, ASecondWatchCountsFromItsFirstTotalAndAcrossARestartAndOverlapsOnce) {
    Calendar::setCurrentZone("Europe/Berlin");
    const ImportResult alone = importFiles(store, importing::importFit, {"fit/second-watch.fit"});
    ASSERT_TRUE(alone.ok()) << alone.error.toStdString();
    // Its file starts mid-morning: the first total is only where counting starts.
    EXPECT_EQ(alone.added, 2);
    EXPECT_EQ(dailyTotals(store, "2023-03-26T12:00:00Z", 1), std::vector<double>{500});
    EXPECT_EQ(store.sources(steps())[0].name, "Garmin 2700 (3900000002)");

    // The first watch's samples cover the same hours and it ranks first (earlier), so the day is
    // its total alone.
    const ImportResult both = importFiles(store, importing::importFit, {"fit/forerunner-dst-day.fit"});
    ASSERT_TRUE(both.ok()) << both.error.toStdString();
    EXPECT_EQ(dailyTotals(store, "2023-03-26T12:00:00Z", 1), std::vector<double>{5050});
    EXPECT_EQ(store.sources(steps()).size(), 2u);
}

TEST_F(FitImport, ImportingAgainAddsNothingAndChainedFilesReadAsOne) {
    const QByteArray first = contentsOf(formatPath("fit/forerunner-dst-day.fit"));
    const QByteArray second = contentsOf(formatPath("fit/second-watch.fit"));
    const ImportResult once = importWith(store, importing::importFit, {{"first.fit", first}});
    ASSERT_TRUE(once.ok()) << once.error.toStdString();
    const ImportResult chained = importWith(store, importing::importFit, {{"chained.fit", first + second}});
    ASSERT_TRUE(chained.ok()) << chained.error.toStdString();
    EXPECT_EQ(chained.added, 2);
    EXPECT_EQ(chained.alreadyStored, once.added);
}

TEST_F(FitImport, DamagedFilesAreOneErrorNamingTheFileAndPlaceAndStoreNothing) {
    const QByteArray good = contentsOf(formatPath("fit/forerunner-dst-day.fit"));
    ASSERT_FALSE(good.isEmpty());
    const auto changed = [&](int at, char value) {
        QByteArray bytes = good;
        bytes[at] = value;
        return bytes;
    };
    QByteArray undefined = good;
    undefined[14] = 0x05; // the first record becomes a data message of a local type never defined
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* error;
    } cases[] = {
        {"truncated", good.left(good.size() - 40), "forerunner.fit, byte 186: the file is truncated"},
        {"no CRC", good.left(good.size() - 1), "byte 225: the file is truncated"},
        {"a changed byte", changed(60, char(good[60] ^ 0x10)), "does not match its CRC"},
        {"a changed header", changed(4, 0x7F), "the header does not match its CRC"},
        {"not FIT", QByteArray("PK\x03\x04 not a watch file at all"), "byte 0: not a FIT file"},
        {"no signature", changed(9, 'X'), "no \".FIT\" in its header"},
        {"undefined local type", undefined, "byte 14: a data message of local type 5 has no definition"},
        {"empty", QByteArray(), "byte 0: the file is truncated"},
    };
    for (const Case& test : cases) {
        const ImportResult result = importWith(store, importing::importFit, {{"forerunner.fit", test.bytes}});
        EXPECT_FALSE(result.ok()) << test.what;
        EXPECT_TRUE(result.error.contains(test.error)) << test.what << ": " << result.error.toStdString();
        EXPECT_EQ(storedSampleCount(fixture.databasePath()), 0) << test.what;
    }
}

using TakeoutImport = StoreTest;

TEST_F(TakeoutImport, OnlyTheFinestFormPresentCounts) {
    Calendar::setCurrentZone("Europe/Berlin");
    const QString summary = QString::fromUtf8("Tägliche Aktivitätsmesswerte.csv");
    struct Case {
        const char* what;
        QStringList leaving;
        std::vector<double> steps; // 2023-03-25 and the clock change's day, in Berlin
        std::vector<double> metres;
    } cases[] = {
        // The app's estimate, not the other merged stream nor a phone's raw one, nor the CSVs; the
        // point across midnight splits between the days.
        {"data points", {}, {330, 1107}, {201.5, 0}},
        // The day's last quarter ends at midnight; the one across the clock change lasts 15 minutes.
        {"quarter hours",
         {"derived_com.google.step_count.delta_com.google.android.gms_estimated_steps.json",
          "derived_com.google.step_count.delta_com.google.android.gms_merge_step_deltas.json",
          "derived_com.google.distance.delta_com.google.android.gms_merge_distance_delta.json"},
         {420, 1050},
         {294, 735}},
        {"the summary alone",
         {"derived_com.google.step_count.delta_com.google.android.gms_estimated_steps.json",
          "derived_com.google.step_count.delta_com.google.android.gms_merge_step_deltas.json",
          "derived_com.google.distance.delta_com.google.android.gms_merge_distance_delta.json",
          "2023-03-25.csv", "2023-03-26.csv"},
         {420, 1050},
         {294, 735}},
    };
    for (const Case& test : cases) {
        StoreFixture fresh;
        const ImportResult result = importTakeout(fresh.store(), filesUnder("takeout", test.leaving));
        ASSERT_TRUE(result.ok()) << test.what << ": " << result.error.toStdString();
        EXPECT_EQ(dailyTotals(fresh.store(), "2023-03-25T12:00:00Z", 2), test.steps) << test.what;
        const auto metres = dailyTotals(fresh.store(), "2023-03-25T12:00:00Z", 2, distance());
        EXPECT_NEAR(metres[0], test.metres[0], 1e-9) << test.what;
        EXPECT_NEAR(metres[1], test.metres[1], 1e-9) << test.what;
        const auto sources = fresh.store().sources(steps());
        ASSERT_EQ(sources.size(), 1u) << test.what;
        EXPECT_EQ(sources[0].name, "Google Fit");
        EXPECT_EQ(sources[0].tier, SourceTier::phone);
    }
    const ImportResult first = importTakeout(store, filesUnder("takeout"));
    const ImportResult again = importTakeout(store, filesUnder("takeout"));
    ASSERT_TRUE(again.ok()) << again.error.toStdString();
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyStored, first.added);
}

TEST_F(TakeoutImport, DamagedFilesAreOneErrorNamingTheFileAndPlace) {
    const std::vector<File> good = filesUnder("takeout");
    const auto replaced = [&](const char* name, const QByteArray& bytes) {
        std::vector<File> files = good;
        for (File& file : files) {
            if (file.path.endsWith(QLatin1String(name)))
                file.bytes = bytes;
        }
        return files;
    };
    const QByteArray estimate = [&] {
        for (const File& file : good) {
            if (file.path.endsWith("estimated_steps.json"))
                return file.bytes;
        }
        return QByteArray();
    }();
    QByteArray negative = estimate;
    negative.replace("\"intVal\": 44", "\"intVal\": -44");
    QByteArray backwards = estimate;
    backwards.replace("\"endTimeNanos\": 1679792400", "\"endTimeNanos\": 1579792400");
    const QByteArray deep = "{\"Data Source\": \"derived:com.google.step_count.delta:com.google.android.gms:"
                            "estimated_steps\", \"Data Points\": " +
                            QByteArray(100, '[') + QByteArray(100, ']') + "}";
    const QByteArray hugeString =
        "{\"Data Source\": \"derived:com.google.step_count.delta:com.google.android.gms:"
        "estimated_steps\", \"x\": \"" +
        QByteArray(100000, 'a') + "\"}";
    struct Case {
        const char* what;
        std::vector<File> files;
        const char* error;
    } cases[] = {
        {"truncated JSON", replaced("estimated_steps.json", estimate.left(estimate.size() / 2)),
         "estimated_steps.json, byte "},
        {"a negative count", replaced("estimated_steps.json", negative),
         "data point 3: '-44' is not a number"},
        {"a point ending before it starts", replaced("estimated_steps.json", backwards),
         "data point 3: the data point ends before it starts"},
        {"nesting", replaced("estimated_steps.json", deep), "values nest deeper than 32 levels"},
        {"a huge value", replaced("estimated_steps.json", hugeString), "a value is longer than 64 KB"},
    };
    for (const Case& test : cases) {
        const ImportResult result = importTakeout(store, test.files);
        EXPECT_FALSE(result.ok()) << test.what;
        EXPECT_TRUE(result.error.contains(test.error)) << test.what << ": " << result.error.toStdString();
        EXPECT_EQ(storedSampleCount(fixture.databasePath()), 0) << test.what;
    }
    // Without the data points, a quarter hour's damaged time names its line.
    std::vector<File> csvOnly =
        filesUnder("takeout", {"derived_com.google.step_count.delta_com.google.android.gms_"
                               "estimated_steps.json",
                               "derived_com.google.step_count.delta_com.google.android.gms_"
                               "merge_step_deltas.json"});
    for (File& file : csvOnly) {
        if (file.path.endsWith("2023-03-26.csv"))
            file.bytes.replace("10:00:00.000+02:00,10:15", "10:00:00.000+2:00,10:15");
    }
    const ImportResult result = importTakeout(store, csvOnly);
    EXPECT_TRUE(result.error.contains("2023-03-26.csv, line 38: '10:00:00.000+2:00'"))
        << result.error.toStdString();
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), 0);
}

using SamsungImport = StoreTest;

TEST_F(SamsungImport, IntervalsCountAndDailyTotalsOnlyWhereADeviceHasNone) {
    Calendar::setCurrentZone("Europe/Berlin");
    const ImportResult result = importSamsung(store, filesUnder("samsung"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // 24th: the phone's daily total (the all-devices row beside it is not counted again); 25th:
    // the phone's interval, not its daily row; 26th: the watch outranks the phone on the walk
    // both counted, and its interval across midnight splits between the 26th and the 27th.
    EXPECT_EQ(dailyTotals(store, "2023-03-24T12:00:00Z", 4), (std::vector<double>{4000, 300, 570, 50}));
    const auto sources = store.sources(steps());
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].name, "Samsung Health (Galaxy Watch5)");
    EXPECT_EQ(sources[0].tier, SourceTier::watch);
    EXPECT_EQ(sources[1].name, "Samsung Health (Galaxy S23)");
    EXPECT_EQ(sources[1].tier, SourceTier::phone);

    const ImportResult again = importSamsung(store, filesUnder("samsung"));
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyStored, result.added);
}

TEST_F(SamsungImport, DamagedFilesAreOneErrorNamingTheFileAndPlace) {
    const std::vector<File> good = filesUnder("samsung");
    const auto changed = [&](const char* name, const QByteArray& from, const QByteArray& to) {
        std::vector<File> files = good;
        for (File& file : files) {
            if (file.path.contains(QLatin1String(name)))
                file.bytes.replace(from, to);
        }
        return files;
    };
    struct Case {
        const char* what;
        std::vector<File> files;
        const char* error;
    } cases[] = {
        {"a bad time", changed("pedometer_step_count", "2023-03-26 21:55:00.000", "2023-03-26 25:55:00.000"),
         "line 6, column com.samsung.health.step_count.start_time: '2023-03-26 25:55:00.000' is not a date"},
        {"a negative count", changed("pedometer_step_count", ",520,", ",-520,"),
         "line 5, column com.samsung.health.step_count.count: '-520' is not a number"},
        {"no header", changed("step_daily_trend", "binning_data", "\n"),
         "step_daily_trend.20230401120000.csv, line"},
        {"a day that is no midnight", changed("step_daily_trend", ",1679616000000,", ",1679616000001,"),
         "line 4, column day_time: '1679616000001' is not the start of a day"},
    };
    for (const Case& test : cases) {
        const ImportResult result = importSamsung(store, test.files);
        EXPECT_FALSE(result.ok()) << test.what;
        EXPECT_TRUE(result.error.contains(test.error)) << test.what << ": " << result.error.toStdString();
        EXPECT_EQ(storedSampleCount(fixture.databasePath()), 0) << test.what;
    }
}

using FitbitImport = StoreTest;

TEST_F(FitbitImport, MinutesAreReadInTheProfilesZone) {
    Calendar::setCurrentZone("Europe/Berlin");
    const ImportResult result = importFitbit(store, filesUnder("fitbit"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // Read as New York's wall clock: 00:30 on the 5th is the 5th there (in Berlin's zone it would
    // be the 4th's evening in New York); the CSV's times are UTC.
    Calendar::setCurrentZone("America/New_York");
    EXPECT_EQ(dailyTotals(store, "2023-11-04T12:00:00-04:00", 3), (std::vector<double>{130, 240, 120}));
    const auto sources = store.sources(steps());
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].name, "Fitbit");
    EXPECT_EQ(sources[0].tier, SourceTier::watch);

    // Without the profile the user's zone is taken.
    StoreFixture fresh;
    Calendar::setCurrentZone("America/New_York");
    ASSERT_TRUE(importFitbit(fresh.store(), filesUnder("fitbit", {"Profile.csv"})).ok());
    EXPECT_EQ(dailyTotals(fresh.store(), "2023-11-04T12:00:00-04:00", 3),
              (std::vector<double>{130, 240, 120}));

    const ImportResult again = importFitbit(store, filesUnder("fitbit"));
    EXPECT_EQ(again.added, 0);
}

TEST_F(FitbitImport, DamagedFilesAreOneErrorNamingTheFileAndPlace) {
    const std::vector<File> good = filesUnder("fitbit");
    const auto changed = [&](const char* name, const QByteArray& from, const QByteArray& to) {
        std::vector<File> files = good;
        for (File& file : files) {
            if (file.path.contains(QLatin1String(name)))
                file.bytes.replace(from, to);
        }
        return files;
    };
    const auto cut = [&](const char* name) {
        std::vector<File> files = good;
        for (File& file : files) {
            if (file.path.contains(QLatin1String(name)))
                file.bytes.chop(20);
        }
        return files;
    };
    struct Case {
        const char* what;
        std::vector<File> files;
        const char* error;
    } cases[] = {
        {"a bad time", changed("steps-", "11/05/23 12:00:00", "11/05/23 12:0O:00"),
         "steps-2023-11-04.json, entry 5: '11/05/23 12:0O:00' is not a date and time"},
        {"a bad count", changed("steps-", "\"200\"", "\"2x0\""), "entry 5: '2x0' is not a number"},
        {"truncated", cut("steps-"), "steps-2023-11-04.json, byte "},
        {"a bad CSV time", changed("steps_", "2023-11-06T15:00:00Z", "yesterday"),
         "steps_2023-11-06.csv, line 2: 'yesterday' is not an ISO 8601 date and time"},
    };
    for (const Case& test : cases) {
        const ImportResult result = importFitbit(store, test.files);
        EXPECT_FALSE(result.ok()) << test.what;
        EXPECT_TRUE(result.error.contains(test.error)) << test.what << ": " << result.error.toStdString();
        EXPECT_EQ(storedSampleCount(fixture.databasePath()), 0) << test.what;
    }
}

using ExportProgress = StoreTest;

TEST_F(ExportProgress, CoversEveryFileReadAndACancelStoresNothing) {
    const std::vector<File> files = filesUnder("samsung");
    qint64 total = 0;
    for (const File& file : files)
        total += file.bytes.size();
    std::vector<std::pair<qint64, qint64>> reports;
    const ImportResult result =
        importExport(store, importing::SamsungHealthImport::importFiles, files, [&](qint64 read, qint64 all) {
            reports.emplace_back(read, all);
            return true;
        });
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    ASSERT_FALSE(reports.empty());
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_LE(reports[i - 1].first, reports[i].first);
    EXPECT_EQ(reports.back(), std::pair(total, total));

    StoreFixture fresh;
    int calls = 0;
    const ImportResult cancelled =
        importExport(fresh.store(), importing::SamsungHealthImport::importFiles, files, [&](qint64, qint64) {
            return ++calls < 3; // cancelled inside the second file
        });
    EXPECT_EQ(cancelled.error, "the import was cancelled");
    EXPECT_EQ(storedSampleCount(fresh.databasePath()), 0);
}

} // namespace
