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

TEST(ReportJson, PrintsTheKeysInOrderWithOffsetsAndNullsForWhatWasNotPublished) {
    test::TestProfile profile(QDateTime::fromString("2017-10-19T12:00:00+03:00", Qt::ISODate), "Europe/Moscow");
    const StepRecord record = StepRecord::make(9, StepRecord::Category::weekly, 10000,
                                               QDateTime::fromString("2017-10-18T21:00:00Z", Qt::ISODate));
    HomeReport report;
    report.period = *reportPeriodNamed(QStringLiteral("week"));
    report.records = {record};
    report.distance = 12.34;
    report.energy = 812.9;
    report.today = record;
    EXPECT_EQ(homeReportJson(report).toText(),
              R"({"period": "week", "unit": "cm", "goal": "recommended", "records": [{"start": )"
              R"("2017-10-19T00:00:00+03:00", "stepCount": 9, "goal": 10000}], "distance": 12.34, "energy": 812.9, )"
              R"("today": {"start": "2017-10-19T00:00:00+03:00", "stepCount": 9, "goal": 10000}})");

    HomeReport empty;
    empty.period = *reportPeriodNamed(QStringLiteral("year"));
    empty.unit = Unit::inch;
    empty.goal = Goal::high;
    EXPECT_EQ(homeReportJson(empty).toText(),
              R"({"period": "year", "unit": "inch", "goal": "high", "records": [], "distance": null, )"
              R"("energy": null, "today": null})");
    EXPECT_EQ(reportPeriodNamed(QStringLiteral("hour")), std::nullopt);
}

TEST(ReportJson, LaterKeysFollowTheHomeScreensOnes) {
    OrderedJson json = homeReportJson(HomeReport{});
    json.insert(QStringLiteral("percent"), 0).insert(QStringLiteral("title \"quoted\""), QStringLiteral("a\nb"));
    EXPECT_TRUE(json.toText().endsWith(R"("today": null, "percent": 0, "title \"quoted\"": "a\nb"})"))
        << json.toText().toStdString();
}

using Outcome = test::ProgramRun;

// Runs the program on the profile, in New York, at the given time.
Outcome dorezVorn(const QString& profile, const QStringList& arguments, const char* now = "2019-06-12T18:00:00-04:00") {
    return test::runDorezVorn(QStringList{"--profile", profile, "--now", now} + arguments,
                              test::environmentWith("TZ", "America/New_York"));
}

struct ExpectedPeriod {
    const char* period;
    std::vector<std::pair<const char*, int>> records;  // bucket start, steps
    int goal;
    double kilometres;

    friend void PrintTo(const ExpectedPeriod& expected, std::ostream* out) { *out << expected.period; }
};

class ReportOfImportedExports : public ::testing::TestWithParam<ExpectedPeriod> {
protected:
    // Both shared exports, plus a watch hour over the phone's busiest hour of 11 June; every type
    // readable.
    static void SetUpTestSuite() {
        profile_ = new QTemporaryDir;
        const QString exports = QStringLiteral(DOREZVORN_FIXTURES_DIR "/health-exports/");
        for (const char* file : {"phone-and-watch-excerpt.xml", "single-phone-month.xml"})
            ASSERT_EQ(dorezVorn(profile_->path(), {"import", exports + file}).exitCode, 0) << file;
        ASSERT_EQ(dorezVorn(profile_->path(), {"add", "steps", "1200", "--start", "2019-06-11T12:00", "--end",
                                               "2019-06-11T13:00", "--source", "Test Watch", "--device", "watch"})
                      .exitCode,
                  0);
        ASSERT_EQ(dorezVorn(profile_->path(), {"authorize", "--all", "allow"}).exitCode, 0);
    }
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
    const QJsonObject report = QJsonDocument::fromJson(result.out.toUtf8()).object();
    ASSERT_FALSE(report.isEmpty()) << result.out.toStdString();
    EXPECT_EQ(report["period"].toString(), expected.period);
    EXPECT_EQ(report["unit"].toString(), "cm");
    EXPECT_EQ(report["goal"].toString(), "recommended");

    const QJsonArray records = report["records"].toArray();
    ASSERT_EQ(records.size(), static_cast<qsizetype>(expected.records.size())) << result.out.toStdString();
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QJsonObject record = records.at(i).toObject();
        EXPECT_EQ(record["start"].toString(), expected.records.at(i).first);
        EXPECT_EQ(record["stepCount"].toInt(), expected.records.at(i).second) << expected.records.at(i).first;
        EXPECT_EQ(record["goal"].toInt(), expected.goal);
    }
    EXPECT_NEAR(report["distance"].toDouble(-1), expected.kilometres, 1e-6);
    EXPECT_EQ(report["energy"].toDouble(-1), 0.0) << "neither export has active energy in the window";
    const QJsonObject today = report["today"].toObject();
    EXPECT_EQ(today["start"].toString(), "2019-06-12T00:00:00-04:00");
    EXPECT_EQ(today["stepCount"].toInt(), 1834);
    EXPECT_EQ(today["goal"].toInt(), 10000);
}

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

TEST_F(ReportOfImportedExports, PlainOutputIsAShortTable) {
    const Outcome result = dorezVorn(profile_->path(), {"report", "--period", "year"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.toStdString(),
              "Period year, unit cm, goal recommended\n"
              "Start                         Steps      Goal\n"
              "2019-05-12T00:00:00-04:00    300806    300000\n"
              "2019-06-12T00:00:00-04:00     58914    300000\n"
              "Distance  210.79 km\n"
              "Energy    0.00 kcal\n"
              "Today     1834 of 10000 steps\n");
}

TEST(ReportCommand, AFreshProfileHasNothingAndSaysWhy) {
    QTemporaryDir profile;
    const Outcome result = dorezVorn(profile.path(), {"report", "--period", "today"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.toStdString(),
              "Period today, unit cm, goal recommended\n"
              "No steps in this period.\n"
              "Distance  0.00 km\n"
              "Energy    0.00 kcal\n"
              "Today     no steps\n"
              "Reading health data has not been answered yet (dorez-vorn authorize --all allow).\n");
}

TEST(ReportCommand, WrongArgumentsAreOneLineOnStderr) {
    QTemporaryDir profile;
    const Outcome unknown = dorezVorn(profile.path(), {"report", "--period", "decade"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err.toStdString(), "dorez-vorn report: unknown period 'decade' (use today, week, month or year)\n");
    const Outcome missing = dorezVorn(profile.path(), {"report", "--json"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err.toStdString(), "dorez-vorn report: usage: report --period today|week|month|year [--json]\n");
}

} // namespace
} // namespace dv
