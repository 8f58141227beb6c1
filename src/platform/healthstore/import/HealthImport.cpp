#include "platform/healthstore/import/HealthImport.h"

#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/healthstore/import/ExportFormat.h"
#include "platform/healthstore/import/ImportSupport.h"
#include "platform/sqlite/Sqlite.h"

#include <QFileInfo>

#include <unzip.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace dv {

namespace importing {

namespace {

constexpr char exportEntry[] = "apple_health_export/export.xml";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

FileSource::FileSource(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::ReadOnly))
        throw ImportFailure{QStringLiteral("%1: %2").arg(path, file_.errorString())};
}

qint64 FileSource::read(char* buffer, qint64 size) {
    const qint64 count = file_.read(buffer, size);
    if (count < 0)
        throw ImportFailure{QStringLiteral("%1: %2").arg(name(), file_.errorString())};
    return count;
}

qint64 FileSource::total() const { return file_.isSequential() ? 0 : file_.size(); }

QString FileSource::name() const { return QFileInfo(file_.fileName()).fileName(); }

namespace {

QString zipErrorText(int code) {
    switch (code) {
    case UNZ_ERRNO:
        return QStringLiteral("the archive could not be read");
    case UNZ_CRCERROR:
        return QStringLiteral("the entry does not match its checksum");
    case Z_DATA_ERROR:
    case UNZ_BADZIPFILE:
        return QStringLiteral("the archive is damaged");
    case Z_MEM_ERROR:
        return QStringLiteral("out of memory");
    default:
        return QStringLiteral("zip error %1").arg(code);
    }
}

struct ZipEntry {
    std::string name;
    qint64 size = 0;  // uncompressed
};

// The archive's current entry; empty when its header cannot be read.
ZipEntry currentEntry(unzFile archive) {
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return {};
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(archive, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr,
                                0) != UNZ_OK)
        return {};
    return {std::move(name), static_cast<qint64>(info.uncompressed_size)};
}

// Makes the export's entry the archive's current one.
bool locateExport(unzFile archive) {
    if (unzLocateFile(archive, exportEntry, 1) == UNZ_OK)
        return true;
    // Some archives are packed from another folder name; take the one export.xml.
    for (int at = unzGoToFirstFile(archive); at == UNZ_OK; at = unzGoToNextFile(archive)) {
        const std::string entry = currentEntry(archive).name;
        if (entry == "export.xml" || entry.ends_with("/export.xml"))
            return true;
    }
    return false;
}

} // namespace

ZipEntrySource::ZipEntrySource(const QString& path) {
    archive_ = unzOpen64(QFile::encodeName(path).constData());
    if (!archive_)
        throw ImportFailure{QStringLiteral("%1: not a readable zip archive").arg(path)};
    if (!locateExport(archive_)) {
        unzClose(archive_);
        throw ImportFailure{QStringLiteral("%1: the archive holds no %2").arg(path, QString::fromLatin1(exportEntry))};
    }
    const ZipEntry entry = currentEntry(archive_);
    total_ = entry.size;
    name_ = QStringLiteral("%1 (%2)").arg(QFileInfo(path).fileName(), fromUtf8(entry.name));
    if (const int code = unzOpenCurrentFile(archive_); code != UNZ_OK) {
        unzClose(archive_);
        throw ImportFailure{QStringLiteral("%1: %2").arg(name_, zipErrorText(code))};
    }
    entryOpen_ = true;
}

ZipEntrySource::ZipEntrySource(const QString& path, const ZipEntryPosition& position) {
    archive_ = unzOpen64(QFile::encodeName(path).constData());
    if (!archive_)
        throw ImportFailure{QStringLiteral("%1: not a readable zip archive").arg(path)};
    unz64_file_pos at{position.centralDirectoryOffset, position.entryNumber};
    const ZipEntry entry = unzGoToFilePos64(archive_, &at) == UNZ_OK ? currentEntry(archive_) : ZipEntry{};
    total_ = entry.size;
    name_ = QStringLiteral("%1 (%2)").arg(QFileInfo(path).fileName(), fromUtf8(entry.name));
    if (entry.name.empty()) {
        unzClose(archive_);
        throw ImportFailure{QStringLiteral("%1: %2").arg(name_, zipErrorText(UNZ_BADZIPFILE))};
    }
    if (const int code = unzOpenCurrentFile(archive_); code != UNZ_OK) {
        unzClose(archive_);
        throw ImportFailure{QStringLiteral("%1: %2").arg(name_, zipErrorText(code))};
    }
    entryOpen_ = true;
}

std::vector<ZipListing> listZip(const QString& archivePath) {
    const unzFile archive = unzOpen64(QFile::encodeName(archivePath).constData());
    if (!archive)
        throw ImportFailure{
            QStringLiteral("%1: not a readable zip archive").arg(QFileInfo(archivePath).fileName())};
    std::vector<ZipListing> listing;
    int at = unzGoToFirstFile(archive);
    for (; at == UNZ_OK; at = unzGoToNextFile(archive)) {
        ZipEntry entry = currentEntry(archive);
        unz64_file_pos position;
        if (entry.name.empty() || unzGetFilePos64(archive, &position) != UNZ_OK) {
            at = UNZ_BADZIPFILE;
            break;
        }
        if (!entry.name.ends_with('/'))
            listing.push_back(
                {fromUtf8(entry.name), entry.size, {position.pos_in_zip_directory, position.num_of_file}});
    }
    unzClose(archive);
    if (at != UNZ_END_OF_LIST_OF_FILE)
        throw ImportFailure{
            QStringLiteral("%1: %2").arg(QFileInfo(archivePath).fileName(), zipErrorText(at))};
    return listing;
}

ZipEntrySource::~ZipEntrySource() {
    if (entryOpen_)
        unzCloseCurrentFile(archive_);
    unzClose(archive_);
}

qint64 ZipEntrySource::read(char* buffer, qint64 size) {
    if (!entryOpen_)
        return 0;
    const auto wanted = static_cast<unsigned>(std::min<qint64>(size, std::numeric_limits<int>::max()));
    const int count = unzReadCurrentFile(archive_, buffer, wanted);
    if (count < 0)
        throw ImportFailure{QStringLiteral("%1: %2").arg(name_, zipErrorText(count))};
    if (count == 0) {
        // The checksum is compared when the whole entry has been read.
        entryOpen_ = false;
        if (const int code = unzCloseCurrentFile(archive_); code != UNZ_OK)
            throw ImportFailure{QStringLiteral("%1: %2").arg(name_, zipErrorText(code))};
    }
    return count;
}

namespace {

constexpr std::size_t blockSize = 512;
constexpr std::size_t mostQueuedBlocks = 4;

} // namespace

StoringThread::StoringThread(SampleWriter& writer) : writer_(writer) {
    filling_.samples.resize(blockSize);
    thread_ = std::thread([this] { run(); });
}

StoringThread::~StoringThread() {
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void StoringThread::add(const QuantitySample& sample) {
    // Assigning into a used block keeps the capacity of its texts: no allocation per sample.
    filling_.samples[filling_.count++] = sample;
    ++queuedCount_;
    if (filling_.count == blockSize)
        handOver();
}

void StoringThread::handOver() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queued_.size() < mostQueuedBlocks || !failure_.isEmpty(); });
    if (!failure_.isEmpty())
        throw ImportFailure{failure_};
    queued_.push_back(std::move(filling_));
    if (spare_.empty()) {
        filling_ = Block{std::vector<QuantitySample>(blockSize), 0};
    } else {
        filling_ = std::move(spare_.back());
        spare_.pop_back();
        filling_.count = 0;
    }
    changed_.notify_all();
}

void StoringThread::finish() {
    if (filling_.count > 0)
        handOver();
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
    if (!failure_.isEmpty())
        throw ImportFailure{failure_};
}

void StoringThread::run() {
    for (;;) {
        Block block;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || closing_ || !queued_.empty(); });
            if (stopping_ || queued_.empty())
                return;
            block = std::move(queued_.front());
            queued_.pop_front();
        }
        changed_.notify_all();
        try {
            for (std::size_t i = 0; i < block.count; ++i)
                writer_.add(block.samples[i]);
        } catch (const HealthStoreFailure& failure) {
            std::lock_guard lock(mutex_);
            failure_ = failure.error().message;
            changed_.notify_all();
            return;
        }
        std::lock_guard lock(mutex_);
        spare_.push_back(std::move(block));
    }
}

ValueOrProblem canonicalValue(QuantityType type, std::string_view value, std::string_view unit) {
    double number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number) || number < 0)
        return {0, QStringLiteral("'%1' is not a number of at least 0").arg(fromUtf8(value)), false};
    if (unit.empty())
        return {number, {}, false};
    const auto parsed = HealthUnit::fromString(unit);
    if (!parsed || parsed->dimension() != type.canonicalUnit().dimension())
        return {0, QStringLiteral("'%1' is not a unit of %2").arg(fromUtf8(unit), type.name()), true};
    return {number * parsed->baseUnits(), {}, false};
}

bool isTrueText(std::string_view text) {
    return text == "1" || equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "yes");
}

} // namespace importing

ImportResult importHealthFile(SqliteHealthStore& store, const QString& path, const ImportProgress& progress) {
    using namespace importing;
    ImportResult result;
    try {
        const auto contents = ExportContents::open(path);
        // Each entry goes to the first format that claims it.
        std::vector<bool> taken(contents->entries().size(), false);
        std::vector<std::pair<const ExportFormat*, std::vector<const ExportEntry*>>> work;
        std::vector<const ExportEntry*> all;
        for (const ExportFormat* format : exportFormats()) {
            std::vector<const ExportEntry*> claimed = format->claim(*contents);
            std::erase_if(claimed, [&](const ExportEntry* entry) { return taken[entry->index]; });
            if (claimed.empty())
                continue;
            for (const ExportEntry* entry : claimed) {
                taken[entry->index] = true;
                all.push_back(entry);
            }
            work.emplace_back(format, std::move(claimed));
        }
        if (work.empty()) {
            QStringList names;
            for (const ExportFormat* format : exportFormats())
                names << format->name();
            result.error = QStringLiteral("%1: not an export this app reads (it reads: %2)")
                               .arg(contents->name(), names.join(QStringLiteral(", ")));
            result.notAnExport = true;
            return result;
        }
        const auto writer = store.beginWrite();
        {
            StoringThread storing(*writer);
            ByteProgress bytes;
            if (progress) {
                bytes = [&](qint64 done, qint64 total) {
                    return progress(ImportProgressReport{done, total, storing.queuedCount() + result.otherRecords});
                };
            }
            ImportContext context(storing, result, bytes, all);
            for (const auto& [format, entries] : work) {
                try {
                    format->import(*contents, entries, context);
                } catch (const sqlite::Error& error) {
                    throw ImportFailure{QStringLiteral("%1: %2").arg(contents->name(), error.message())};
                }
            }
            storing.finish();
        }
        writer->commit();
        result.added = writer->addedCount();
        result.alreadyStored = writer->offeredCount() - writer->addedCount();
    } catch (const ImportFailure& failure) {
        result = ImportResult{};
        result.error = failure.message;
    } catch (const HealthStoreFailure& failure) {
        result = ImportResult{};
        result.error = failure.error().message;
    }
    return result;
}

} // namespace dv
