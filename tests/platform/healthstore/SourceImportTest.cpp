// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Importing the wearable companion app's database and the Android health data store's export:
// recognition by content, sources and their kinds, the user's days, and refusal of damaged files.
#include "HealthStoreTestSupport.h"
#include "platform/calendar/Calendar.h"
#include "platform/healthstore/import/HealthImport.h"
#include "platform/healthstore/import/ImportSupport.h"
#include "platform/sqlite/Sqlite.h"
#include "support/SourceFixtures.h"
#include "support/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace dv;
using namespace dv::test;

namespace {

// Each test writes an export into the fixture's temporary folder, passes it to importHealthFile
// and checks three views of the outcome: the counters of the ImportResult, the rows in the samples
// table and the daily sums in Berlin time. The fixture class supplies the paths, the sums and the
// import of a changed database. Two tests skip the import and feed StoringThread directly, to
// check how records are gathered into quarter hours. The parameterised suites run one body over
// several packagings or several kinds of damage. Re-importing is a recurring theme: the same data
// must add nothing, and fuller data must replace what it completes.
class SourceImport : public StoreTest {
public:
    // Steps per day in Europe/Berlin from 2024-03-30 to 2024-04-01.
    std::vector<double> berlinDays(QuantityType type = steps()) {
        // The zone stays Berlin until TearDown sets it back, so everything the test computes after
        // this call uses it too. The 31st of March has only 23 hours there, from 23:00Z on the
        // 30th to 22:00Z on the 31st, which is why the two offsets below differ.
        Calendar::setCurrentZone("Europe/Berlin");
        // The end of the range is inclusive: the bucket that starts at the last midnight is
        // returned as well, which makes three days.
        const auto days = runStatistics(store, type, std::nullopt, at("2024-03-30T00:00:00+01:00"), oneDay,
                                        at("2024-03-30T00:00:00+01:00"), at("2024-04-01T00:00:00+02:00"));
        // A fatal ASSERT cannot be used in a helper that returns a value, so an error is recorded
        // here and the test goes on.
        EXPECT_FALSE(days.error);
        std::vector<double> sums;
        // A day without samples becomes 0, so a caller cannot tell it from a day whose sum is 0.
        for (const Bucket& bucket : days.buckets)
            sums.push_back(bucket.sum.value_or(0));
        return sums;
    }

    // This folder also holds the store's own health.sqlite, so inputs need other names, and a test
    // that imports a folder makes a subfolder for it.
    QString path(const char* name) const { return fixture.directory() + '/' + QString::fromLatin1(name); }

    // Imports the wearable database, changes it with `change` as a newer export of the same
    // devices would be, and returns the import of that.
    ImportResult importNewerWearableDatabase(const char* change) {
        // The name has no extension, so the file has to be recognised by its content.
        const QString database = path("Gadgetbridge");
        writeWearableDatabase(database);
        EXPECT_TRUE(importHealthFile(store, database).ok());
        {
            // The inner scope closes this connection before the import below opens the same file.
            sqlite::Connection newer(database);
            newer.exec(change);
        }
        return importHealthFile(store, database);
    }

    QByteArray bytesOf(const QString& file) const {
        QFile input(file);
        input.open(QIODevice::ReadOnly);
        return input.readAll();
    }
};

// The same data as a lone file, in a zip under a translated folder name, and in a folder.
struct Packaging {
    // Becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // Gets the path of a finished database and returns the path to import, which may be the same
    // one.
    std::function<QString(SourceImport& test, const QString& database)> pack;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Packaging. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Packaging& packaging, std::ostream* out) {
    *out << packaging.name;
}

// Both formats run over this list, so a packaging added here is tested with each of them.
const Packaging packagings[] = {
    {"LoneFile", [](SourceImport&, const QString& database) { return database; }},
    {"ZipWithTranslatedFolder",
     [](SourceImport&, const QString& database) {
         QFile file(database);
         file.open(QIODevice::ReadOnly);
         const QString zip = database + ".zip";
         // The text entry comes first and neither name hints at a database: the import has to pass
         // over the one and recognise the other by its content.
         writeZip(zip, {{"Gesundheitsdaten/notizen.txt", QByteArrayLiteral("nichts")},
                        {"Gesundheitsdaten/Sicherung", file.readAll()}});
         return zip;
     }},
    {"Folder",
     [](SourceImport&, const QString& database) {
         // The copy lies one level down, under a non-ASCII name and without an extension, so the
         // import has to descend into subfolders.
         const QString folder = database + "-folder";
         QDir().mkpath(folder + "/Données");
         QFile::copy(database, folder + "/Données/copie");
         return folder;
     }},
};

class WearableDatabase : public SourceImport, public ::testing::WithParamInterface<Packaging> {};

// All packagings must give the same counts, sums and sources, since only the wrapping differs.
TEST_P(WearableDatabase, GivesTheBerlinDaysWithBandsAsSeparateWatches) {
    const QString database = path("Gadgetbridge");
    writeWearableDatabase(database);
    const ImportResult result = importHealthFile(store, GetParam().pack(*this, database));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.added, 12);

    // Berlin's midnight falls at 23:00Z on the 30th. The first band has 40 steps in the minute
    // from 22:58:30Z and 60 in the one from 22:59:30Z; the second is halved at midnight, so the
    // first day gets 40 + 30 = 70 and the other 30 go to the 31st.
    EXPECT_EQ(berlinDays(), (std::vector<double>{70, 283, 190}));
    EXPECT_EQ(berlinDays(distance()), (std::vector<double>{0, 0, 75}));
    EXPECT_EQ(berlinDays(energy()), (std::vector<double>{0, 0, 4}));

    const auto sources = store.sources(steps());
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(sources.size(), 3u);
    // Two bands of one model stay separate sources because the device's address is part of the
    // name.
    EXPECT_EQ(sources[0].name, "Mi Band 5 (C8:0F:10:00:00:01)");
    EXPECT_EQ(sources[1].name, "Mi Band 5 (C8:0F:10:00:00:02)");
    EXPECT_EQ(sources[2].name, "Running watch");
    for (const SourceSummary& source : sources)
        EXPECT_EQ(source.tier, SourceTier::watch) << source.name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Packagings, WearableDatabase, ::testing::ValuesIn(packagings),
                         [](const auto& test) { return std::string(test.param.name); });

class HealthStoreExport : public SourceImport, public ::testing::WithParamInterface<Packaging> {};

TEST_P(HealthStoreExport, CountsTheWatchOverThePhoneAndOnlyPrioritisedApps) {
    const QString database = path("health_connect_export.db");
    writeHealthStoreDatabase(database);
    const ImportResult result = importHealthFile(store, GetParam().pack(*this, database));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.added, 6);

    EXPECT_EQ(berlinDays(), (std::vector<double>{200, 1100, 120}));
    // The sums are compared exactly, so expected values need an exact binary form, as 650.5 has.
    EXPECT_EQ(berlinDays(distance()), (std::vector<double>{0, 650.5, 0}));
    EXPECT_EQ(berlinDays(energy()), (std::vector<double>{0, 42, 0}));

    const auto sources = store.sources(steps());
    ASSERT_EQ(sources.size(), 2u);
    // The watch is expected first although "Fit (" sorts before "Fitbit", so this order is not
    // alphabetical.
    EXPECT_EQ(sources[0].name, "Fitbit (Google Pixel Watch 2)");
    EXPECT_EQ(sources[0].tier, SourceTier::watch);
    EXPECT_EQ(sources[1].name, "Fit (Google Pixel 8)");
    EXPECT_EQ(sources[1].tier, SourceTier::phone);
}

INSTANTIATE_TEST_SUITE_P(Packagings, HealthStoreExport, ::testing::ValuesIn(packagings),
                         [](const auto& test) { return std::string(test.param.name); });

// The second import must recognise all six samples as stored; the sums at the end would show any
// that were counted twice.
TEST_F(SourceImport, TheExportZipAsWrittenImportsAndAgainAddsNothing) {
    const QString zip = path("Health Connect.zip");
    writeHealthStoreExport(zip);
    const ImportResult first = importHealthFile(store, zip);
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    EXPECT_EQ(first.added, 6);
    const ImportResult again = importHealthFile(store, zip);
    ASSERT_TRUE(again.ok()) << again.error.toStdString();
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyStored, 6);
    EXPECT_EQ(berlinDays(), (std::vector<double>{200, 1100, 120}));
}

// The added minute is at 19:33:20Z on the 1st of April, in a quarter hour that held nothing for
// this band. It therefore becomes a sample of its own, and the 12 earlier ones are offered again
// unchanged.
TEST_F(SourceImport, ANewerDatabaseOfTheSameDevicesAddsOnlyWhatIsNew) {
    const ImportResult result = importNewerWearableDatabase(
        "INSERT INTO MI_BAND_ACTIVITY_SAMPLE VALUES (1712000000, 1, 1, 10, 15, 1, 70)");
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(result.alreadyStored, 12);
}

// The added minute starts at 23:01:30Z. The quarter from 23:00Z held 30 steps, half of the minute
// across the boundary, and 20 from the next one; with the new 25 it holds 75.
TEST_F(SourceImport, MinutesAreStoredByQuarterHourAndANewerDatabaseCompletesTheQuarter) {
    const ImportResult result = importNewerWearableDatabase(
        "INSERT INTO MI_BAND_ACTIVITY_SAMPLE VALUES (1711839690, 1, 1, 10, 25, 1, 70)");
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The first band's minutes of 22:58:30Z and 22:59:30Z on the 30th share a quarter hour; the
    // one across 23:00Z gives half to each side.
    sqlite::Connection stored(fixture.databasePath());
    // The window runs from 22:45Z to 23:15Z, two whole quarter hours. Samples stored by the minute
    // would give three rows here.
    EXPECT_EQ(stored.singleInteger("SELECT COUNT(*) FROM samples WHERE start_ms >= 1711838700000 "
                                   "AND end_ms <= 1711840500000 AND type = 0"),
              2);
    // The quarter from 23:00Z has a new sample in place of the old one; the rest is as it was.
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(result.replaced, 1);
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), 12); // as many as the first import stored
    EXPECT_EQ(berlinDays(), (std::vector<double>{70, 283 + 25, 190}));
}

TEST_F(SourceImport, RecordsSplitOverTheQuarterHoursTheyTouchAndLongOnesStayWhole) {
    const qint64 tenOClock = 1711879200000; // 2024-03-31T10:00Z
    const qint64 minute = 60'000;
    {
        const auto writer = store.beginWrite();
        importing::StoringThread storing(*writer);
        // Times are given in minutes after 10:00Z, which is the start of a quarter hour.
        const auto record = [&](qint64 fromMinute, qint64 toMinute, double count) {
            QuantitySample sample;
            sample.startMs = tenOClock + fromMinute * minute;
            sample.endMs = tenOClock + toMinute * minute;
            sample.value = count;
            sample.sourceName = "Band";
            sample.deviceModel = "Watch";
            storing.addToQuarters(sample);
        };
        record(10, 20, 100); // half in each quarter
        record(0, 1, 10);
        record(60, 80, 40); // longer than a quarter hour
        record(5, 6, 7);    // back in the first quarter, after the others
        // finish() comes before commit(), so that what was handed to the storing object is part of
        // the committed write.
        storing.finish();
        writer->commit();
    }
    // A second connection reads the rows once the writer's scope has ended, so it sees what was
    // committed.
    sqlite::Connection stored(fixture.databasePath());
    auto rows = stored.prepare("SELECT start_ms, end_ms, value FROM samples ORDER BY start_ms");
    std::vector<std::tuple<qint64, qint64, double>> samples;
    while (rows.step())
        samples.emplace_back((rows.int64(0) - tenOClock) / minute, (rows.int64(1) - tenOClock) / minute,
                             rows.real(2));
    // The first quarter gathers 50 + 10 + 7 = 67, although its records came out of order. The
    // second sample ends at minute 20, not 30: a sample spans the time its records cover, not the
    // whole quarter. The 20-minute record is neither split nor merged.
    EXPECT_EQ(samples,
              (std::vector<std::tuple<qint64, qint64, double>>{{0, 15, 67}, {15, 20, 50}, {60, 80, 40}}));
}

// Months in one write: the totals of the days left behind are stored while the write goes on, also
// where a newer export's quarters take the place of the earlier export's.
TEST_F(SourceImport, AMonthsLongNewerExportReplacesTheQuartersItCompletesAndCountsEveryMinuteOnce) {
    const qint64 firstDay = ms("2024-01-01T10:00:00Z");
    const qint64 minute = 60'000;
    // A minute of 10 steps from 10:00Z to 10:00Z + `minutes` on each of `days` days.
    const auto write = [&](int days, int minutes) {
        const auto writer = store.beginWrite();
        importing::StoringThread storing(*writer);
        QuantitySample record;
        record.sourceName = "Band";
        record.deviceModel = "Watch";
        record.value = 10;
        for (int day = 0; day < days; ++day) {
            for (int at = 0; at < minutes; ++at) {
                // The minutes start on a quarter-hour boundary, so minutes 0 to 14 fall in the
                // first quarter and 15 to 29 in the second.
                record.startMs = firstDay + day * 24 * 60 * minute + at * minute;
                record.endMs = record.startMs + minute;
                storing.addToQuarters(record);
            }
        }
        storing.finish();
        writer->commit();
        // In order: samples added, samples offered that were already stored, and stored samples
        // that were replaced.
        return std::tuple{writer->addedCount(), writer->offeredCount() - writer->addedCount(),
                          writer->replacedCount()};
    };
    // The earlier export ends at 10:20Z each day, inside the second quarter hour.
    EXPECT_EQ(write(60, 20), std::tuple(qint64(120), qint64(0), qint64(0)));
    // The newer one completes that quarter on the first 60 days and adds 30 more.
    EXPECT_EQ(write(90, 30), std::tuple(qint64(120), qint64(60), qint64(60)));
    // The same export once more offers 90 × 2 = 180 quarters, and every one is already stored.
    EXPECT_EQ(write(90, 30), std::tuple(qint64(0), qint64(180), qint64(0)));
    // 120 from the first write plus 120 from the second, less the 60 that were replaced.
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), 180);
    const auto days = runStatistics(store, steps(), std::nullopt, at("2024-01-01T00:00:00Z"), oneDay,
                                    at("2024-01-01T00:00:00Z"), at("2024-03-31T00:00:00Z"));
    ASSERT_FALSE(days.error);
    // January to March 2024 has 31 + 29 + 31 = 91 days, one more than the export covers.
    ASSERT_EQ(days.buckets.size(), 91u);
    for (std::size_t day = 0; day < 90; ++day)
        EXPECT_EQ(days.buckets[day].sum, 300) << "day " << day;
    // A day without samples has no sum at all, rather than a sum of 0.
    EXPECT_FALSE(days.buckets[90].sum);
}

TEST_F(SourceImport, PerMinuteSamplesOfAnEarlierImportAreReplacedNotCountedTwice) {
    // What an earlier version stored for the first band: a sample a minute.
    {
        // add() is called on the writer itself, without StoringThread, so the minutes are stored
        // as they are and not gathered into quarters.
        const auto writer = store.beginWrite();
        for (const auto& [startSeconds, count] : {std::pair{1711839510, 40},
                                                  {1711839570, 60},
                                                  {1711839630, 20},
                                                  {1711846770, 80},
                                                  {1711846830, 70},
                                                  {1711920600, 50},
                                                  {1711924200, 90}}) {
            QuantitySample sample;
            // The seconds are ints, so the factor has to be 64 bits wide or the product would
            // overflow.
            sample.startMs = startSeconds * qint64(1000);
            sample.endMs = sample.startMs + 60'000;
            sample.value = count;
            // Has to equal the name the import gives this band; under another name these rows
            // would belong to a different source than the imported ones.
            sample.sourceName = "Mi Band 5 (C8:0F:10:00:00:01)";
            sample.deviceModel = "Watch";
            writer->add(sample);
        }
        writer->commit();
    }
    const QString database = path("Gadgetbridge");
    writeWearableDatabase(database);
    const ImportResult result = importHealthFile(store, database);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The minutes alone in their quarter hours (21:30Z, 22:30Z) are already the quarter's sample.
    EXPECT_EQ(result.replaced, 5);
    EXPECT_EQ(berlinDays(), (std::vector<double>{70, 283, 190}));
    const ImportResult again = importHealthFile(store, database);
    ASSERT_TRUE(again.ok()) << again.error.toStdString();
    EXPECT_EQ(again.added, 0);
    // Once the quarters are in place, a repeated import finds nothing left to replace.
    EXPECT_EQ(again.replaced, 0);
}

TEST_F(SourceImport, BothFormatsInOneFolderImportTogether) {
    QDir().mkpath(path("phone"));
    writeWearableDatabase(path("phone/Gadgetbridge"));
    writeHealthStoreDatabase(path("phone/health_connect_export.db"));
    const ImportResult result = importHealthFile(store, path("phone"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // One call reads both databases, and its result sums what each gives alone.
    EXPECT_EQ(result.added, 12 + 6);
}

// Damage to each format: one error naming the file, and the store as it was.
struct Damage {
    const char* name;
    // Writes its file into the fixture's folder under a name other than before.db, which the test
    // imports first.
    std::function<QString(SourceImport& test)> write; // the input to import
    // Matched as plain text with contains(), so dots and quotes stand for themselves.
    const char* expected;                             // part of the error
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedSource : public SourceImport, public ::testing::WithParamInterface<Damage> {};

// Cuts the file in place and returns its path. ReadWrite keeps the content, where WriteOnly alone
// would empty the file on opening. `keep` must be below the current size, as resize() would
// otherwise lengthen the file.
QString truncated(const QString& file, qint64 keep) {
    QFile output(file);
    output.open(QIODevice::ReadWrite);
    output.resize(keep);
    return file;
}

// The store is filled first, so that "unchanged" means more than "still empty".
TEST_P(DamagedSource, IsOneErrorAndChangesNothing) {
    writeWearableDatabase(path("before.db"));
    ASSERT_TRUE(importHealthFile(store, path("before.db")).ok());
    const qint64 before = storedSampleCount(fixture.databasePath());

    const QString input = GetParam().write(*this);
    const ImportResult result = importHealthFile(store, input);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(GetParam().expected)) << result.error.toStdString();
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), before);
    // The row count alone would miss a sample replaced by another; the sums would show it.
    EXPECT_EQ(berlinDays(), (std::vector<double>{70, 283, 190}));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DamagedSource,
    ::testing::Values(
        Damage{"WearableTimestampOutOfRange",
               [](SourceImport& test) {
                   const QString file = test.path("Gadgetbridge");
                   writeWearableDatabase(file);
                   // The other rows are sound, so this shows that one bad row refuses the whole
                   // import. Read as seconds, the value lies in the year 5138. The temporary
                   // connection closes at the end of the statement, before the file is imported.
                   sqlite::Connection(file).exec(
                       "INSERT INTO MI_BAND_ACTIVITY_SAMPLE VALUES (99999999999, 1, 1, 0, 10, 1, 0)");
                   return file;
               },
               "Gadgetbridge, table MI_BAND_ACTIVITY_SAMPLE, row with TIMESTAMP 99999999999"},
        Damage{"WearableTableWithoutSteps",
               [](SourceImport& test) {
                   const QString file = test.path("Gadgetbridge");
                   writeWearableDatabase(file);
                   // The ending of the name makes the importer treat this as a table of activity
                   // samples, though it has only a TIMESTAMP column.
                   sqlite::Connection(file).exec("CREATE TABLE PEBBLE_ACTIVITY_SAMPLE (TIMESTAMP INTEGER)");
                   return file;
               },
               "table PEBBLE_ACTIVITY_SAMPLE: the column DEVICE_ID is missing"},
        Damage{"WearableTruncated",
               [](SourceImport& test) {
                   const QString file = test.path("Gadgetbridge");
                   writeWearableDatabase(file);
                   // The SQLite header sits at the very start of the file, so what remains still
                   // looks like a database and the damage shows only on reading it.
                   return truncated(file, 4096 * 3);
               },
               "Gadgetbridge"},
        Damage{"HealthStoreRecordEndingBeforeItStarts",
               [](SourceImport& test) {
                   const QString file = test.path("export.db");
                   writeHealthStoreDatabase(file);
                   // One unit before the start is the smallest step that puts the end ahead of it.
                   sqlite::Connection(file).exec("UPDATE steps_record_table SET end_time = start_time - 1 "
                                                 "WHERE row_id = 5");
                   return file;
               },
               "export.db, steps_record_table, row 5: the record ends before it starts"},
        Damage{"HealthStoreNegativeCount",
               [](SourceImport& test) {
                   const QString file = test.path("export.db");
                   writeHealthStoreDatabase(file);
                   sqlite::Connection(file).exec("UPDATE steps_record_table SET count = -3 WHERE row_id = 3");
                   return file;
               },
               "steps_record_table, row 3: '-3' is not a number of at least 0"},
        Damage{"HealthStoreZipCutShort",
               [](SourceImport& test) {
                   const QString zip = test.path("Health Connect.zip");
                   writeHealthStoreExport(zip);
                   // A zip archive keeps its directory at the end, so cutting off the second half
                   // removes it.
                   return truncated(zip, QFile(zip).size() / 2);
               },
               "not a readable zip archive"},
        Damage{"HealthStoreDatabaseCutShort",
               [](SourceImport& test) {
                   const QString file = test.path("export.db");
                   writeHealthStoreDatabase(file);
                   return truncated(file, 4096 * 4);
               },
               "export.db"},
        Damage{"UnknownFile",
               [](SourceImport& test) {
                   const QString file = test.path("notes.txt");
                   QFile output(file);
                   output.open(QIODevice::WriteOnly);
                   output.write("steps were many\n");
                   return file;
               },
               "notes.txt: not an export this app reads"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SourceImport, ATableNameCannotChangeTheQuery) {
    const QString file = path("Gadgetbridge");
    writeWearableDatabase(file);
    // In SQL a doubled quote inside a quoted name stands for one quote. Put into a query without
    // that doubling, this name would close the quotes early, add WHERE 0 and turn the rest into a
    // comment, so no row would be read.
    sqlite::Connection(file).exec(
        R"(CREATE TABLE "X"" WHERE 0; --ACTIVITY_SAMPLE" (TIMESTAMP INTEGER, DEVICE_ID INTEGER,
        STEPS INTEGER); INSERT INTO "X"" WHERE 0; --ACTIVITY_SAMPLE" VALUES (1711962000, 9, 7))");
    const ImportResult result = importHealthFile(store, file);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The table's single row must arrive: 12 + 1 samples, and its 7 steps at 09:00Z on the 1st of
    // April raise that day from 190 to 197.
    EXPECT_EQ(result.added, 13);
    EXPECT_EQ(berlinDays(), (std::vector<double>{70, 283, 197}));
}

} // namespace
