#include "app/cli/Commands.h"
#include "app/cli/HomeReport.h"
#include "container/InjectedValues.h"
#include "health/HealthKitManager.h"

namespace dv {

namespace {

const QString usage = QStringLiteral("usage: report --period today|week|month|year [--json]");

QString decimal(double value) { return QString::number(value, 'f', 2); }

void printTable(const HomeReport& report, QTextStream& out) {
    out << "Period " << report.period.name << ", unit " << rawValue(report.unit) << ", goal "
        << rawValue(report.goal) << "\n";
    if (report.records.isEmpty()) {
        out << "No steps in this period.\n";
    } else {
        out << QStringLiteral("%1  %2  %3\n").arg(QStringLiteral("Start"), -25).arg(QStringLiteral("Steps"), 8)
                   .arg(QStringLiteral("Goal"), 8);
        for (const StepRecord& record : report.records)
            out << QStringLiteral("%1  %2  %3\n").arg(reportTimeText(record.date), -25).arg(record.stepCount, 8)
                       .arg(record.goal, 8, 'f', 0);
    }
    const QString distanceUnit = report.unit == Unit::cm ? QStringLiteral("km") : QStringLiteral("mi");
    out << "Distance  " << (report.distance ? decimal(*report.distance) + ' ' + distanceUnit : QStringLiteral("-"))
        << "\n";
    out << "Energy    " << (report.energy ? decimal(*report.energy) + QStringLiteral(" kcal") : QStringLiteral("-"))
        << "\n";
    out << "Today     "
        << (report.today ? QStringLiteral("%1 of %2 steps").arg(report.today->stepCount).arg(report.today->goal, 0, 'f', 0)
                         : QStringLiteral("no steps"))
        << "\n";
}

} // namespace

int runReportCommand(CommandContext& context) {
    std::optional<ReportPeriod> period;
    bool json = false;
    const QStringList& args = context.arguments;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == "--json") {
            json = true;
        } else if (args.at(i) == "--period" && i + 1 < args.size()) {
            period = reportPeriodNamed(args.at(++i));
            if (!period)
                throw UsageError{QStringLiteral("unknown period '%1' (use today, week, month or year)").arg(args.at(i))};
        } else {
            throw UsageError{usage};
        }
    }
    if (!period)
        throw UsageError{usage};
    const auto manager = InjectedValues::healthKitManager().get();
    const HomeReport report = loadHomeReport(*manager, *period);
    if (json) {
        context.out << homeReportJson(report).toText() << "\n";
        return 0;
    }
    printTable(report, context.out);
    if (manager->authorizationStatus() == HKAuthorizationStatus::notDetermined)
        context.out << "Reading health data has not been answered yet (dorez-vorn authorize --all allow).\n";
    return 0;
}

} // namespace dv
