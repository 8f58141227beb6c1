// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "container/InjectedValues.h"
#include "platform/analytics/AnalyticsClient.h"

#include <QStringList>

namespace dv::test {

// The names of the events the analytics client of the test's profile accepted, oldest first.
inline QStringList loggedEventNames() {
    QStringList names;
    for (const RecordedEvent& event : InjectedValues::analyticsClient().get()->outbox().latest(1000))
        names.append(event.name);
    return names;
}

} // namespace dv::test
