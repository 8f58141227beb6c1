#pragma once

#include <QString>

#include <functional>

namespace dv {

class SqliteHealthStore;

struct ImportResult {
    qint64 added = 0;          // samples stored by this import
    qint64 alreadyStored = 0;  // samples that were stored before (an earlier import of the same data)
    qint64 otherRecords = 0;   // records of other types, skipped
    QString error;             // why the import failed; the store is then exactly as before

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

// Imports a health-app export (export.zip, or its apple_health_export/export.xml) or a CSV file
// (see CsvImport.h for its columns) into the store: in one transaction, in constant memory, and
// idempotent (what is already stored is not stored again). The format is chosen by the file's
// extension, or by its first bytes.
ImportResult importHealthFile(SqliteHealthStore& store, const QString& path, const ImportProgress& progress = {});

} // namespace dv
