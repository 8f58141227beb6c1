// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/HealthTypes.h"
#include "platform/healthstore/SampleWriter.h"
#include "platform/healthstore/import/HealthImport.h"

#include <QFile>
#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Pieces the importers share: byte sources, the error they throw and value checks.
namespace dv::importing {

// What the readers report after each chunk: bytes read and in all (0 when unknown); false cancels.
using ByteProgress = std::function<bool(qint64 bytesRead, qint64 bytesTotal)>;

// Ends an import with one message; the transaction is rolled back.
struct ImportFailure {
    QString message;
};

// Bytes of one file, read in chunks.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to `size` bytes; 0 at the end. Throws ImportFailure.
    virtual qint64 read(char* buffer, qint64 size) = 0;
    // The number of bytes, or 0 when unknown (a pipe).
    virtual qint64 total() const = 0;
    // How messages name the input.
    virtual QString name() const = 0;
};

class FileSource final : public ByteSource {
public:
    explicit FileSource(const QString& path);
    qint64 read(char* buffer, qint64 size) override;
    qint64 total() const override;
    QString name() const override;

private:
    QFile file_;
};

// A byte source read chunk by chunk, as the CSV, JSON and FIT readers take it: the progress is
// told after each chunk, and a cancel there ends the import.
class ChunkReader {
public:
    static constexpr qint64 chunkSize = 1 << 16;

    // With skipsByteOrderMark, a UTF-8 byte-order mark at the start is not part of the bytes.
    ChunkReader(ByteSource& source, const ByteProgress& progress, bool skipsByteOrderMark = false)
        : source_(source), progress_(progress), skipsByteOrderMark_(skipsByteOrderMark) {
        buffer_.resize(static_cast<std::size_t>(chunkSize));
    }

    // True while bytes are left, reading the next chunk when this one is used up. Throws
    // ImportFailure when reading fails or the user cancelled.
    bool more() { return position_ < size_ || fill(); }
    // The unread bytes of the chunk; call more() first.
    std::string_view rest() const { return {buffer_.data() + position_, size_ - position_}; }
    char peek() const { return buffer_[position_]; }
    void skip(std::size_t count) { position_ += count; }
    // Bytes taken so far, from the start of the source (a skipped byte-order mark included).
    qint64 offset() const { return read_ - static_cast<qint64>(size_ - position_); }
    const ByteSource& source() const { return source_; }

private:
    bool fill() {
        if (ended_)
            return false;
        size_ = static_cast<std::size_t>(source_.read(buffer_.data(), chunkSize));
        position_ = 0;
        if (read_ == 0 && skipsByteOrderMark_ && rest().starts_with("\xEF\xBB\xBF"))
            position_ = 3;
        read_ += static_cast<qint64>(size_);
        if (progress_ && !progress_(read_, source_.total()))
            throw ImportFailure{QStringLiteral("the import was cancelled")};
        ended_ = size_ == 0;
        return position_ < size_;
    }

    ByteSource& source_;
    const ByteProgress& progress_;
    const bool skipsByteOrderMark_;
    std::string buffer_;
    std::size_t position_ = 0;
    std::size_t size_ = 0;
    qint64 read_ = 0;
    bool ended_ = false;
};

// Where an entry's record sits in an archive's central directory, as listing it found it.
struct ZipEntryPosition {
    quint64 centralDirectoryOffset = 0;  // of the entry's record, from the start of the file
    quint64 entryNumber = 0;
};

// One file of an archive.
struct ZipListing {
    QString path;
    qint64 size = 0; // uncompressed
    ZipEntryPosition position;
};

// The files of an archive (not its folders), in archive order. Throws ImportFailure.
std::vector<ZipListing> listZip(const QString& archivePath);

// One entry of an archive, inflated as it is read. Its sizes and offset come from the archive's
// records, zip64 ones included, so an entry of any size reads.
class ZipEntrySource final : public ByteSource {
public:
    // The entry at `position`, named "archive.zip (entry)" in messages.
    ZipEntrySource(const QString& path, const ZipEntryPosition& position);
    ~ZipEntrySource() override;
    qint64 read(char* buffer, qint64 size) override;
    qint64 total() const override { return total_; }
    QString name() const override { return name_; }

private:
    struct Inflation;

    QFile file_;
    std::unique_ptr<Inflation> inflation_; // null once the whole entry has been read
    qint64 total_ = 0;
    QString name_;
};

// Stores samples on a thread of its own while the caller reads on, so that parsing and storing
// overlap. Holds a few blocks of samples at most; the writer is used by that thread alone until
// finish returns.
//
// The records of wearables and phone services (a minute, a few minutes each) are stored as one
// sample per source and UTC quarter hour (addToQuarters): every zone's offset is a multiple of a
// quarter hour, so local days and hours are made of whole quarters and their totals stay exact,
// and the store holds a fifteenth of the rows. Health-app exports keep their samples as they are
// (add).
class StoringThread {
public:
    explicit StoringThread(SampleWriter& writer);
    // Stops at once; what is still queued is not stored.
    ~StoringThread();
    StoringThread(const StoringThread&) = delete;
    StoringThread& operator=(const StoringThread&) = delete;

    // Queues a copy of the sample; throws ImportFailure once storing has failed.
    void add(const QuantitySample& sample);
    // Queues a record of a source: one of at most a quarter hour goes into the source's sample of
    // each quarter it touches, in proportion to time (SampleWriter::addQuarterSample); a longer one
    // is queued as it is. Throws ImportFailure once storing has failed.
    void addToQuarters(const QuantitySample& sample);
    // Waits until everything queued is stored; throws ImportFailure when storing failed.
    void finish();
    // How many samples and records were queued so far; on the adding thread.
    qint64 queuedCount() const { return queuedCount_; }

private:
    struct Queued {
        QuantitySample sample;
        bool quarter = false; // a source's sample of one quarter hour
    };
    struct Block {
        std::vector<Queued> samples;
        std::size_t count = 0;
    };
    // The quarters of one source and type still being added up, in order of quarter number. Records
    // come nearly in time order; the earliest quarter is queued once more are open than a few days
    // hold.
    struct QuarterSums {
        QuantitySample key; // type, source, device and user-entered mark of the samples
        struct Sum {
            qint64 quarter;
            qint64 startMs;
            qint64 endMs;
            double value;
        };
        std::deque<Sum> open;
    };

    void queue(const QuantitySample& sample, bool quarter);
    void queueQuarter(const QuantitySample& key, const QuarterSums::Sum& sum);
    QuarterSums& quarterSumsOf(const QuantitySample& sample);
    void handOver();
    void run();

    SampleWriter& writer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Block> queued_;
    std::vector<Block> spare_;
    Block filling_;
    std::vector<QuarterSums> quarterSums_;
    std::size_t lastQuarterSums_ = 0;
    qint64 queuedCount_ = 0;
    bool closing_ = false;
    bool stopping_ = false;
    QString failure_;
    std::thread thread_;
};

// The value in the type's canonical unit; an empty unit means the canonical one. Returns the
// problem instead when the text is not a number of at least 0 or the unit does not fit the type.
struct ValueOrProblem {
    double value = 0;
    QString problem;
    bool inUnit = false;  // the problem is the unit
};
ValueOrProblem canonicalValue(QuantityType type, std::string_view value, std::string_view unit);

// "1", "true", "yes" (any case) are true.
bool isTrueText(std::string_view text);

void importExportXml(ByteSource& source, StoringThread& storing, ImportResult& result, const ByteProgress& progress);
void importCsv(ByteSource& source, StoringThread& storing, const ByteProgress& progress);

} // namespace dv::importing
