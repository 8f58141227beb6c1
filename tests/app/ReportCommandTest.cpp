// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `dorez-vorn report`: the JSON the home screen's loads give, in-process and as a user runs it.
#include "app/cli/HomeReport.h"
#include "support/ProgramRun.h"
#include "support/QtPrinters.h"
#include "support/TestProfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dv {
namespace {

// Checks the home screen's report at three depths: the JSON text made from a HomeReport filled in
// by hand, the OrderedJson writer beneath it, and the output of the program itself. The program
// tests go through dorezVorn(), which fixes the clock and the time zone so that day boundaries are
// the same on every machine. ReportOfImportedExports fills one profile by import, add and
// authorize, in that order, and its tests only read from it. The remaining tests start from an
// empty profile.
TEST(ReportJson, PrintsTheNumbersThenWhatTheScreenShowsInOrder) {
    const QDateTime now = QDateTime::fromString("2017-10-19T12:00:00+03:00", Qt::ISODate);
    // Moscow is three hours ahead of UTC, so the record's start of 21:00Z on 18 October is local
    // midnight of the 19th, and the report has to print it as that day.
    test::TestProfile profile(now, "Europe/Moscow");
    const StepRecord record = StepRecord::make(9, StepRecord::Category::weekly, 10000,
                                               QDateTime::fromString("2017-10-18T21:00:00Z", Qt::ISODate));
    // Unit and goal are left at their defaults, which the text below shows as cm and recommended.
    HomeReport report;
    report.period = *reportPeriodNamed(QStringLiteral("week"));
    report.records = {record};
    // The two values are shown differently: the distance keeps its two decimals, while an energy
    // of 812.9 is cut to "812 kcal", not rounded up.
    report.distance = 12.34;
    report.energy = 812.9;
    report.today = record;
    report.now = now;
    EXPECT_EQ(homeReportJson(report).toText().toStdString(),
              R"({"period": "week", "unit": "cm", "goal": "recommended", "records": [{"start": )"
              R"("2017-10-19T00:00:00+03:00", "stepCount": 9, "goal": 10000}], "distance": 12.34, "energy": 812.9, )"
              R"("today": {"start": "2017-10-19T00:00:00+03:00", "stepCount": 9, "goal": 10000}, )"
              R"("progress": 0.09, "ringColors": ["#FF3B30", "#EA251A", "#FF3B30"], "stepsText": "9", )"
              R"("goalText": "10)" "\u00a0" R"(000", "stepsAccessibilityText": "9 steps out of 10000", )"
              R"("summary": [{"title": "Calories", "description": "812 kcal"}, )"
              R"({"title": "Distance", "description": "12.34 km"}], )"
              R"("bars": [{"name": "Thu", "value": 0.09, "colors": ["#FF3B30", "#EA251A"], )"
              R"("accessibilityLabel": "Thu, Oct 19, 2017, steps, 9", "y": 500}], )"
              R"("axis": ["0", "5.0K", "10.0K"], "empty": false})");

    // Without data, distance, energy and today are null and not zero, while the summary keeps both
    // rows and the axis its three labels, all with empty texts. The goal text still follows the
    // chosen goal, 14000 for high.
    HomeReport empty;
    empty.period = *reportPeriodNamed(QStringLiteral("year"));
    empty.unit = Unit::inch;
    empty.goal = Goal::high;
    EXPECT_EQ(homeReportJson(empty).toText().toStdString(),
              R"({"period": "year", "unit": "inch", "goal": "high", "records": [], "distance": null, )"
              R"("energy": null, "today": null, "progress": 0, "ringColors": ["#FF3B30", "#EA251A", "#FF3B30"], )"
              R"("stepsText": "0", "goalText": "14)" "\u00a0" R"(000", "stepsAccessibilityText": "0 steps out of 14000", )"
              R"("summary": [{"title": "Calories", "description": ""}, {"title": "Distance", "description": ""}], )"
              R"("bars": [], "axis": ["", "", ""], "empty": true})");
    EXPECT_EQ(reportPeriodNamed(QStringLiteral("hour")), std::nullopt);
}

TEST(OrderedJson, KeepsTheInsertionOrderAndEscapesTexts) {
    OrderedJson json = OrderedJson::object();
    // The key b is set twice: the second value replaces the first but keeps its place at the
    // front, and 3.0 is written as 3. NaN has no form in JSON and becomes null.
    json.insert(QStringLiteral("b"), 1)
        .insert(QStringLiteral("a"), 2.5)
        .insert(QStringLiteral("b"), 3.0)
        .insert(QStringLiteral("title \"quoted\""), QStringLiteral("a\nb"))
        .insert(QStringLiteral("list"), OrderedJson::array().append(qQNaN()).append(true).append(nullptr));
    EXPECT_EQ(json.toText().toStdString(), R"({"b": 3, "a": 2.5, "title \"quoted\"": "a\nb", "list": [null, true, null]})");
}

using Outcome = test::ProgramRun;

// Runs the program on the profile, in New York, at the given time.
Outcome dorezVorn(const QString& profile, const QStringList& arguments, const char* now = "2019-06-12T18:00:00-04:00") {
    // The options for profile and time come before the command. TZ decides where a day begins, and
    // thereby every bucket start with its -04:00 offset.
    return test::runDorezVorn(QStringList{"--profile", profile, "--now", now} + arguments,
                              test::environmentWith("TZ", "America/New_York"));
}

// One period with the report it should give on the imported profile.
struct ExpectedPeriod {
    const char* period;
    std::vector<std::pair<const char*, int>> records;  // bucket start, steps
    // Holds for each record of the period: 10000 for a bucket of one day, 300000 for a bucket of
    // one month.
    int goal;
    // The total of the whole period, not of one bucket.
    double kilometres;

    // GoogleTest finds this by its name and signature, so a failure names the period instead of
    // dumping the object's bytes.
    friend void PrintTo(const ExpectedPeriod& expected, std::ostream* out) { *out << expected.period; }
};

// Serves both TEST_P and TEST_F. GoogleTest treats these as two suites, so the profile is built
// once for each, and GetParam() may be called only from the TEST_P test.
class ReportOfImportedExports : public ::testing::TestWithParam<ExpectedPeriod> {
protected:
    // Both real exports of tests/data, plus a watch hour over the phone's busiest hour of 11 June; every type
    // readable.
    static void SetUpTestSuite() {
        // Held by a static pointer because the folder has to outlive the single tests of the
        // suite.
        profile_ = new QTemporaryDir;
        const QString exports = QStringLiteral(DOREZVORN_TEST_DATA_DIR "/health-exports/");
        for (const char* file : {"phone-and-watch-excerpt.xml", "single-phone-month.xml"})
            ASSERT_EQ(dorezVorn(profile_->path(), {"import", exports + file}).exitCode, 0) << file;
        // The times carry no offset and are read as New York time. The watch's 1200 steps replace
        // the phone's 1412 in that hour, so 11 June comes out 212 lower than from the phone alone.
        ASSERT_EQ(dorezVorn(profile_->path(), {"add", "steps", "1200", "--start", "2019-06-11T12:00", "--end",
                                               "2019-06-11T13:00", "--source", "Test Watch", "--device", "watch"})
                      .exitCode,
                  0);
        // While this question is open, the report ends with a line saying that reading was not
        // answered, as the fresh-profile test below shows.
        ASSERT_EQ(dorezVorn(profile_->path(), {"authorize", "--all", "allow"}).exitCode, 0);
    }
    // Deleting the QTemporaryDir also removes the profile's folder from disk.
    static void TearDownTestSuite() { delete profile_; }

    static QTemporaryDir* profile_;
};

QTemporaryDir* ReportOfImportedExports::profile_ = nullptr;

// The numbers were worked out from the export files by hand: each phone sample spread over its
// time and split at local midnight (New York), the one phone's overlapping samples all counted,
// and inside 12:00–13:00 on 11 June only the watch (1200 steps, not the phone's 1412).
TEST_P(ReportOfImportedExports, GivesTheMergedNumbers) {
    const ExpectedPeriod& expected = GetParam();
    const Outcome result = dorezVorn(profile_->path(), {"report", "--period", expected.period, "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Output that is not JSON gives a null document, whose object is empty; the check that follows
    // then fails and prints what the program wrote.
    const QJsonObject report = QJsonDocument::fromJson(result.out.toUtf8()).object();
    ASSERT_FALSE(report.isEmpty()) << result.out.toStdString();
    EXPECT_EQ(report["period"].toString(), expected.period);
    EXPECT_EQ(report["unit"].toString(), "cm");
    EXPECT_EQ(report["goal"].toString(), "recommended");

    const QJsonArray records = report["records"].toArray();
    // An assertion and not an expectation, because the loop uses the same index on both lists.
    ASSERT_EQ(records.size(), static_cast<qsizetype>(expected.records.size())) << result.out.toStdString();
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QJsonObject record = records.at(i).toObject();
        EXPECT_EQ(record["start"].toString(), expected.records.at(i).first);
        EXPECT_EQ(record["stepCount"].toInt(), expected.records.at(i).second) << expected.records.at(i).first;
        EXPECT_EQ(record["goal"].toInt(), expected.goal);
    }
    // The fallback of -1 keeps a missing or null number from passing as 0, which matters for the
    // energy below. The tolerance of 1e-6 km is one millimetre.
    EXPECT_NEAR(report["distance"].toDouble(-1), expected.kilometres, 1e-6);
    EXPECT_EQ(report["energy"].toDouble(-1), 0.0) << "neither export has active energy in the window";
    // Today is reported by the day whatever the period: even for the year it holds 1834 steps
    // against 10000, not the month bucket's 58914 against 300000.
    const QJsonObject today = report["today"].toObject();
    EXPECT_EQ(today["start"].toString(), "2019-06-12T00:00:00-04:00");
    EXPECT_EQ(today["stepCount"].toInt(), 1834);
    EXPECT_EQ(today["goal"].toInt(), 10000);
}

// The periods overlap and have to agree: the 1834 steps of 12 June are the only bucket of today
// and the last one of week and month, and the last seven days of the month are those of the week.
// The period also names the test, so it has to be unique and made of letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Periods, ReportOfImportedExports,
    ::testing::Values(
        ExpectedPeriod{"today", {{"2019-06-12T00:00:00-04:00", 1834}}, 10000, 1.207709513},
        ExpectedPeriod{"week",
                       {{"2019-06-06T00:00:00-04:00", 16678},
                        {"2019-06-07T00:00:00-04:00", 325},
                        {"2019-06-08T00:00:00-04:00", 15087},
                        {"2019-06-09T00:00:00-04:00", 15600},
                        {"2019-06-10T00:00:00-04:00", 1243},
                        {"2019-06-11T00:00:00-04:00", 10599},
                        {"2019-06-12T00:00:00-04:00", 1834}},
                       10000, 35.822728356},
        ExpectedPeriod{"month",
                       {{"2019-06-01T00:00:00-04:00", 21627},
                        {"2019-06-02T00:00:00-04:00", 17754},
                        {"2019-06-03T00:00:00-04:00", 570},
                        {"2019-06-04T00:00:00-04:00", 10924},
                        {"2019-06-05T00:00:00-04:00", 3910},
                        {"2019-06-06T00:00:00-04:00", 16678},
                        {"2019-06-07T00:00:00-04:00", 325},
                        {"2019-06-08T00:00:00-04:00", 15087},
                        {"2019-06-09T00:00:00-04:00", 15600},
                        {"2019-06-10T00:00:00-04:00", 1243},
                        {"2019-06-11T00:00:00-04:00", 10599},
                        {"2019-06-12T00:00:00-04:00", 1834}},
                       10000, 68.53323977},
        // Month buckets start on the 12th; the newest runs to 12 July and holds the rest of June.
        ExpectedPeriod{"year",
                       {{"2019-05-12T00:00:00-04:00", 300806}, {"2019-06-12T00:00:00-04:00", 58914}},
                       300000, 210.791620999}),
    [](const auto& tested) { return std::string(tested.param.period); });

// A value that is not text becomes an empty string and is not dropped, so the list keeps the
// array's length.
QStringList texts(const QJsonArray& array) {
    QStringList list;
    for (const QJsonValue& value : array)
        list.append(value.toString());
    return list;
}

// Today's 1834 steps are 18.34 % of 10 000: the red band. Bars are drawn on the 10 000 scale,
// between a 5 % stub (500) and the top line; below 5 % a bar keeps the red band's order.
TEST_F(ReportOfImportedExports, ShowsTheMonthAsTheHomeScreenDrawsIt) {
    const Outcome result = dorezVorn(profile_->path(), {"report", "--period", "month", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_DOUBLE_EQ(report["progress"].toDouble(), 18.34);
    EXPECT_EQ(texts(report["ringColors"].toArray()), QStringList({"#FF3B30", "#EA251A", "#FF3B30"}));
    EXPECT_EQ(report["stepsText"].toString(), "1834");
    // The visible goal is grouped with a no-break space, while the text for screen readers has the
    // bare number.
    EXPECT_EQ(report["goalText"].toString(), "10\u00a0000");
    EXPECT_EQ(report["stepsAccessibilityText"].toString(), "1834 steps out of 10000");
    const QJsonArray summary = report["summary"].toArray();
    ASSERT_EQ(summary.size(), 2);
    EXPECT_EQ(summary[0].toObject()["title"].toString(), "Calories");
    EXPECT_EQ(summary[0].toObject()["description"].toString(), "0 kcal");
    EXPECT_EQ(summary[1].toObject()["title"].toString(), "Distance");
    // The distance of 68.53323977 km is shown with two decimals.
    EXPECT_EQ(summary[1].toObject()["description"].toString(), "68.53 km");
    EXPECT_EQ(texts(report["axis"].toArray()), QStringList({"0", "5.0K", "10.0K"}));
    // The fallback is the wrong answer on purpose: a report without this key fails here.
    EXPECT_FALSE(report["empty"].toBool(true));

    const QJsonArray bars = report["bars"].toArray();
    // Days above 10000 stop at the top line, so 21627 is drawn as 10000. Day 7 has 325 steps, 3.25
    // %, and is lifted to the stub of 500; 570 on day 3 is above the stub and stays as it is.
    const std::vector<int> drawnY{10000, 10000, 570, 10000, 3910, 10000, 500, 10000, 10000, 1243, 10000, 1834};
    ASSERT_EQ(bars.size(), static_cast<qsizetype>(drawnY.size())) << result.out.toStdString();
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const QJsonObject bar = bars[i].toObject();
        // The month's first bucket is 1 June, so index plus one is the day, padded to two digits:
        // "01" to "12".
        EXPECT_EQ(bar["name"].toString(), QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(bar["y"].toInt(), drawnY.at(static_cast<size_t>(i))) << "day " << i + 1;
    }
    const QJsonObject first = bars[0].toObject();
    // Only the drawn height is capped. The value stays the true percentage: 21627 of 10000 is
    // 216.27.
    EXPECT_DOUBLE_EQ(first["value"].toDouble(), 216.27);
    EXPECT_EQ(texts(first["colors"].toArray()), QStringList({"#32D74B", "#34C759"}));
    EXPECT_EQ(first["accessibilityLabel"].toString(), "Jun 1, 2019, steps, 21627");
    // Bars in the red band start with the darker red, the reverse of the ring; below 5 % the order
    // flips, as on day 7.
    EXPECT_EQ(texts(bars[2].toObject()["colors"].toArray()), QStringList({"#EA251A", "#FF3B30"})) << "5.7 %";
    EXPECT_EQ(texts(bars[6].toObject()["colors"].toArray()), QStringList({"#FF3B30", "#EA251A"})) << "3.25 %";
}

TEST_F(ReportOfImportedExports, LabelsTheYearsAxisFromItsMonthlyGoal) {
    const Outcome result = dorezVorn(profile_->path(), {"report", "--period", "year", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(result.out.toUtf8()).object();
    // The labels are zero, half and all of the bucket's goal, here the monthly 300000 instead of
    // the daily 10000.
    EXPECT_EQ(texts(report["axis"].toArray()), QStringList({"0", "150.0K", "300.0K"}));
    const QJsonArray bars = report["bars"].toArray();
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0].toObject()["name"].toString(), "May");
    EXPECT_EQ(bars[0].toObject()["y"].toInt(), 10000) << "300 806 of 300 000 reaches the top line";
    EXPECT_EQ(bars[1].toObject()["name"].toString(), "Jun");
    // The height is cut to a whole number, not rounded: 0.19638 of 10000 is 1963.8 and gives 1963.
    EXPECT_EQ(bars[1].toObject()["y"].toInt(), 1963) << "58 914 of 300 000 is 19.638 %";
}

TEST_F(ReportOfImportedExports, PlainOutputIsAShortTable) {
    const Outcome result = dorezVorn(profile_->path(), {"report", "--period", "year"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The whole text is compared, so column widths and spacing count too. The percentage is
    // rounded here, 19.638 to 19.64, and the last line keeps to the day's goal although the rows
    // use the month's.
    EXPECT_EQ(result.out.toStdString(),
              "Period year, unit cm, goal recommended\n"
              "Start                      Bar       Steps      Goal   Percent  Colours\n"
              "2019-05-12T00:00:00-04:00  May      300806    300000    100.27  #32D74B #34C759\n"
              "2019-06-12T00:00:00-04:00  Jun       58914    300000     19.64  #EA251A #FF3B30\n"
              "Axis      0, 150.0K, 300.0K\n"
              "Distance  210.79 km\n"
              "Energy    0.00 kcal\n"
              "Today     1834 of 10000 steps, 18.34 %\n");
}

TEST(ReportCommand, AFreshProfileHasNothingAndSaysWhy) {
    QTemporaryDir profile;
    const Outcome result = dorezVorn(profile.path(), {"report", "--period", "today"});
    // Having no data is not an error: the program succeeds and explains the empty report on
    // standard output.
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The dashes stand for the axis labels that are empty texts in the JSON form.
    EXPECT_EQ(result.out.toStdString(),
              "Period today, unit cm, goal recommended\n"
              "No steps in this period.\n"
              "Axis      -, -, -\n"
              "Distance  0.00 km\n"
              "Energy    0.00 kcal\n"
              "Today     no steps\n"
              "Reading health data has not been answered yet (dorez-vorn authorize --all allow).\n");
}

TEST(ReportCommand, AFreshProfileShowsTheEmptyChartAndTheRedRing) {
    QTemporaryDir profile;
    const Outcome result = dorezVorn(profile.path(), {"report", "--period", "week", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Standard output has to be JSON alone: a hint in plain words after it would make the parse
    // fail, and the checks below with it.
    const QJsonObject report = QJsonDocument::fromJson(result.out.toUtf8()).object();
    // With -1 as the fallback, only a progress that is really present and zero passes.
    EXPECT_EQ(report["progress"].toDouble(-1), 0.0);
    EXPECT_EQ(texts(report["ringColors"].toArray()), QStringList({"#FF3B30", "#EA251A", "#FF3B30"}));
    EXPECT_EQ(report["stepsText"].toString(), "0");
    EXPECT_EQ(report["stepsAccessibilityText"].toString(), "0 steps out of 10000");
    EXPECT_TRUE(report["bars"].toArray().isEmpty());
    EXPECT_EQ(texts(report["axis"].toArray()), QStringList({"", "", ""}));
    // Here a missing key reads as false, so the report has to state that it is empty.
    EXPECT_TRUE(report["empty"].toBool());
}

TEST(ReportCommand, WrongArgumentsAreOneLineOnStderr) {
    QTemporaryDir profile;
    const Outcome unknown = dorezVorn(profile.path(), {"report", "--period", "decade"});
    // Wrong usage has its own exit code, 2, apart from the 0 of a report without data.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err.toStdString(), "dorez-vorn report: unknown period 'decade' (use today, week, month or year)\n");
    // The period has no default: leaving it out is refused with the usage line, even though --json
    // is valid.
    const Outcome missing = dorezVorn(profile.path(), {"report", "--json"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err.toStdString(), "dorez-vorn report: usage: report --period today|week|month|year [--json]\n");
}

} // namespace
} // namespace dv
