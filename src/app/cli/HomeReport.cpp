#include "app/cli/HomeReport.h"

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "container/InjectedValues.h"
#include "health/HealthKitManager.h"
#include "platform/calendar/DateFormatter.h"

#include <array>

namespace dv {

namespace {

OrderedJson recordJson(const StepRecord& record) {
    return OrderedJson::object()
        .insert(QStringLiteral("start"), reportTimeText(record.date))
        .insert(QStringLiteral("stepCount"), record.stepCount)
        .insert(QStringLiteral("goal"), record.goal);
}

template <typename T, typename F>
OrderedJson orNull(const std::optional<T>& value, F toJson) {
    return value ? toJson(*value) : OrderedJson(nullptr);
}

} // namespace

std::optional<ReportPeriod> reportPeriodNamed(const QString& name) {
    static const std::array periods{
        ReportPeriod{QStringLiteral("today"), StepRecord::Category::today},
        ReportPeriod{QStringLiteral("week"), StepRecord::Category::weekly},
        ReportPeriod{QStringLiteral("month"), StepRecord::Category::monthly},
        ReportPeriod{QStringLiteral("year"), StepRecord::Category::yearly},
    };
    for (const ReportPeriod& period : periods) {
        if (period.name == name)
            return period;
    }
    return std::nullopt;
}

HomeReport loadHomeReport(HealthKitManager& manager, const ReportPeriod& period) {
    const bool readingEnabled = manager.isAppleHealthReadingEnabled();
    manager.setLastSentCategory(period.category);
    QFuture<void> records = manager.fetchRecords(period.category, readingEnabled);
    QFuture<void> today = manager.fetchTodaysSteps(readingEnabled);
    records.waitForFinished();
    today.waitForFinished();

    HomeReport report;
    report.period = period;
    report.unit = InjectedValues::unitObserver().get()->currentUnit();
    report.goal = InjectedValues::goalObserver().get()->currentGoal();
    report.records = manager.stepsForCurrentRecordTypeSubject().value().value_or(QList<StepRecord>{});
    report.distance = manager.distanceWalkedForCurrentRecordTypeSubject().value();
    report.energy = manager.caloriesBurtnForCurrentRecordTypeSubject().value();
    report.today = manager.todaysStepsSubject().value();
    return report;
}

OrderedJson homeReportJson(const HomeReport& report) {
    OrderedJson records = OrderedJson::array();
    for (const StepRecord& record : report.records)
        records.append(recordJson(record));
    return OrderedJson::object()
        .insert(QStringLiteral("period"), report.period.name)
        .insert(QStringLiteral("unit"), rawValue(report.unit))
        .insert(QStringLiteral("goal"), rawValue(report.goal))
        .insert(QStringLiteral("records"), std::move(records))
        .insert(QStringLiteral("distance"), orNull(report.distance, [](double value) { return OrderedJson(value); }))
        .insert(QStringLiteral("energy"), orNull(report.energy, [](double value) { return OrderedJson(value); }))
        .insert(QStringLiteral("today"), orNull(report.today, recordJson));
}

QString reportTimeText(const QDateTime& date) {
    // "xxx" writes +00:00 rather than Z, so every start carries its offset the same way.
    return DateFormatter(QStringLiteral("yyyy-MM-dd'T'HH:mm:ssxxx"), QStringLiteral("en_US_POSIX")).format(date);
}

} // namespace dv
