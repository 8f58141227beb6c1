// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/Commands.h"
#include "app/cli/HomeReport.h"
#include "charts/StepRecordDisplay.h"
#include "container/InjectedValues.h"
#include "health/HealthKitManager.h"
#include "home/HomePresentation.h"

namespace dv {

namespace {

// Prints the step report of one period as a table or, with --json, as JSON. runReportCommand
// parses the arguments, loads the report through the health manager and then writes homeReportJson
// or calls printTable. The JSON branch returns before the note about unanswered authorization, so
// that note never mixes with the JSON. printTable matches records to the chart's bars by index.
const QString usage = QStringLiteral("usage: report --period today|week|month|year [--json]");

// Fixed notation with two decimals, so 12.5 prints as 12.50.
QString decimal(double value) { return QString::number(value, 'f', 2); }

// One line per record with its bar's label, percent of its goal and colours, then the axis and
// the totals.
void printTable(const HomeReport& report, QTextStream& out) {
    out << "Period " << report.period.name << ", unit " << rawValue(report.unit) << ", goal "
        << rawValue(report.goal) << "\n";
    const ReportChart chart = reportChart(report);
    const QList<BarChart::Item>& bars = chart.content.barChartItems;
    // The empty state replaces only the rows; the axis and the totals below still print.
    if (chart.content.showsEmptyState) {
        out << "No steps in this period.\n";
    } else {
        // A negative width aligns left and a positive one right. The widths here must match those
        // of the rows below, or the columns drift apart.
        out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                   .arg(QStringLiteral("Start"), -25)
                   .arg(QStringLiteral("Bar"), -5)
                   .arg(QStringLiteral("Steps"), 8)
                   .arg(QStringLiteral("Goal"), 8)
                   .arg(QStringLiteral("Percent"), 8)
                   .arg(QStringLiteral("Colours"));
        // Outside the hourly chart, which no period here shows, each record has its bar.
        for (qsizetype i = 0; i < report.records.size(); ++i) {
            const StepRecord& record = report.records.at(i);
            const BarChart::Item& bar = bars.at(i);
            out << QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                       .arg(reportTimeText(record.date), -25)
                       .arg(bar.name, -5)
                       .arg(record.stepCount, 8)
                       .arg(record.goal, 8, 'f', 0)
                       .arg(decimal(progressPercent(record)), 8)
                       .arg(hexTexts(bar.colors).join(QLatin1Char(' ')));
        }
    }
    QStringList axis;
    // An unlabelled axis line prints as a dash, so the count of entries still matches the axis
    // lines.
    for (const AxisMark& mark : chart.layout.valueAxis)
        axis << (mark.label.isEmpty() ? QStringLiteral("-") : mark.label);
    out << "Axis      " << axis.join(QStringLiteral(", ")) << "\n";
    // The unit chooses only the distance's name here; the number prints as the report holds it.
    const QString distanceUnit = report.unit == Unit::cm ? QStringLiteral("km") : QStringLiteral("mi");
    out << "Distance  " << (report.distance ? decimal(*report.distance) + ' ' + distanceUnit : QStringLiteral("-"))
        << "\n";
    out << "Energy    " << (report.energy ? decimal(*report.energy) + QStringLiteral(" kcal") : QStringLiteral("-"))
        << "\n";
    out << "Today     "
        << (report.today ? QStringLiteral("%1 of %2 steps, %3 %")
                               .arg(report.today->stepCount)
                               .arg(report.today->goal, 0, 'f', 0)
                               .arg(decimal(progress(report.today)))
                         : QStringLiteral("no steps"))
        << "\n";
}

} // namespace

int runReportCommand(CommandContext& context) {
    std::optional<ReportPeriod> period;
    bool json = false;
    const QStringList& args = context.arguments;
    // Options may come in any order, and a repeated --period keeps the last one. A --period with
    // nothing after it falls through to the usage error.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == "--json") {
            json = true;
        } else if (args.at(i) == "--period" && i + 1 < args.size()) {
            // Advancing i here consumes the period's name, so the error below quotes that name and
            // the loop does not read it as an option.
            period = reportPeriodNamed(args.at(++i));
            if (!period)
                throw UsageError{QStringLiteral("unknown period '%1' (use today, week, month or year)").arg(args.at(i))};
        } else {
            throw UsageError{usage};
        }
    }
    // The period has no default: --json alone ends here.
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
