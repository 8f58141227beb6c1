// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the health store given as the only argument, adds samples to one write transaction, as
// an import does, prints "written" once they are in it, and waits without committing until it
// is killed (or its input ends).
#include "platform/clock/Clock.h"
#include "platform/healthstore/SqliteHealthStore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const auto clock = std::make_shared<dv::FixedClock>(QDateTime::fromString("2024-03-15T10:30:00Z", Qt::ISODate));
    dv::SqliteHealthStore store(QString::fromLocal8Bit(argv[1]), clock,
                                std::make_shared<dv::ScriptedAuthorizationPrompter>(
                                    dv::ScriptedAuthorizationPrompter::Decision::allowAll));
    const auto writer = store.beginWrite();
    const qint64 start = QDateTime::fromString("2024-01-01T10:00:00Z", Qt::ISODate).toMSecsSinceEpoch();
    for (int i = 0; i < 2000; ++i) {
        dv::QuantitySample sample;
        sample.type = dv::QuantityType(dv::QuantityType::Kind::stepCount);
        sample.startMs = start + i * 1000;
        sample.endMs = sample.startMs;
        sample.value = i + 1;
        sample.sourceName = "Phone";
        writer->add(sample);
    }
    std::printf("written\n");
    std::fflush(stdout);
    std::getchar();
    return 1;
}
