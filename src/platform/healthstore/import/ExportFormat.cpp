// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/import/ExportFormat.h"

#include "platform/sqlite/Sqlite.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>

namespace dv::importing {

// Presents a folder, a ZIP archive or a single file as one list of entries that formats can
// inspect and read alike. Opening a path picks the matching kind and sizes the per-entry caches
// for heads, local files and table names, which are filled when first asked for. An entry's index
// is its key into those caches and into the progress offsets, so it must stay as assigned at
// opening. The import context then turns progress within single entries into progress over all the
// claimed ones, and a fixed list names the formats.
std::string deviceModelOf(DeviceKind kind) {
    switch (kind) {
    case DeviceKind::watch:
        return "Watch";
    case DeviceKind::phone:
        return "Phone";
    case DeviceKind::other:
        break;
    }
    return {};
}

namespace {

// The file already lies on disk, so its own path is handed out; destroying this object leaves the
// file alone.
class PathOnDisk final : public LocalFile {
public:
    explicit PathOnDisk(QString path) : path_(std::move(path)) {}
    QString path() const override { return path_; }

private:
    QString path_;
};

// For readers that need a real path, such as SQLite. QTemporaryFile deletes the file on
// destruction, so the path holds only while this object lives.
class TemporaryCopy final : public LocalFile {
public:
    explicit TemporaryCopy(ByteSource& source)
        : file_(QDir::tempPath() + QStringLiteral("/dorez-vorn-import-XXXXXX")) {
        if (!file_.open())
            throw ImportFailure{QStringLiteral("%1: no room for a temporary copy (%2)")
                                    .arg(source.name(), file_.errorString())};
        // Copying in blocks of 64 KB keeps memory use level however large the entry is.
        std::vector<char> buffer(1 << 16);
        for (qint64 count; (count = source.read(buffer.data(), static_cast<qint64>(buffer.size()))) > 0;) {
            // A short write counts as a failure too, since the copy would be cut off.
            if (file_.write(buffer.data(), count) != count)
                throw ImportFailure{QStringLiteral("%1: no room for a temporary copy (%2)")
                                        .arg(source.name(), file_.errorString())};
        }
        // The object keeps the file open; without the flush, a reader opening it by path could
        // find the last buffered bytes lacking.
        file_.flush();
    }
    QString path() const override { return file_.fileName(); }

private:
    QTemporaryFile file_;
};

class LoneFile final : public ExportContents {
public:
    explicit LoneFile(const QString& path) : path_(path) {
        const QFileInfo info(path);
        // The only entry, with index 0, which is why the methods below can ignore the entry they
        // are given.
        entries_.push_back({info.fileName(), info.size(), 0});
    }
    QString name() const override { return entries_.front().path; }
    bool isLoneFile() const override { return true; }
    std::unique_ptr<ByteSource> open(const ExportEntry&) const override {
        return std::make_unique<FileSource>(path_);
    }

protected:
    std::shared_ptr<const LocalFile> makeLocalFile(const ExportEntry&) const override {
        return std::make_shared<PathOnDisk>(path_);
    }

private:
    QString path_;
};

class Folder final : public ExportContents {
public:
    // The root is made absolute so that entries are named relative to it whatever the working folder.
    explicit Folder(const QString& path) : root_(QFileInfo(path).absoluteFilePath()) {
        // Links to folders are not followed: an export holds its files, not a way out of it.
        QDirIterator files(root_.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            files.next();
            // The index is a placeholder until the list is sorted.
            entries_.push_back({root_.relativeFilePath(files.filePath()), files.fileInfo().size(), 0});
        }
        // Folder listings come in no fixed order; sorting gives the same sequence on each run.
        std::sort(entries_.begin(), entries_.end(),
                  [](const auto& a, const auto& b) { return a.path < b.path; });
        // Only now are the indexes final: sorting after this point would tie cached heads and
        // tables to the wrong entries.
        for (std::size_t i = 0; i < entries_.size(); ++i)
            entries_[i].index = i;
    }
    QString name() const override { return root_.dirName(); }
    bool isLoneFile() const override { return false; }
    std::unique_ptr<ByteSource> open(const ExportEntry& entry) const override {
        return std::make_unique<FileSource>(root_.filePath(entry.path));
    }

protected:
    std::shared_ptr<const LocalFile> makeLocalFile(const ExportEntry& entry) const override {
        return std::make_shared<PathOnDisk>(root_.filePath(entry.path));
    }

private:
    QDir root_;
};

class Archive final : public ExportContents {
public:
    explicit Archive(const QString& path) : path_(path), listing_(listZip(path)) {
        // The listing itself is sorted, so entry i and listing_[i] stay the same file. Its place
        // in the archive is kept in position: if b.csv was listed before a.csv, a.csv gets index 0
        // but keeps its own position.
        std::sort(listing_.begin(), listing_.end(),
                  [](const auto& a, const auto& b) { return a.path < b.path; });
        for (std::size_t i = 0; i < listing_.size(); ++i)
            entries_.push_back({listing_[i].path, listing_[i].size, i});
    }
    QString name() const override { return QFileInfo(path_).fileName(); }
    bool isLoneFile() const override { return false; }
    std::unique_ptr<ByteSource> open(const ExportEntry& entry) const override {
        return std::make_unique<ZipEntrySource>(path_, listing_.at(entry.index).position);
    }

protected:
    std::shared_ptr<const LocalFile> makeLocalFile(const ExportEntry& entry) const override {
        // The stream is needed only while the copy is made, and closes on return.
        const auto source = open(entry);
        return std::make_shared<TemporaryCopy>(*source);
    }

private:
    QString path_;
    std::vector<ZipListing> listing_;
};

// Looks at the content, so an archive is recognised under any name. A file shorter than four bytes
// simply does not match.
bool isZip(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("PK\x03\x04");
}

} // namespace

// Folders are told apart first, as the later tests need a file. The .zip suffix alone also selects
// the archive reader, so a file with that name but another beginning is never taken as a lone
// file.
std::unique_ptr<ExportContents> ExportContents::open(const QString& path) {
    const QFileInfo info(path);
    std::unique_ptr<ExportContents> contents;
    if (info.isDir())
        contents = std::make_unique<Folder>(path);
    else if (!info.isFile())
        throw ImportFailure{QStringLiteral("%1: no such file or folder").arg(path)};
    else if (isZip(path) || info.suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) == 0)
        contents = std::make_unique<Archive>(path);
    else
        contents = std::make_unique<LoneFile>(path);
    // One empty slot per entry, made once the list is complete; the lookups use at(), which throws
    // for an index outside it.
    const std::size_t count = contents->entries_.size();
    contents->heads_.resize(count);
    contents->localFiles_.resize(count);
    contents->tables_.resize(count);
    return contents;
}

QByteArray ExportContents::head(const ExportEntry& entry) const {
    auto& head = heads_.at(entry.index);
    if (head)
        return *head;
    const auto source = open(entry);
    QByteArray bytes(headSize, Qt::Uninitialized);
    qint64 filled = 0;
    // A read may deliver less than asked for, so reading goes on until the head is full or the
    // source gives nothing more.
    for (qint64 count; filled < headSize && (count = source->read(bytes.data() + filled, headSize - filled)) > 0;)
        filled += count;
    bytes.truncate(filled);
    // Every format looks at every entry: the heads are kept, up to a bound, so that an export of
    // thousands of files (a watch's file a day) does not hold more the longer its history.
    if (cachedHeadBytes_ + filled <= mostCachedHeadBytes) {
        cachedHeadBytes_ += filled;
        head = bytes;
    }
    // A head beyond the bound is returned but not kept, and is read again at the next call.
    return bytes;
}

// The contents keep a share of the file, so an archive entry is unpacked at most once and its
// temporary copy lasts at least as long as the contents.
std::shared_ptr<const LocalFile> ExportContents::localFile(const ExportEntry& entry) const {
    auto& file = localFiles_.at(entry.index);
    if (!file)
        file = makeLocalFile(entry);
    return file;
}

QStringList ExportContents::sqliteTables(const ExportEntry& entry) const {
    auto& tables = tables_.at(entry.index);
    if (!tables) {
        // Set before the test, so that an entry which is no database, or a damaged one, is
        // remembered as having no tables.
        tables.emplace();
        // The 16-byte signature, closing zero included, is checked on the head first; this avoids
        // unpacking archive entries that are no databases.
        if (head(entry).startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
            try {
                sqlite::Connection database(localFile(entry)->path(), sqlite::Connection::ForeignFile{});
                auto statement = database.prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
                while (statement.step())
                    tables->push_back(statement.text(0));
            } catch (const sqlite::Error&) {
                // A damaged database is no format's; unless another entry is, the input is refused as
                // unknown.
                tables->clear();
            }
        }
    }
    return *tables;
}

QString ExportContents::entryName(const ExportEntry& entry) const {
    // For messages: an entry of an archive reads like "export.zip (data/steps.csv)", a lone file
    // just "steps.csv".
    return isLoneFile() ? name() : QStringLiteral("%1 (%2)").arg(name(), entry.path);
}

// SQLite errors from opening and from the callback alike become an ImportFailure that names the
// entry; other exceptions pass through unchanged. The connection is valid only during the
// callback.
void readExportDatabase(const ExportContents& contents, const ExportEntry& entry,
                        const std::function<void(sqlite::Connection& database, const QString& where)>& read) {
    const QString where = contents.entryName(entry);
    const auto file = contents.localFile(entry);
    try {
        sqlite::Connection database(file->path(), sqlite::Connection::ForeignFile{});
        read(database, where);
    } catch (const sqlite::Error& error) {
        throw ImportFailure{QStringLiteral("%1: %2").arg(where, error.message())};
    }
}

// Lays the entries end to end on one scale. With sizes 100 at index 0 and 300 at index 2, the
// offsets are 0, 0, 100 and the total is 400; the gap at index 1 is never claimed.
ImportContext::ImportContext(StoringThread& storingThread, ImportResult& importResult,
                             const ByteProgress& progress, std::span<const ExportEntry* const> entries)
    : storing(storingThread), result(importResult), progress_(progress) {
    std::size_t last = 0;
    for (const ExportEntry* entry : entries)
        last = std::max(last, entry->index);
    offsets_.assign(last + 1, 0);
    for (const ExportEntry* entry : entries) {
        offsets_[entry->index] = total_;
        // An empty entry counts as one, so the total is above zero as soon as there is an entry.
        total_ += std::max<qint64>(entry->size, 1);
    }
}

// For formats that report by themselves: a false answer from the callback means cancelled and is
// turned into an exception here.
void ImportContext::progress(const ExportEntry& entry, qint64 done, qint64 total) const {
    if (!progressOf(entry)(done, total))
        throw ImportFailure{QStringLiteral("the import was cancelled")};
}

ByteProgress ImportContext::progressOf(const ExportEntry& entry) const {
    // Holds the context and the entry by reference, so both must outlive the function returned.
    return [this, &entry](qint64 done, qint64 total) {
        // Without a callback nobody can cancel, and the answer is to go on.
        if (!progress_)
            return true;
        const qint64 share = std::max<qint64>(entry.size, 1);
        // Scales progress to the entry's share: 50 of 200 in an entry of size 300 is 75, and with
        // offset 100 the report is 175. Without a known total, done itself is used. Both ways are
        // capped at the share, so an entry cannot run into the next one's range.
        const qint64 part =
            total > 0 ? static_cast<qint64>(static_cast<double>(std::min(done, total)) / total * share)
                      : std::min(done, share);
        // An entry past the offsets was not among those claimed, and reports from the start.
        const qint64 offset = entry.index < offsets_.size() ? offsets_[entry.index] : 0;
        return progress_(offset + part, total_);
    };
}

std::span<const ExportFormat* const> exportFormats() {
    // Static, because the span returned only refers to the array. A new format joins the list by
    // its accessor here.
    static const ExportFormat* const formats[] = {
        &exportXmlFormat(),
        &gadgetbridgeFormat(),
        &healthConnectFormat(),
        &fitFormat(),
        &googleTakeoutFormat(),
        &samsungHealthFormat(),
        &fitbitFormat(),
        &csvFormat(),
    };
    return formats;
}

} // namespace dv::importing
