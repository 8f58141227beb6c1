// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Importing what wearables and phone services export: per-day totals the files imply, sources,
// idempotence, and one clear error with an unchanged store for damaged files. The fixtures are
// written by scripts/make-import-fixtures.
#include "HealthStoreTestSupport.h"
#include "platform/calendar/Calendar.h"
#include "platform/healthstore/import/HealthImport.h"
#include "support/ZipArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace dv;
using namespace dv::test;

namespace {

QString formatPath(const QString& name) {
    return testDataPath("formats/") + name;
}

// A file that cannot be opened gives the same empty array as an empty file, so a test that builds
// on the bytes has to check them itself.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders too, so scratch paths need no preparation. A short write counts as a
// failure.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file of a fixture's folder changed on its way into a copy: new bytes, or none to leave it out.
struct Change {
    // Compared with the last segment of the path, so it matches a file of this name in whatever
    // subfolder it lies.
    QString fileName;
    // Gets the bytes as earlier changes left them; nullopt drops the file from the copy.
    std::function<std::optional<QByteArray>(const QByteArray&)> edit;
};
// For taking a finer form of the data away, so that the import has to fall back on a coarser one.
Change leaving(const QString& fileName) {
    return {fileName, [](const QByteArray&) { return std::nullopt; }};
}
// Replaces all occurrences, and changes nothing if `from` does not occur. The lambda holds its own
// copies because the arguments are often temporaries made from literals, gone by the time copyOf
// runs the edit.
Change replacing(const QString& fileName, const QByteArray& from, const QByteArray& to) {
    return {fileName, [from, to](const QByteArray& bytes) { return QByteArray(bytes).replace(from, to); }};
}

// A copy of the fixture's folder at `copy` with the changes made; returns `copy`.
QString copyOf(const QString& fixture, const QString& copy, const std::vector<Change>& changes = {}) {
    // Paths are taken relative to this root, so the copy keeps the fixture's subfolders.
    const QDir root(formatPath(fixture));
    QDirIterator entries(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = root.relativeFilePath(entries.next());
        std::optional<QByteArray> bytes = contentsOf(root.filePath(path));
        for (const Change& change : changes) {
            // Changes apply in the order given, each to the result of the one before. Once a
            // change has dropped the file, the test of `bytes` skips the rest, so a dropped file
            // cannot come back.
            if (bytes && path.section('/', -1) == change.fileName)
                bytes = change.edit(*bytes);
        }
        if (bytes)
            writeFile(copy + '/' + path, *bytes);
    }
    return copy;
}

// The fixture's folder packed into a zip at `zip`.
QString zipOf(const QString& fixture, const QString& zip) {
    const QDir root(formatPath(fixture));
    // Owns the characters of the entry names, since an entry holds only a pointer; it has to live
    // until writeZip has returned.
    std::vector<std::string> names;
    std::vector<std::pair<const char*, QByteArray>> entries;
    QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        names.push_back(root.relativeFilePath(path).toStdString());
        entries.emplace_back(nullptr, contentsOf(path));
    }
    // The pointers are filled in only now that `names` has stopped growing. A push_back can move
    // the strings, and a short string keeps its characters inside itself, so a pointer taken in
    // the loop above could dangle.
    for (std::size_t i = 0; i < names.size(); ++i)
        entries[i].first = names[i].c_str();
    QDir().mkpath(QFileInfo(zip).path());
    // An empty path stands for an archive that could not be written.
    return writeZip(zip, entries) ? zip : QString();
}

// The type's totals of `days` days in the user's zone, from the day of `firstDay`.
std::vector<double> dailyTotals(SqliteHealthStore& store, const char* firstDay, int days,
                                QuantityType type = steps()) {
    // The days are those of the current zone, so a test has to set its zone before it calls this.
    const Calendar calendar = Calendar::current();
    const QDateTime from = calendar.startOfDay(at(firstDay));
    // The start of the last day, not its end: 3 days from 25 March give 27 March, and 1 day gives
    // `from` itself. Adding calendar days instead of 24 hours keeps this at midnight when a clock
    // change makes a day 23 or 25 hours long.
    const QDateTime last = calendar.adding(CalendarUnit::Day, days - 1, from);
    const auto result = runStatistics(store, type, std::nullopt, from, oneDay, from, last);
    std::vector<double> totals;
    // A day without samples has no sum and counts as 0, so the result lines up with the days asked
    // for.
    for (const Bucket& bucket : result.buckets)
        totals.push_back(bucket.sum.value_or(0));
    return totals;
}

// A damaged copy of a fixture's folder: what is damaged, the changes that do it, and what the
// import's error says.
struct Damage {
    const char* what;
    std::vector<Change> changes;
    const char* error;
};

class FormatImport : public StoreTest {
protected:
    QString scratch(const QString& name) const { return fixture.directory() + "/input/" + name; }
    qint64 storedCount() const { return storedSampleCount(fixture.databasePath()); }

    // The import of `input` fails with an error holding `error` and stores nothing.
    void expectRefused(const char* what, const QString& input, const char* error) {
        const ImportResult result = importHealthFile(store, input);
        EXPECT_FALSE(result.ok()) << what;
        EXPECT_TRUE(result.error.contains(error)) << what << ": " << result.error.toStdString();
        EXPECT_EQ(storedCount(), 0) << what;
    }
    // Each damaged copy of the fixture's folder is refused so.
    void expectEachRefused(const QString& fixtureFolder, const std::vector<Damage>& damages) {
        int copies = 0;
        for (const Damage& damage : damages)
            expectRefused(damage.what,
                          copyOf(fixtureFolder, scratch(QString::number(++copies)), damage.changes),
                          damage.error);
    }
};

using FitImport = FormatImport;

TEST_F(FitImport, AWatchDayAcrossTheClockChangeGivesTheDaysItsTotalsImply) {
    // In Berlin the clocks go from 2:00 to 3:00 on 26 March 2023, so the middle one of the three
    // days checked below has 23 hours.
    Calendar::setCurrentZone("Europe/Berlin");
    const ImportResult result = importHealthFile(store, formatPath("fit/forerunner-dst-day.fit"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // Walking and running count from local midnight; the generic activity's cycles are no steps;
    // the 16-bit and compressed timestamps land where they belong; after midnight the count restarts.
    EXPECT_EQ(dailyTotals(store, "2023-03-25T12:00:00Z", 3), (std::vector<double>{0, 5050, 80}));
    // The window opens at local midnight, still at +01:00, and spans one calendar day; the three
    // parts add up to 370 m.
    EXPECT_NEAR(*sumBetween(store, distance(), "2023-03-26T00:00:00+01:00", oneDay), 70 + 90 + 210, 1e-9);

    // Name and tier are checked because both matter later: the name tells one watch from another,
    // and the tier takes part in ranking overlapping sources.
    const auto sources = store.sources(steps());
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].name, "Garmin Forerunner (3900000001)");
    EXPECT_EQ(sources[0].tier, SourceTier::watch);
}

TEST_F(FitImport, ASecondWatchCountsFromItsFirstTotalAndAcrossARestartAndOverlapsOnce) {
    Calendar::setCurrentZone("Europe/Berlin");
    const ImportResult alone = importHealthFile(store, formatPath("fit/second-watch.fit"));
    ASSERT_TRUE(alone.ok()) << alone.error.toStdString();
    // Its file starts mid-morning: the first total is only where counting starts.
    EXPECT_EQ(alone.added, 2);
    EXPECT_EQ(dailyTotals(store, "2023-03-26T12:00:00Z", 1), std::vector<double>{500});
    EXPECT_EQ(store.sources(steps())[0].name, "Garmin 2700 (3900000002)");

    // The folder of both: the first watch's samples cover the same hours and it ranks first
    // (earlier), so the day is its total alone.
    const ImportResult both = importHealthFile(store, formatPath("fit"));
    ASSERT_TRUE(both.ok()) << both.error.toStdString();
    // The two samples of the first import are found again within the folder, so they are not
    // stored twice.
    EXPECT_EQ(both.alreadyStored, 2);
    // Adding the watches up would give 5550. The second one's 500 steps fall in hours the first
    // already covers.
    EXPECT_EQ(dailyTotals(store, "2023-03-26T12:00:00Z", 1), std::vector<double>{5050});
    // The lower-ranked samples stay in the store with their source; the overlap is settled when
    // totals are read, not by dropping data on import.
    EXPECT_EQ(store.sources(steps()).size(), 2u);
}

TEST_F(FitImport, ImportingAgainAddsNothingAndChainedFilesReadAsOne) {
    const QByteArray first = contentsOf(formatPath("fit/forerunner-dst-day.fit"));
    const QByteArray second = contentsOf(formatPath("fit/second-watch.fit"));
    const ImportResult once = importHealthFile(store, formatPath("fit/forerunner-dst-day.fit"));
    ASSERT_TRUE(once.ok()) << once.error.toStdString();
    // One file made of two complete ones, end to end. A reader that stopped after the first part
    // would report nothing added below.
    ASSERT_TRUE(writeFile(scratch("chained.fit"), first + second));
    const ImportResult chained = importHealthFile(store, scratch("chained.fit"));
    ASSERT_TRUE(chained.ok()) << chained.error.toStdString();
    // The 2 new samples are the second watch's; all those of the first part are already stored.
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
        {"truncated", good.left(good.size() - 40), "watch.fit, byte 186: the file is truncated"},
        {"no CRC", good.left(good.size() - 1), "watch.fit, byte 225: the file is truncated"},
        {"a changed byte", changed(60, char(good[60] ^ 0x10)),
         "watch.fit, byte 224: the file does not match its CRC"},
        {"a changed header", changed(4, 0x7F), "watch.fit, byte 0: the header does not match its CRC"},
        {"no signature", changed(9, 'X'), "watch.fit: not an export this app reads"},
        {"undefined local type", undefined,
         "watch.fit, byte 14: a data message of local type 5 has no definition"},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(writeFile(scratch("watch.fit"), test.bytes));
        expectRefused(test.what, scratch("watch.fit"), test.error);
    }
    // Within a folder, a damaged file fails the whole import.
    copyOf("fit", scratch("watch"),
           {{"second-watch.fit", [&](const QByteArray& bytes) { return bytes.left(60); }}});
    const ImportResult folder = importHealthFile(store, scratch("watch"));
    EXPECT_TRUE(folder.error.contains("second-watch.fit, byte 60: the file is truncated"))
        << folder.error.toStdString();
    EXPECT_EQ(storedCount(), 0);
}

using TakeoutImport = FormatImport;

// These names have to equal the fixture's file names exactly: leaving() a name that does not occur
// removes nothing, and the finer form would still be imported.
const QString estimate = "derived_com.google.step_count.delta_com.google.android.gms_estimated_steps.json";
const QString mergedSteps =
    "derived_com.google.step_count.delta_com.google.android.gms_merge_step_deltas.json";
const QString mergedDistance =
    "derived_com.google.distance.delta_com.google.android.gms_merge_distance_delta.json";

// The cases take the finer forms away step by step: first the data points, then the daily files of
// quarter hours, until the summary is left. The first day's steps, 330 or 420, tell whether data
// points were read; adding forms together would give more than either.
TEST_F(TakeoutImport, OnlyTheFinestFormPresentCountsInAFolderOrAZip) {
    Calendar::setCurrentZone("Europe/Berlin");
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::vector<double> steps; // 2023-03-25 and the clock change's day, in Berlin
        // The same two days as the steps; in the data points the second day has no distance.
        std::vector<double> metres;
    } cases[] = {
        // The app's estimate, not the other merged stream nor a phone's raw one, nor the CSVs; the
        // point across midnight splits between the days.
        {"data points", {}, {330, 1107}, {201.5, 0}},
        // The day's last quarter ends at midnight; the one across the clock change lasts 15 minutes.
        {"quarter hours",
         {leaving(estimate), leaving(mergedSteps), leaving(mergedDistance)},
         {420, 1050},
         {294, 735}},
        {"the summary alone",
         {leaving(estimate), leaving(mergedSteps), leaving(mergedDistance), leaving("2023-03-25.csv"),
          leaving("2023-03-26.csv")},
         {420, 1050},
         {294, 735}},
    };
    int copies = 0;
    for (const Case& test : cases) {
        // A store of its own for each case, as samples of an earlier case would otherwise count in
        // the later totals.
        StoreFixture fresh;
        // A new folder for each case: copyOf removes nothing, so in a reused folder the files left
        // out would still lie there from the case before.
        const ImportResult result = importHealthFile(
            fresh.store(), copyOf("takeout", scratch(QString::number(++copies)), test.changes));
        ASSERT_TRUE(result.ok()) << test.what << ": " << result.error.toStdString();
        EXPECT_EQ(dailyTotals(fresh.store(), "2023-03-25T12:00:00Z", 2), test.steps) << test.what;
        const auto metres = dailyTotals(fresh.store(), "2023-03-25T12:00:00Z", 2, distance());
        // Distances are sums of fractions, so they are compared within a tolerance, unlike the
        // whole steps.
        EXPECT_NEAR(metres[0], test.metres[0], 1e-9) << test.what;
        EXPECT_NEAR(metres[1], test.metres[1], 1e-9) << test.what;
        const auto sources = fresh.store().sources(steps());
        ASSERT_EQ(sources.size(), 1u) << test.what;
        EXPECT_EQ(sources[0].name, "Google Fit");
        EXPECT_EQ(sources[0].tier, SourceTier::phone);
    }
    // The loop used its own stores, so this one is still empty and the archive's samples are all
    // new.
    const ImportResult first = importHealthFile(store, zipOf("takeout", scratch("takeout.zip")));
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    EXPECT_EQ(dailyTotals(store, "2023-03-25T12:00:00Z", 2), (std::vector<double>{330, 1107}));
    // The same export once more, now as a folder: a sample has to be recognised whether it came
    // out of an archive or not.
    const ImportResult again = importHealthFile(store, formatPath("takeout"));
    ASSERT_TRUE(again.ok()) << again.error.toStdString();
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyStored, first.added);
}

TEST_F(TakeoutImport, DamagedFilesAreOneErrorNamingTheFileAndPlace) {
    const QByteArray estimateBytes = contentsOf(formatPath("takeout/Takeout/Fit/Alle Daten/" + estimate));
    const QByteArray deep = "{\"Data Source\": \"derived:com.google.step_count.delta:com.google.android.gms:"
                            "estimated_steps\", \"Data Points\": " +
                            QByteArray(100, '[') + QByteArray(100, ']') + "}";
    const QByteArray hugeString =
        "{\"Data Source\": \"derived:com.google.step_count.delta:com.google.android.gms:"
        "estimated_steps\", \"x\": \"" +
        QByteArray(100000, 'a') + "\"}";
    const auto with = [&](const QByteArray& bytes) {
        return Change{estimate, [bytes](const QByteArray&) { return bytes; }};
    };
    expectEachRefused(
        "takeout",
        {
            {"truncated JSON",
             {with(estimateBytes.left(estimateBytes.size() / 2))},
             "estimated_steps.json, byte 866: the file is truncated or not JSON"},
            {"a negative count",
             {replacing(estimate, "\"intVal\": 44", "\"intVal\": -44")},
             "estimated_steps.json, data point 3: '-44' is not a number of at least 0"},
            {"a point ending before it starts",
             {replacing(estimate, "\"endTimeNanos\": 1679792400", "\"endTimeNanos\": 1579792400")},
             "estimated_steps.json, data point 3: the data point ends before it starts"},
            {"nesting", {with(deep)}, "estimated_steps.json, byte 140: values nest deeper than 32 levels"},
            {"a huge value", {with(hugeString)}, "a value is longer than 64 KB"},
            // Without the data points, a quarter hour's damaged time names its line.
            {"a quarter hour's time",
             {leaving(estimate), leaving(mergedSteps),
              replacing("2023-03-26.csv", "10:00:00.000+02:00,10:15", "10:00:00.000+2:00,10:15")},
             "2023-03-26.csv, line 38: '10:00:00.000+2:00' or '10:15:00.000+02:00' is not a time with its "
             "offset"},
        });
}

using SamsungImport = FormatImport;

TEST_F(SamsungImport, IntervalsCountAndDailyTotalsOnlyWhereADeviceHasNone) {
    Calendar::setCurrentZone("Europe/Berlin");
    // The fixture has a watch and a phone with overlapping records, so the totals below depend on
    // which record wins and not only on reading the values.
    const ImportResult result = importHealthFile(store, formatPath("samsung"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // 24th: the phone's daily total (the all-devices row beside it is not counted again); 25th:
    // the phone's interval, not its daily row; 26th: the watch outranks the phone on the walk
    // both counted, and its interval across midnight splits between the 26th and the 27th.
    EXPECT_EQ(dailyTotals(store, "2023-03-24T12:00:00Z", 4), (std::vector<double>{4000, 300, 570, 50}));
    // The watch comes first in the list, in line with its rank over the phone.
    const auto sources = store.sources(steps());
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].name, "Samsung Health (Galaxy Watch5)");
    EXPECT_EQ(sources[0].tier, SourceTier::watch);
    EXPECT_EQ(sources[1].name, "Samsung Health (Galaxy S23)");
    EXPECT_EQ(sources[1].tier, SourceTier::phone);

    // The archive of the same fixture gives the same samples, so nothing is added.
    const ImportResult again = importHealthFile(store, zipOf("samsung", scratch("samsung.zip")));
    ASSERT_TRUE(again.ok()) << again.error.toStdString();
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyStored, result.added);
}

TEST_F(SamsungImport, DamagedFilesAreOneErrorNamingTheFileAndPlace) {
    const QString steps = "com.samsung.shealth.tracker.pedometer_step_count.20230401120000.csv";
    const QString trend = "com.samsung.shealth.step_daily_trend.20230401120000.csv";
    expectEachRefused(
        "samsung",
        {
            {"a bad time",
             {replacing(steps, "2023-03-26 21:55:00.000", "2023-03-26 25:55:00.000")},
             "pedometer_step_count.20230401120000.csv, line 6, column "
             "com.samsung.health.step_count.start_time: "
             "'2023-03-26 25:55:00.000' is not a date and time"},
            {"a negative count",
             {replacing(steps, ",520,", ",-520,")},
             "line 5, column com.samsung.health.step_count.count: '-520' is not a number of at least 0"},
            {"no header",
             {replacing(trend, "binning_data", "\n")},
             "step_daily_trend.20230401120000.csv, line 2: the column 'count' is missing"},
            {"a day that is no midnight",
             {replacing(trend, ",1679616000000,", ",1679616000001,")},
             "step_daily_trend.20230401120000.csv, line 4, column day_time: '1679616000001' is not the start "
             "of "
             "a day"},
        });
}

using FitbitImport = FormatImport;

TEST_F(FitbitImport, MinutesAreReadInTheProfilesZone) {
    // Deliberately not the zone of the fixture's profile, so that reading the minutes in the
    // user's zone would move them to other days.
    Calendar::setCurrentZone("Europe/Berlin");
    const ImportResult result = importHealthFile(store, formatPath("fitbit"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // Read as New York's wall clock: 00:30 on the 5th is the 5th there (in Berlin's zone it would
    // be the 4th's evening in New York); the CSV's times are UTC.
    Calendar::setCurrentZone("America/New_York");
    // The days are 4 to 6 November. New York's clocks go back on the 5th, which makes that day 25
    // hours long.
    EXPECT_EQ(dailyTotals(store, "2023-11-04T12:00:00-04:00", 3), (std::vector<double>{130, 240, 120}));
    const auto sources = store.sources(steps());
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].name, "Fitbit");
    EXPECT_EQ(sources[0].tier, SourceTier::watch);

    // Without the profile the user's zone is taken.
    StoreFixture fresh;
    // The current zone is New York by now, the same as the profile's, so the fallback has to give
    // the same totals as the import with the profile.
    ASSERT_TRUE(
        importHealthFile(fresh.store(), copyOf("fitbit", scratch("fitbit"), {leaving("Profile.csv")})).ok());
    EXPECT_EQ(dailyTotals(fresh.store(), "2023-11-04T12:00:00-04:00", 3),
              (std::vector<double>{130, 240, 120}));

    // The first import ran with Berlin as the current zone and this one runs with New York.
    // Nothing is added because the profile decides the instants in both.
    const ImportResult again = importHealthFile(store, zipOf("fitbit", scratch("fitbit.zip")));
    ASSERT_TRUE(again.ok()) << again.error.toStdString();
    EXPECT_EQ(again.added, 0);
}

TEST_F(FitbitImport, DamagedFilesAreOneErrorNamingTheFileAndPlace) {
    const QString minutes = "steps-2023-11-04.json";
    expectEachRefused(
        "fitbit",
        {
            {"a bad time",
             {replacing(minutes, "11/05/23 12:00:00", "11/05/23 12:0O:00")},
             "steps-2023-11-04.json, entry 5: '11/05/23 12:0O:00' is not a date and time"},
            {"a bad count", {replacing(minutes, "\"200\"", "\"2x0\"")}, "entry 5: '2x0' is not a number"},
            {"truncated",
             {{minutes, [](const QByteArray& bytes) { return bytes.chopped(20); }}},
             "steps-2023-11-04.json, byte "},
            {"a bad CSV time",
             {replacing("steps_2023-11-06.csv", "2023-11-06T15:00:00Z", "yesterday")},
             "steps_2023-11-06.csv, line 2: 'yesterday' is not an ISO 8601 date and time"},
        });
}

TEST(FormatRecognition, EachExportIsTakenByItsFormatWhateverItsFolderIsCalled) {
    StoreFixture fixture;
    // A profile alone is no steps export: nothing in the folder is claimed.
    const QString profileOnly = fixture.directory() + "/profile";
    // With both step files left out, the remaining profile must not be enough for the folder to
    // pass as an export.
    copyOf("fitbit", profileOnly, {leaving("steps-2023-11-04.json"), leaving("steps_2023-11-06.csv")});
    const ImportResult result = importHealthFile(fixture.store(), profileOnly);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), 0);
}

TEST(FormatRecognition, AFolderNamedRelativeToTheWorkingFolderImportsItsFiles) {
    StoreFixture fixture;
    copyOf("fit", fixture.directory() + "/watch");
    // The working folder belongs to the whole process, so it is kept here to be put back.
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(fixture.directory()));
    const ImportResult result = importHealthFile(fixture.store(), QStringLiteral("watch"));
    // Restored before the assertion below, which leaves the test on failure and would otherwise
    // let later tests run in this fixture's folder.
    QDir::setCurrent(working);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_GT(result.added, 0);
}

TEST_F(FormatImport, ProgressCoversEveryFileOfAnExportAndACancelStoresNothing) {
    std::vector<std::pair<qint64, qint64>> reports;
    const ImportResult result =
        importHealthFile(store, formatPath("samsung"), [&](const ImportProgressReport& report) {
            reports.emplace_back(report.bytesRead, report.bytesTotal);
            // True lets the import go on; false cancels it, as in the second half of the test.
            return true;
        });
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    ASSERT_FALSE(reports.empty());
    // Bytes read may stand still between two reports but never fall back, not even when the next
    // file begins.
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_LE(reports[i - 1].first, reports[i].first);
    // The last report has to reach the total, so a progress bar ends full.
    EXPECT_EQ(reports.back().first, reports.back().second);

    StoreFixture fresh;
    // The first two reports return true and the third returns false, so the import is stopped with
    // part of the data already read.
    int calls = 0;
    const ImportResult cancelled =
        importHealthFile(fresh.store(), formatPath("samsung"), [&](const ImportProgressReport&) {
            return ++calls < 3; // cancelled inside the second file
        });
    EXPECT_FALSE(cancelled.ok());
    // What was read before the cancel must not be kept: an import is stored as a whole or not at
    // all.
    EXPECT_EQ(storedSampleCount(fresh.databasePath()), 0);
}

} // namespace
