// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace dv {

class SqliteHealthStore;

struct ImportResult {
    qint64 added = 0;         // samples stored by this import
    qint64 alreadyStored = 0; // samples that were stored before (an earlier import of the same data)
    qint64 replaced = 0;      // samples of an earlier import that a quarter hour this one completes replaced
    qint64 otherRecords = 0;  // records of other types, skipped
    QString error;            // why the import failed; the store is then exactly as before
    bool notAnExport = false; // it failed because no format recognised the input

    bool ok() const { return error.isEmpty(); }
};

// How far an import has read.
struct ImportProgressReport {
    qint64 bytesRead = 0;
    qint64 bytesTotal = 0;  // 0 when unknown
    qint64 recordsRead = 0; // samples and records of other types
};

// Called after each chunk read; returning false cancels the import.
using ImportProgress = std::function<bool(const ImportProgressReport& report)>;

// Imports a file, a folder or a zip holding exports of any format in exportFormats() (see
// ExportFormat.h), recognised by their content, into the store: in one transaction, in constant
// memory, and idempotent (what is already stored is not stored again).
ImportResult importHealthFile(SqliteHealthStore& store, const QString& path,
                              const ImportProgress& progress = {});

// True when the folder holds an export whose files are read together (a Takeout, a Samsung Health
// or Fitbit folder): imported file by file, it would count the same steps more than once.
bool holdsExportReadTogether(const QString& folder);

} // namespace dv
