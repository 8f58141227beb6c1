// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/CommandLine.h"
#include "app/cli/Commands.h"
#include "container/InjectedValues.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/calendar/Calendar.h"
#include "platform/profile/Profile.h"

#include <QJsonDocument>
#include <QThread>

namespace dv {

namespace {

constexpr int shownEvents = 10;

// "2024-03-15T23:30:00+01:00  Steps_Number  {"Steps_Number":10000}", in the user's zone.
QString eventLine(const RecordedEvent& event, const Calendar& calendar) {
    // The offset is looked up for the event's own time, so in a zone with summer time a July event
    // and a January event each show the offset that applied then.
    QString line = event.time.toOffsetFromUtc(calendar.utcOffsetSeconds(event.time)).toString(Qt::ISODate) +
                   QStringLiteral("  ") + event.name;
    if (!event.parameters.isEmpty())
        line += QStringLiteral("  ") + QString::fromUtf8(QJsonDocument(event.parameters).toJson(QJsonDocument::Compact));
    if (!event.problem.isEmpty())
        line += QStringLiteral("  (not uploaded: %1)").arg(event.problem);
    return line;
}

// Returns the id of the last event printed, or the given lastId when there are none, so the caller
// can pass the result to the next query. The events have to come in ascending id order, or later
// polls would repeat or miss some.
qint64 print(const std::vector<RecordedEvent>& events, qint64 lastId, QTextStream& out) {
    const Calendar calendar = Calendar::current();
    for (const RecordedEvent& event : events) {
        out << eventLine(event, calendar) << "\n";
        lastId = event.id;
    }
    // With --follow the command does not end by itself, so the buffered lines must be pushed out
    // on each round.
    out.flush();
    return lastId;
}

} // namespace

int runAnalyticsCommand(CommandContext& context) {
    const QStringList& args = context.arguments;
    const bool follow = args.size() == 2 && args.at(1) == "--follow";
    // value(0) gives an empty string when there are no arguments, so that case ends in the usage
    // error too, as does "tail" with any second word other than --follow.
    if (args.value(0) != "tail" || (args.size() != 1 && !follow))
        throw UsageError{QStringLiteral("usage: analytics tail [--follow]")};

    const AnalyticsOutbox outbox(InjectedValues::profile().get()->filePath(analyticsOutboxFileName));
    if (!outbox.isOpen()) {
        context.err << "dorez-vorn analytics: cannot open " << outbox.filePath() << "\n";
        return 1;
    }
    if (const qint64 dropped = outbox.droppedCount())
        context.out << "(" << dropped << " older events were dropped to keep the outbox small)\n";
    // An empty outbox leaves lastId at 0, and following then starts after id 0.
    qint64 lastId = print(outbox.latest(shownEvents), 0, context.out);
    // Runs until interrupted, showing each event as it is recorded.
    while (follow) {
        // The outbox is polled, so a new event appears after roughly 300 ms at most, and the pause
        // keeps the loop from spinning.
        QThread::msleep(300);
        lastId = print(outbox.after(lastId), lastId, context.out);
    }
    return 0;
}

} // namespace dv
