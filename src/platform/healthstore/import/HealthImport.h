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

// Reports how far an import has read (bytesTotal is 0 when unknown); returning false cancels it.
using ImportProgress = std::function<bool(qint64 bytesRead, qint64 bytesTotal)>;

// Imports a health-app export (export.zip, or its apple_health_export/export.xml) or a CSV file
// (see CsvImport.h for its columns) into the store: in one transaction, in constant memory, and
// idempotent (what is already stored is not stored again). The format is chosen by the file's
// extension, or by its first bytes.
ImportResult importHealthFile(SqliteHealthStore& store, const QString& path, const ImportProgress& progress = {});

} // namespace dv
