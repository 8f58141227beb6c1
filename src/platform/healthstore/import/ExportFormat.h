// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the importer takes in every kind of export. An import is given a path: one file, a folder or
// a zip. It becomes an ExportContents, a list of entries (the file alone, or every file in the
// folder or the archive, at any depth). Each format in exportFormats(), in that order, looks at the
// entries' contents and claims those it reads; then each format with claimed entries imports them,
// all in one transaction of the store. An entry is read by the first format that claims it; entries
// nobody claims are left alone, and an input of which nothing is claimed is refused.
//
// Recognition goes by content: exporting apps translate their folder names and users rename files,
// so names are a hint at most. A format looks at an entry's first bytes (head), at the tables of an
// SQLite database (sqliteTables), or at the whole set of entries (a folder's layout).
//
// Adding a format: a class derived from ExportFormat in a file of its own (XyzImport.cpp), a
// function returning its one instance declared below, and a line in exportFormats().
#include "platform/healthstore/import/ImportSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dv::sqlite {
class Connection;
}

namespace dv::importing {

// What a source of samples is worn or carried as; the store ranks watches before phones before the
// rest where their samples overlap.
enum class DeviceKind { watch, phone, other };

// The device model a sample carries so that the store ranks its source as that kind.
std::string deviceModelOf(DeviceKind kind);

// One file of an export.
struct ExportEntry {
    QString path; // inside the export, '/'-separated ("Physical Activity/steps.json"); a lone file: its name
    qint64 size = 0;       // in bytes, uncompressed
    std::size_t index = 0; // its place in ExportContents::entries()
};

// An entry as a file on disk, for readers that need one (SQLite): the file itself, or a temporary
// copy of an archive's entry, removed with the last handle.
class LocalFile {
public:
    virtual ~LocalFile() = default;
    virtual QString path() const = 0;
};

// What an import was given, as entries. Entries are read on the importing thread only.
class ExportContents {
public:
    // How many bytes head() holds at most.
    static constexpr qint64 headSize = 4096;

    // A file, a folder or a zip archive (recognised by its first bytes). Throws ImportFailure.
    static std::unique_ptr<ExportContents> open(const QString& path);

    virtual ~ExportContents() = default;
    // How messages name the input: the file or folder name.
    virtual QString name() const = 0;
    // Every file, ordered by path; folders themselves are not entries.
    const std::vector<ExportEntry>& entries() const { return entries_; }
    // True when the input is one file rather than a folder or an archive.
    virtual bool isLoneFile() const = 0;

    // The entry's first bytes (up to headSize; fewer when it is shorter). Throws ImportFailure.
    QByteArray head(const ExportEntry& entry) const;
    // Reads the whole entry; the source names it as "export.zip (folder/file.json)". Throws ImportFailure.
    virtual std::unique_ptr<ByteSource> open(const ExportEntry& entry) const = 0;
    // The entry on disk; the same handle for every call. Throws ImportFailure.
    std::shared_ptr<const LocalFile> localFile(const ExportEntry& entry) const;
    // The names of the entry's tables when it is an SQLite database, else none. Throws ImportFailure
    // only when reading the entry fails.
    QStringList sqliteTables(const ExportEntry& entry) const;
    // How messages name an entry: "export.zip (folder/file.json)", or the file name alone.
    QString entryName(const ExportEntry& entry) const;

protected:
    virtual std::shared_ptr<const LocalFile> makeLocalFile(const ExportEntry& entry) const = 0;

    std::vector<ExportEntry> entries_;

private:
    static constexpr qint64 mostCachedHeadBytes = 4 << 20;

    mutable std::vector<std::optional<QByteArray>> heads_;
    mutable qint64 cachedHeadBytes_ = 0;
    mutable std::vector<std::shared_ptr<const LocalFile>> localFiles_;
    mutable std::vector<std::optional<QStringList>> tables_;
};

// Opens the entry as an SQLite database, read only and without trusting its schema (no triggers,
// views or functions of the file run), and reads it with `read`, which is given the database and
// how messages name the entry. Throws ImportFailure naming the entry when the database cannot be
// opened or an SQLite error stops the reading.
void readExportDatabase(const ExportContents& contents, const ExportEntry& entry,
                        const std::function<void(sqlite::Connection& database, const QString& where)>& read);

// What a format imports with: where samples go, the result to count skipped records in, and the
// progress of the whole import.
class ImportContext {
public:
    ImportContext(StoringThread& storingThread, ImportResult& importResult, const ByteProgress& progress,
                  std::span<const ExportEntry* const> entries);

    // Queue samples here; they are stored when the whole import has succeeded.
    StoringThread& storing;
    // Count records of other types (result.otherRecords) here.
    ImportResult& result;

    // Reports that `done` of `total` (bytes, rows: any unit; total 0 when unknown) of the entry are
    // read; it becomes the entry's share of the whole import's progress. Throws ImportFailure when
    // the user cancelled.
    void progress(const ExportEntry& entry, qint64 done, qint64 total) const;
    // The same as a ByteProgress for readers that take one (false: cancelled).
    ByteProgress progressOf(const ExportEntry& entry) const;

private:
    const ByteProgress& progress_;
    std::vector<qint64> offsets_; // by entry index: the bytes of the entries imported before it
    qint64 total_ = 0;
};

// One kind of export. Formats hold no state; one instance of each serves every import, from any thread.
class ExportFormat {
public:
    virtual ~ExportFormat() = default;

    // What the user knows it as ("Gadgetbridge database"), in English: the file dialog translates it
    // (the generic names are marked for translation where they are written).
    virtual QString name() const = 0;
    // File name patterns for the file dialog ("*.zip", "*.db"); a zip or folder is taken anyway.
    virtual QStringList filePatterns() const = 0;
    // True when its files only make sense read together (one file says the zone or names the
    // devices, or several files hold the same steps in other forms): a folder of it is one export.
    virtual bool readsFilesTogether() const { return false; }

    // The entries of the contents this format reads, looking at their content; none when it is not
    // this format. Throws ImportFailure only when reading fails.
    virtual std::vector<const ExportEntry*> claim(const ExportContents& contents) const = 0;

    // Imports the entries it claimed (never empty), queueing samples on context.storing. Throws
    // ImportFailure with one message naming the entry and the place in it ("export.zip
    // (data.db), table X, row 12: …"); nothing is then stored.
    virtual void import(const ExportContents& contents, std::span<const ExportEntry* const> entries,
                        ImportContext& context) const = 0;
};

const ExportFormat& exportXmlFormat();
const ExportFormat& csvFormat();
const ExportFormat& gadgetbridgeFormat();
const ExportFormat& healthConnectFormat();
const ExportFormat& fitFormat();
const ExportFormat& googleTakeoutFormat();
const ExportFormat& samsungHealthFormat();
const ExportFormat& fitbitFormat();

// Every format, in the order in which they claim entries: specific ones first, the generic CSV last.
std::span<const ExportFormat* const> exportFormats();

} // namespace dv::importing
