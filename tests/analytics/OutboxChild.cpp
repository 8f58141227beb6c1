// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Logs numbered events into the outbox given as the only argument, printing each number once
// the client has accepted that event, until it is killed.
#include "platform/analytics/AnalyticsClient.h"
#include "platform/clock/Clock.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    dv::AnalyticsClient client(QString::fromLocal8Bit(argv[1]), dv::AnalyticsUploadSettings(), std::make_shared<dv::SystemClock>());
    for (int index = 0; index < 100000; ++index) {
        client.logEvent(QStringLiteral("Kill_Test"), QVariantMap{{QStringLiteral("index"), index}});
        std::printf("%d\n", index);
        std::fflush(stdout);
    }
    return 0;
}
