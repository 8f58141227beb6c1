// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Imports the file given as the second argument into the health store given as the first, as the
// import command does. After each chunk it reads it prints "read DONE of TOTAL" and waits for a
// line "go" on its input before it reads on, so whoever runs it can kill it in the middle of the
// import's transaction. Prints "imported COUNT" once the import is committed.
#include "platform/clock/Clock.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/healthstore/import/HealthImport.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    dv::SqliteHealthStore store(QString::fromLocal8Bit(argv[1]), std::make_shared<dv::SystemClock>(),
                                std::make_shared<dv::ScriptedAuthorizationPrompter>(
                                    dv::ScriptedAuthorizationPrompter::Decision::allowAll));
    const dv::ImportResult result = dv::importHealthFile(
        store, QString::fromLocal8Bit(argv[2]), [](const dv::ImportProgressReport& report) {
            std::printf("read %lld of %lld\n", static_cast<long long>(report.bytesRead),
                        static_cast<long long>(report.bytesTotal));
            std::fflush(stdout);
            char answer[8] = {};
            return std::fgets(answer, sizeof answer, stdin) && std::strcmp(answer, "go\n") == 0;
        });
    if (!result.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        return 1;
    }
    std::printf("imported %lld\n", static_cast<long long>(result.added));
    return 0;
}
