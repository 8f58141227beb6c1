// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the source fixtures into a folder: write_source_fixtures DIR
#include "support/SourceFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

// Creates the folder named by its only argument and writes three source fixtures into it,
// returning 2 for a wrong argument count and 1 when the folder cannot be made.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_source_fixtures DIR\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The path "." makes the folder itself with any missing parents, and an existing folder counts
    // as success.
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    dv::test::writeWearableDatabase(folder.filePath(QStringLiteral("Gadgetbridge")));
    dv::test::writeHealthStoreDatabase(folder.filePath(QStringLiteral("health_connect_export.db")));
    dv::test::writeHealthStoreExport(folder.filePath(QStringLiteral("Health Connect.zip")));
    return 0;
}
