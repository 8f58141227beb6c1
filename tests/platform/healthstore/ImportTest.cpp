// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Importing health-app exports and CSV files: merged totals, idempotence, and all-or-nothing.
#include "HealthStoreTestSupport.h"

#include "platform/calendar/Calendar.h"
#include "platform/healthstore/import/HealthImport.h"
#include "support/ZipArchive.h"
#include "support/TestProfile.h"
#include "support/ThreadSanitizer.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>


using namespace dv;
using namespace dv::test;

namespace {

using Import = StoreTest;

// Imports files into a fresh store through importHealthFile and checks three views of the outcome:
// the returned counts or error, the statistics read through the store, and the raw row count in
// the database. Good inputs come from the test data folders or are written into the fixture's
// temporary folder as zip or CSV. Three parameterized suites run tables of damaged archives,
// broken XML and bad CSV, and expect one error with the stored rows unchanged. Files written by a
// test must be closed or flushed before the import opens them.
TEST_F(Import, TheSinglePhoneMonthGivesItsTotalsAndItsFutureDatedRecord) {
    const ImportResult result = importHealthFile(store, fixturePath("single-phone-month.xml"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.added, 1588 + 1587);
    EXPECT_EQ(result.alreadyStored, 0);
    EXPECT_EQ(result.otherRecords, 177);

    // The range covers 129 calendar months, May 2019 to January 2030, so that the record dated
    // 2030 falls into the last bucket.
    const auto months = runStatistics(store, steps(), std::nullopt, at("2019-05-01T00:00:00Z"), oneMonth,
                                      at("2019-05-01T00:00:00Z"), at("2030-01-31T00:00:00Z"));
    ASSERT_FALSE(months.error);
    double total = 0;
    // Months without samples have no sum and count as 0 here.
    for (const Bucket& bucket : months.buckets)
        total += bucket.sum.value_or(0);
    EXPECT_DOUBLE_EQ(total, 359942);
    EXPECT_DOUBLE_EQ(*months.buckets.back().sum, 10);  // January 2030

    const auto distances = runStatistics(store, distance(), std::nullopt, at("2019-05-01T00:00:00Z"), oneMonth,
                                         at("2019-05-01T00:00:00Z"), at("2030-01-31T00:00:00Z"));
    double metres = 0;
    for (const Bucket& bucket : distances.buckets)
        metres += bucket.sum.value_or(0);
    // The expected figure is in miles and the store answers in metres: 130.983618794 mi is about
    // 210,797.7 m. The tolerance leaves room for rounding over many converted samples.
    EXPECT_NEAR(metres, 130.983618794 * 1609.344, 1e-3);
}

TEST_F(Import, ThePhoneAndWatchExcerptSkipsNestedAndOtherRecords) {
    const ImportResult result = importHealthFile(store, fixturePath("phone-and-watch-excerpt.xml"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.added, 5);
    EXPECT_EQ(result.otherRecords, 7);
    // An interval of 240 months anchored at 2010 makes one bucket of twenty years, up to 2030, so
    // its sum is the total of the whole excerpt.
    const auto total = [&](QuantityType type) {
        return runStatistics(store, type, std::nullopt, at("2010-01-01T00:00:00Z"), DateComponents{240, 0, 0},
                             at("2010-01-01T00:00:00Z"), at("2010-01-01T00:00:00Z"))
            .buckets.front()
            .sum;
    };
    EXPECT_DOUBLE_EQ(*total(steps()), 39);
    // Two distances in miles, 7.06968597 mi together, or about 11,377.56 m.
    EXPECT_NEAR(*total(distance()), (7.066 + 0.00368597) * 1609.344, 1e-6);
    EXPECT_NEAR(*total(energy()), 0.177, 1e-9);
    // The watch whose name holds a no-break space is one source, found with a plain space too.
    const auto sources = store.sources(energy());
    ASSERT_EQ(sources.size(), 1u);
    // The name keeps its no-break space as imported; only the lookup by name below treats the two
    // kinds of space alike.
    EXPECT_EQ(sources[0].name, QString::fromUtf8("Dane's Apple\u00a0Watch"));
    store.setSourcePriority(energy(), {"Dane's Apple Watch"});
    EXPECT_TRUE(store.sources(energy())[0].pinned);
}

TEST_F(Import, AHandMadeExportMergesWatchAndPhoneInTheUsersDays) {
    // Set before the import and the queries, because day buckets follow the user's zone.
    // TearDown() puts UTC back.
    Calendar::setCurrentZone("America/Los_Angeles");
    const ImportResult result = importHealthFile(store, testDataPath("watch-and-phone.xml"));
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.added, 15);
    EXPECT_EQ(result.otherRecords, 2);

    // Clocks go back on 5 November 2023, so that day lasts 25 hours. The end, 23:00-08:00, is
    // exactly 48 hours after the start: buckets of a fixed 24 hours would give a third one there,
    // while calendar days give two.
    const auto days = runStatistics(store, steps(), std::nullopt, at("2023-11-04T00:00:00-07:00"), oneDay,
                                    at("2023-11-04T00:00:00-07:00"), at("2023-11-05T23:00:00-08:00"));
    ASSERT_EQ(days.buckets.size(), 2u);
    EXPECT_EQ(days.buckets[1].start, at("2023-11-05T00:00:00-07:00"));
    EXPECT_DOUBLE_EQ(*days.buckets[0].sum, 910);
    EXPECT_DOUBLE_EQ(*days.buckets[1].sum, 7260);
    // Start and end are both noon on the 5th, so the only bucket is that day's. Its 4760 against
    // 7260 above means that user-entered samples contribute 2500 steps.
    const auto withoutUserEntered =
        runStatistics(store, steps(), excludingUserEntered(), at("2023-11-04T00:00:00-07:00"), oneDay,
                      at("2023-11-05T12:00:00-08:00"), at("2023-11-05T12:00:00-08:00"));
    EXPECT_DOUBLE_EQ(*withoutUserEntered.buckets[0].sum, 4760);
    EXPECT_NEAR(*sumBetween(store, distance(), "2023-11-04T00:00:00-07:00", oneDay), 3664.144, 1e-9);
    EXPECT_NEAR(*sumBetween(store, energy(), "2023-11-04T00:00:00-07:00", oneDay), 40, 1e-9);

    // The order is part of the check: Health comes first, then the watch, then the phone.
    const auto sources = store.sources(steps());
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].name, "Health");
    EXPECT_EQ(sources[1].tier, SourceTier::watch);
    EXPECT_EQ(sources[2].tier, SourceTier::phone);
}

// Returns an empty path on failure, because GoogleTest's ASSERT macros need a function that
// returns void. The callers notice a failure when they assert that the import went well.
QString zipOf(const QString& xmlPath, const QString& zipPath, const char* entry) {
    QFile xml(xmlPath);
    if (!xml.open(QIODevice::ReadOnly) || !writeZip(zipPath, entry, xml.readAll()))
        return {};
    return zipPath;
}

TEST_F(Import, ImportingTheSameDataTwiceAddsNothing) {
    const QString zip = zipOf(testDataPath("watch-and-phone.xml"), fixture.directory() + "/export.zip",
                              "apple_health_export/export.xml");
    const QString csv = fixture.directory() + "/samples.csv";
    {
        // The enclosing block destroys the file object, which flushes and closes it before the
        // import reads the path.
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The second row leaves its unit empty and still has to be the one that is added.
        file.write("type,start,end,value,unit,source\n"
                   "steps,2023-11-04T10:00:00-07:00,2023-11-04T10:10:00-07:00,600,count,\"Ann’s Apple Watch\"\n"
                   "steps,2023-11-06T10:00:00-08:00,2023-11-06T10:10:00-08:00,42,,Pedometer\n");
    }
    const ImportResult first = importHealthFile(store, zip);
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    EXPECT_EQ(first.added, 15);
    const qint64 count = storedSampleCount(fixture.databasePath());
    // The same archive again, then the bare XML it was made from: a sample is recognised by what
    // it holds, not by the file that brought it. Both runs report 15 already stored.
    for (const QString& path : {zip, testDataPath("watch-and-phone.xml")}) {
        const ImportResult again = importHealthFile(store, path);
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(again.added, 0);
        EXPECT_EQ(again.alreadyStored, 15);
    }
    // The CSV repeats one of the export's samples and adds one.
    const ImportResult csvResult = importHealthFile(store, csv);
    ASSERT_TRUE(csvResult.ok()) << csvResult.error.toStdString();
    EXPECT_EQ(csvResult.added, 1);
    EXPECT_EQ(csvResult.alreadyStored, 1);
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), count + 1);
}

// The archive is well formed and its entry is XML, so the refusal rests on the entry's content.
// The notAnExport flag lets a caller tell this from other failures without reading the message.
TEST_F(Import, AnArchiveWithoutAnExportIsOneClearError) {
    const QString zip = fixture.directory() + "/other.zip";
    ASSERT_TRUE(writeZip(zip, "notes.xml", QByteArrayLiteral("<?xml version=\"1.0\"?><notes><note>walk</note></notes>")));
    const ImportResult result = importHealthFile(store, zip);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.notAnExport);
    EXPECT_TRUE(result.error.contains("other.zip: not an export this app reads")) << result.error.toStdString();
}

// Neither the archive, the folder nor the entry has the usual English name, and two of the names
// hold non-ASCII letters.
TEST_F(Import, AnExportIsFoundInAnArchiveByItsContentWhateverItsName) {
    const QString zip = zipOf(testDataPath("watch-and-phone.xml"), fixture.directory() + "/Exportación.zip",
                              "exportación_de_salud/exportar.xml");
    const ImportResult result = importHealthFile(store, zip);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.added, 15);
}

// Writers that cannot know an entry's size, and some from 2 GB on, leave the records' 32-bit
// sizes and offset full and give them in zip64 fields; the large ones are in limits_bench.
TEST_F(Import, AnEntryWhoseSizesAreInZip64FieldsImportsAndAMissingFieldIsDamage) {
    QFile xml(testDataPath("watch-and-phone.xml"));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QString zip = fixture.directory() + "/export.zip";
    Zip64Writer writer(zip, "apple_health_export/export.xml");
    writer.write(xml.readAll());
    ASSERT_TRUE(writer.finish());
    const ImportResult result = importHealthFile(store, zip);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.added, 15);

    // The central record's zip64 field renamed: its sizes are nowhere.
    QFile archive(zip);
    ASSERT_TRUE(archive.open(QIODevice::ReadWrite));
    QByteArray bytes = archive.readAll();
    // The central directory follows the entries' data in a zip file, so the search runs from the
    // end and finds the record of the single entry.
    const qsizetype central = bytes.lastIndexOf("PK\x01\x02");
    // The explicit length is needed because the pattern holds zero bytes; as a plain C string it
    // would end after its first byte. Searching from the central record on leaves a matching field
    // in the local header alone.
    const qsizetype field = bytes.indexOf(QByteArray("\x01\x00\x18\x00", 4), central);
    ASSERT_GT(field, central);
    // Only the field's identifier changes. Its length stays the same, so the offsets in the rest
    // of the archive still hold and the absent sizes are the single fault.
    bytes[field] = '\x09';
    // Reading left the position at the end. The edit kept the size, so writing from the start
    // replaces the whole content without a resize.
    ASSERT_TRUE(archive.seek(0));
    archive.write(bytes);
    archive.close();
    const ImportResult damaged = importHealthFile(store, zip);
    EXPECT_EQ(damaged.error, "export.zip (apple_health_export/export.xml): the archive is damaged");
}

// One way to spoil a good archive; damage edits the bytes in place and may shorten them.
struct DamagedArchive {
    const char* name;
    std::function<void(QByteArray& archive)> damage;
    const char* expected;  // part of the error
};

// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const DamagedArchive& archive, std::ostream* out) { *out << archive.name; }

// Combines the store fixture with a parameter, so that each case starts from its own fresh store.
class DamagedExportArchive : public StoreTest, public ::testing::WithParamInterface<DamagedArchive> {};

TEST_P(DamagedExportArchive, IsOneErrorAndChangesNothing) {
    // Fills the store first, so that the comparison at the end would also catch rows lost by a
    // failed import, not just rows added.
    ASSERT_TRUE(importHealthFile(store, fixturePath("phone-and-watch-excerpt.xml")).ok());
    const qint64 before = storedSampleCount(fixture.databasePath());
    // Stored, not deflated: an altered byte reaches the parser unless the checksum stops it.
    QFile xml(testDataPath("watch-and-phone.xml"));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QString path = fixture.directory() + "/export.zip";
    ASSERT_TRUE(writeZip(path, "apple_health_export/export.xml", xml.readAll(), Z_NO_COMPRESSION));
    QFile archive(path);
    ASSERT_TRUE(archive.open(QIODevice::ReadWrite));
    QByteArray bytes = archive.readAll();
    GetParam().damage(bytes);
    // Empties the file before the write. Otherwise the shortened bytes of CutShort would be
    // followed by the old second half.
    ASSERT_TRUE(archive.resize(0));
    archive.write(bytes);
    archive.close();

    const ImportResult result = importHealthFile(store, path);
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(GetParam().expected)) << result.error.toStdString();
    EXPECT_EQ(result.added, 0);
    // Read from the table itself, so the check does not depend on the counts that the import
    // reports.
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), before);
}

// The cases fail at different depths. AlteredValue leaves the archive readable and only its
// content wrong; CutShort loses the directory at the end, without which a zip cannot be opened;
// NotAnArchive keeps the size but no structure. The last argument names each test after its case,
// so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Archives, DamagedExportArchive,
    ::testing::Values(
        DamagedArchive{"AlteredValue",
                       [](QByteArray& bytes) {
                           // The 7 is the length of the searched text, so this is the first
                           // character inside the quotes.
                           const qsizetype at = bytes.indexOf("value=\"") + 7;
                           // Swaps one digit for another, 9 for 8 and anything else for 9. The XML
                           // stays well formed, which leaves the checksum to notice the change.
                           bytes[at] = bytes[at] == '9' ? '8' : '9';
                       },
                       "does not match its checksum"},
        DamagedArchive{"CutShort", [](QByteArray& bytes) { bytes.truncate(bytes.size() / 2); },
                       "not a readable zip archive"},
        DamagedArchive{"NotAnArchive", [](QByteArray& bytes) { bytes.fill('x'); }, "not a readable zip archive"}),
    [](const auto& test) { return std::string(test.param.name); });

// One bad ending for an otherwise valid export, with the text its error must contain.
struct BrokenInput {
    const char* name;
    const char* tail;      // appended after valid records
    const char* expected;  // part of the error
};

class MalformedExport : public StoreTest, public ::testing::WithParamInterface<BrokenInput> {};

// The bad part comes after valid records, so an import that stored rows while reading, without
// undoing them, would fail the checks at the end.
TEST_P(MalformedExport, IsOneErrorWithLineAndColumnAndChangesNothing) {
    ASSERT_TRUE(importHealthFile(store, fixturePath("phone-and-watch-excerpt.xml")).ok());
    const qint64 before = storedSampleCount(fixture.databasePath());
    // Twenty years from 2010 in one bucket. Comparing it afterwards shows that the totals are as
    // unchanged as the rows.
    const auto totalBefore = sumBetween(store, steps(), "2010-01-01T00:00:00Z", DateComponents{240, 0, 0});

    QFile source(testDataPath("watch-and-phone.xml"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray content = source.readAll();
    // Cuts the closing root tag, so that the tail still lies inside the root element. The tails
    // therefore bring their own closing tag, except Truncated, which is meant to break off.
    content.truncate(content.lastIndexOf("</HealthData>"));
    content += GetParam().tail;
    const QString path = fixture.directory() + "/broken.xml";
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(content);
    broken.close();

    const ImportResult result = importHealthFile(store, path);
    ASSERT_FALSE(result.ok());
    // The message starts with the bare file name, without its folder.
    EXPECT_TRUE(result.error.startsWith("broken.xml, line ")) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(", column ")) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(GetParam().expected)) << result.error.toStdString();
    EXPECT_EQ(result.added, 0);
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), before);
    EXPECT_EQ(sumBetween(store, steps(), "2010-01-01T00:00:00Z", DateComponents{240, 0, 0}), totalBefore);
}

// The first three tails break the XML itself. The others are well-formed records whose content is
// refused: an unreadable date, an energy unit on a distance, an end one hour before its start, and
// a span of about a thousand years against a limit of 7 days.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedExport,
    ::testing::Values(
        BrokenInput{"Truncated", " <Record type=\"HKQuantityTypeIdentifierStepCount\" value=\"1", "unclosed token"},
        BrokenInput{"MismatchedTag", "</Record></HealthData>", "mismatched tag"},
        BrokenInput{"InvalidToken", "<Record <</HealthData>", "not well-formed"},
        BrokenInput{"BadDate",
                    "<Record type=\"HKQuantityTypeIdentifierStepCount\" sourceName=\"x\" unit=\"count\" "
                    "startDate=\"yesterday\" endDate=\"2023-11-05 10:00:00 -0800\" value=\"1\"/></HealthData>",
                    "invalid startDate 'yesterday'"},
        BrokenInput{"WrongUnit",
                    "<Record type=\"HKQuantityTypeIdentifierDistanceWalkingRunning\" sourceName=\"x\" unit=\"kcal\" "
                    "startDate=\"2023-11-05 10:00:00 -0800\" endDate=\"2023-11-05 10:00:00 -0800\" value=\"1\"/>"
                    "</HealthData>",
                    "'kcal' is not a unit of distance"},
        BrokenInput{"EndsBeforeItStarts",
                    "<Record type=\"HKQuantityTypeIdentifierStepCount\" sourceName=\"x\" unit=\"count\" "
                    "startDate=\"2023-11-05 10:00:00 -0800\" endDate=\"2023-11-05 09:00:00 -0800\" value=\"1\"/>"
                    "</HealthData>",
                    "ends before it starts"},
        // Found by fuzzing: a thousand-year sample made the import write a total for every quarter hour.
        BrokenInput{"LastsCenturies",
                    "<Record type=\"HKQuantityTypeIdentifierStepCount\" sourceName=\"x\" unit=\"count\" "
                    "startDate=\"1012-03-14 10:05:00 +0100\" endDate=\"2024-03-14 10:00:00 +0100\" value=\"1\"/>"
                    "</HealthData>",
                    "Record lasts longer than 7 days"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Import, AnotherXmlDocumentIsNotAnExport) {
    const QString path = fixture.directory() + "/other.xml";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<html><body/></html>\n");
    file.close();
    const ImportResult result = importHealthFile(store, path);
    EXPECT_EQ(result.error.toStdString(), "other.xml, line 2, column 1: not a health export (its root element is <html>)");
}

TEST_F(Import, ACancelledImportStoresNothing) {
    // The callback's return value says whether to go on: the first call returns true (1 < 2), the
    // second false (2 < 2).
    int calls = 0;
    const ImportResult result = importHealthFile(store, fixturePath("single-phone-month.xml"),
                                                 [&](const ImportProgressReport& report) {
                                                     EXPECT_GT(report.bytesTotal, 0);
                                                     EXPECT_LE(report.bytesRead, report.bytesTotal);
                                                     EXPECT_GT(report.recordsRead, 0);
                                                     return ++calls < 2;  // after the first megabyte
                                                 });
    EXPECT_FALSE(result.ok());
    // Exactly two calls show that the import does not report again once it has been told to stop.
    EXPECT_EQ(calls, 2);
    // Records had been read by then, as the callback checks, yet none of them may remain.
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), 0);
}

// Here expected is the whole message, not a part of it as in the suites above.
struct CsvCase {
    const char* name;
    const char* content;
    const char* expected;
};

class MalformedCsv : public StoreTest, public ::testing::WithParamInterface<CsvCase> {};

// The store starts empty, so any row left at the end would come from the refused file.
TEST_P(MalformedCsv, IsOneErrorNamingWhereAndChangesNothing) {
    const QString path = fixture.directory() + "/samples.csv";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
    file.close();
    const ImportResult result = importHealthFile(store, path);
    EXPECT_EQ(result.error.toStdString(), GetParam().expected);
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedCsv,
    ::testing::Values(
        CsvCase{"UnknownColumn", "type,start,end,value,colour\n",
                "samples.csv, line 1: unknown column 'colour' (the columns are type, start, end, value, unit, source, "
                "user_entered, device)"},
        CsvCase{"MissingColumn", "type,start,end,value\n", "samples.csv, line 1: the column 'source' is missing"},
        CsvCase{"FieldCount", "type,start,end,value,source\nsteps,2024-01-01,2024-01-01,5,a\nsteps,1\n",
                "samples.csv, line 3: 2 fields where the header has 5"},
        CsvCase{"BadValue",
                "type,start,end,value,source\n\"steps\",2024-01-01T10:00,2024-01-01T10:01,\"1,5\",\"a \"\"b\"\"\"\n",
                "samples.csv, line 2, column value: '1,5' is not a number of at least 0"},
        CsvCase{"BadType", "type,start,end,value,source\nflights,2024-01-01,2024-01-01,5,a\n",
                "samples.csv, line 2, column type: 'flights' is not steps, distance or energy"},
        CsvCase{"BadUnit", "type,start,end,value,unit,source\nenergy,2024-01-01,2024-01-01,5,km,a\n",
                "samples.csv, line 2, column unit: 'km' is not a unit of energy"},
        CsvCase{"EndsBeforeItStarts", "type,start,end,value,source\nsteps,2024-01-02,2024-01-01,5,a\n",
                "samples.csv, line 2, column end: the sample ends before it starts"},
        CsvCase{"LastsLongerThanAWeek",
                "type,start,end,value,source\nsteps,2024-01-01T00:00,2024-01-08T00:00,5,a\n"
                "distance,1012-03-14T10:00:00+01:00,2024-03-14T10:05:00+01:00,1.4,a\n",
                "samples.csv, line 3, column end: the sample lasts longer than 7 days"},
        CsvCase{"UnclosedQuote", "type,start,end,value,source\nsteps,2024-01-01,2024-01-01,5,\"a\n",
                "samples.csv, line 2: a quoted field is not closed"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Import, CsvReadsQuotesUnitsUserEntriesAndLocalTimes) {
    // Gives the times without an offset a known meaning: 10:00 on 14 March 2024 in Berlin is 09:00
    // UTC, as summer time has not begun.
    Calendar::setCurrentZone("Europe/Berlin");
    const QString path = fixture.directory() + "/samples.csv";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Packs in the variations a CSV may have: a UTF-8 byte order mark, capitals and a hyphen in
    // the column names, CRLF line ends, a blank line, a comma and doubled quotes inside a quoted
    // field, and times with or without an offset.
    file.write("\xEF\xBB\xBFType,Start,End,Value,Unit,Source,User-Entered,Device\r\n"
               "distance,2024-03-14T10:00,2024-03-14T10:10,1.5,km,\"Run, \"\"fast\"\"\",,Watch\r\n"
               "distance,2024-03-14T10:00,2024-03-14T10:10,1200,m,Phone,0,iPhone\r\n"
               "\r\n"
               "distance,2024-03-14 11:00:00+01:00,2024-03-14 11:00:00+01:00,1,mi,Typed,yes,\r\n");
    file.close();
    const ImportResult result = importHealthFile(store, path);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The phone's row is stored as well, although its 1200 m cover the same ten minutes as the
    // watch's 1.5 km and do not reach the day's sum. The sum is 1500 m plus one mile of 1609.344
    // m.
    EXPECT_EQ(result.added, 3);
    // The watch outranks the phone; the typed-in mile counts on top.
    EXPECT_NEAR(*sumBetween(store, distance(), "2024-03-14T00:00:00+01:00", oneDay), 1500 + 1609.344, 1e-9);
    const auto sources = store.sources(distance());
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].name, "Typed");
    // The doubled quotes are read as single ones and the comma stays in the name.
    EXPECT_EQ(sources[1].name, "Run, \"fast\"");
}

TEST_F(Import, AWriteKilledBeforeItsCommitLeavesTheStoreAsItWas) {
    if (builtWithThreadSanitizer())
        GTEST_SKIP() << test::processStartBlindsThreadSanitizer;
    // One committed sample as the state that must survive.
    store.save({sample(steps(), "2024-03-14T10:00:00Z", "2024-03-14T10:10:00Z", 600, "Watch", "Watch")});

    // An import's writer, killed once its samples are in the open transaction.
    QProcess child;
    child.start(QStringLiteral(WRITER_CHILD_EXECUTABLE), {fixture.databasePath()});
    ASSERT_TRUE(child.waitForStarted());
    // Also ends when the child stops early, so a child that fails is reported by the next check
    // instead of after the full 30 seconds.
    ASSERT_TRUE(waitUntil([&] { return child.canReadLine() || child.state() != QProcess::Running; },
                          std::chrono::seconds(30)));
    // This line is the signal to kill the child; doing so sooner could end it before it has
    // written anything, and the test would prove nothing.
    ASSERT_EQ(child.readLine(), "written\n") << child.readAllStandardError().toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    // Confirms that the child was ended from outside and did not exit normally by itself first.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    // Opens the database afresh, as after a crash. From here on the test uses fixture.store(),
    // because the store member still refers to the object that was closed.
    fixture.reopen();
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), 1);
    EXPECT_DOUBLE_EQ(*sumBetween(fixture.store(), steps(), "2024-03-14T00:00:00Z", oneDay), 600);
    // Tests the optional itself: that day must have no sum at all, which is stricter than a sum of
    // 0.
    EXPECT_FALSE(sumBetween(fixture.store(), steps(), "2024-01-01T00:00:00Z", oneDay));
    // The store is not left locked: the next import goes through.
    EXPECT_TRUE(importHealthFile(fixture.store(), testDataPath("watch-and-phone.xml")).ok());
}

} // namespace
