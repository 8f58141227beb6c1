// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/analytics/AnalyticsOutbox.h"
#include "support/TestProfile.h"

#include <QProcess>
#include <chrono>
#include <gtest/gtest.h>
#include <signal.h>
#include <vector>

namespace dv::test {

// Starts a writer that prints a line after each write it finished, and kills it with SIGKILL once
// it has printed `reports` lines, so the kill lands while it writes on. Everything it printed;
// `child` tells how it ended.
inline QByteArray killAfterReports(QProcess& child, const QString& program, const QStringList& arguments,
                                   int reports) {
    child.start(program, arguments);
    if (!child.waitForStarted())
        return {};
    QByteArray output;
    waitUntil(
        [&] {
            output += child.readAllStandardOutput();
            return output.count('\n') >= reports || child.state() == QProcess::NotRunning;
        },
        std::chrono::seconds(60));
    if (child.state() == QProcess::Running)
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    return output + child.readAllStandardOutput();
}

// What an outbox must hold after its writer, which logged events numbered from 0 by their "index"
// parameter, was killed having accepted `accepted` of them: every accepted event, whole, in order
// and without a gap. A fast writer may have passed the outbox's capacity, which pushes the oldest
// out: then the kept events are the newest that fit.
inline ::testing::AssertionResult keepsEveryAcceptedEvent(const std::vector<RecordedEvent>& events,
                                                          int accepted) {
    const int kept = static_cast<int>(events.size());
    const int first = events.empty() ? 0 : events.front().parameters.value("index").toInt();
    for (int index = 0; index < kept; ++index) {
        if (events[static_cast<std::size_t>(index)].parameters.value("index").toInt() != first + index)
            return ::testing::AssertionFailure()
                   << "the event at " << index << " is not number " << first + index;
    }
    if (first != 0 && kept != AnalyticsOutbox::defaultCapacity)
        return ::testing::AssertionFailure() << "the oldest events are missing (the first kept is number "
                                             << first << ") while the outbox holds " << kept;
    if (first + kept < accepted)
        return ::testing::AssertionFailure()
               << "the outbox ends before number " << first + kept << ", " << accepted << " were accepted";
    return ::testing::AssertionSuccess();
}

} // namespace dv::test
