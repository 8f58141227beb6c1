// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/import/HealthImport.h"

#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/healthstore/import/ExportFormat.h"
#include "platform/healthstore/import/ImportSupport.h"
#include "platform/sqlite/Sqlite.h"

#include <QFileInfo>
#include <QtEndian>

#include <unzip.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace dv {

namespace importing {

namespace {

// Folds the letters A to Z only, whatever the locale; other bytes, including those of multi-byte
// UTF-8 characters, must match exactly.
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

// Passes the length along because a string_view need not end in a null character.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

FileSource::FileSource(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::ReadOnly))
        throw ImportFailure{QStringLiteral("%1: %2").arg(path, file_.errorString())};
}

// May return fewer bytes than asked for, and 0 at the end of the file. A read error becomes an
// ImportFailure, so callers see no negative count.
qint64 FileSource::read(char* buffer, qint64 size) {
    const qint64 count = file_.read(buffer, size);
    if (count < 0)
        throw ImportFailure{QStringLiteral("%1: %2").arg(name(), file_.errorString())};
    return count;
}

// A sequential source such as a pipe has no size to ask for, so 0 stands for an unknown total.
qint64 FileSource::total() const { return file_.isSequential() ? 0 : file_.size(); }

QString FileSource::name() const { return QFileInfo(file_.fileName()).fileName(); }

namespace {

const QString archiveUnreadable = QStringLiteral("the archive could not be read");
const QString archiveDamaged = QStringLiteral("the archive is damaged");

// Where the export's entry lies in the archive and what reading it must give.
struct ZipEntry {
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc = 0;
    quint64 compressedSize = 0;
    quint64 size = 0;
    quint64 localHeaderOffset = 0;
};

constexpr quint32 centralHeaderSignature = 0x02014b50;
constexpr quint32 localHeaderSignature = 0x04034b50;
constexpr qint64 centralHeaderSize = 46;
constexpr qint64 localHeaderSize = 30;
constexpr quint16 zip64ExtraId = 0x0001;
constexpr quint32 fullField = 0xffffffff; // the value is in the zip64 extra field
constexpr quint16 storedMethod = 0;
constexpr quint16 deflatedMethod = 8;
constexpr quint16 encryptedFlag = 0x0001;

// Does no bounds check: the caller must have made sure that sizeof(T) bytes lie at that position.
// The position need not be aligned.
template <typename T> T littleEndianAt(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<T>(bytes.constData() + at);
}

// The name of the archive's current entry; empty when its header cannot be read.
std::string currentEntryName(unzFile archive) {
    // Asks twice: the first call gives the length of the name, the second fills a buffer of
    // exactly that length.
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return {};
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(archive, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr,
                                0) != UNZ_OK)
        return {};
    return name;
}

// Leaves the file position just behind the bytes read. centralEntry and entryNameAt rely on this
// to read the name that follows the header. A failed seek or a short read shows in the size of the
// result, which callers must check.
QByteArray readAt(QFile& file, qint64 offset, qint64 size) {
    if (!file.seek(offset))
        return {};
    return file.read(size);
}

// The entry whose central directory record starts at `offset`. minizip finds the record but
// takes a full 32-bit field for the value itself, so the sizes and the offset are read here, with
// the zip64 extra field's values where the record's own fields are full.
ZipEntry centralEntry(QFile& file, qint64 offset) {
    const QByteArray header = readAt(file, offset, centralHeaderSize);
    if (header.size() != centralHeaderSize || littleEndianAt<quint32>(header, 0) != centralHeaderSignature)
        throw ImportFailure{archiveDamaged};
    ZipEntry entry;
    entry.flags = littleEndianAt<quint16>(header, 8);
    entry.method = littleEndianAt<quint16>(header, 10);
    entry.crc = littleEndianAt<quint32>(header, 16);
    const quint32 compressedSize = littleEndianAt<quint32>(header, 20);
    const quint32 size = littleEndianAt<quint32>(header, 24);
    const quint32 localHeaderOffset = littleEndianAt<quint32>(header, 42);
    // The 32-bit values are kept in locals as well, because the test for a full field must look at
    // the record's own value and not at the 64-bit one that may replace it.
    entry.compressedSize = compressedSize;
    entry.size = size;
    entry.localHeaderOffset = localHeaderOffset;
    const quint16 nameLength = littleEndianAt<quint16>(header, 28);
    const quint16 extraLength = littleEndianAt<quint16>(header, 30);
    // The name and the extra fields follow the fixed header directly, so one read takes both; the
    // extra fields then begin at nameLength.
    const QByteArray variable = file.read(nameLength + extraLength);
    if (variable.size() != nameLength + extraLength)
        throw ImportFailure{archiveDamaged};

    // The zip64 field holds, in this order, each of these whose own field is full.
    std::vector<quint64*> inExtra;
    // Collects where the 64-bit values go. If just the offset is full, the first eight bytes of
    // the zip64 field are the offset; if the size is full too, the offset comes second.
    for (auto [own, value] : {std::pair{size, &entry.size}, std::pair{compressedSize, &entry.compressedSize},
                              std::pair{localHeaderOffset, &entry.localHeaderOffset}}) {
        if (own == fullField)
            inExtra.push_back(value);
    }
    // Walks the extra fields, each a two-byte id, a two-byte length and that many bytes: a field
    // at 20 with length 9 puts the next one at 33. The walk stops as soon as nothing is left to
    // fill in.
    for (qsizetype at = nameLength; !inExtra.empty() && at + 4 <= variable.size();) {
        const quint16 id = littleEndianAt<quint16>(variable, at);
        const quint16 length = littleEndianAt<quint16>(variable, at + 2);
        at += 4;
        if (at + length > variable.size())
            break;
        if (id == zip64ExtraId) {
            // Eight bytes are needed for each missing value, so two full fields need a length of
            // at least 16. Without this test the reads below could run past the field.
            if (length < static_cast<qsizetype>(inExtra.size() * sizeof(quint64)))
                throw ImportFailure{archiveDamaged};
            for (std::size_t i = 0; i < inExtra.size(); ++i)
                *inExtra[i] =
                    littleEndianAt<quint64>(variable, at + static_cast<qsizetype>(i * sizeof(quint64)));
            inExtra.clear();
        }
        at += length;
    }
    // A full field without its zip64 value would otherwise pass for a real size or offset of
    // 4294967295.
    if (!inExtra.empty())
        throw ImportFailure{archiveDamaged};
    return entry;
}

// Where the entry's data starts: after its local header.
qint64 dataOffset(QFile& file, const ZipEntry& entry) {
    // Compared as unsigned before the cast, so that a huge offset is refused here instead of
    // turning negative.
    if (entry.localHeaderOffset > static_cast<quint64>(file.size()))
        throw ImportFailure{archiveDamaged};
    const auto headerOffset = static_cast<qint64>(entry.localHeaderOffset);
    const QByteArray header = readAt(file, headerOffset, localHeaderSize);
    if (header.size() != localHeaderSize || littleEndianAt<quint32>(header, 0) != localHeaderSignature)
        throw ImportFailure{archiveDamaged};
    // Uses the lengths in the local header, since the extra field there may differ in length from
    // the one in the central directory. A name of 8 bytes and an extra field of 20 put the data 58
    // bytes behind the header's start.
    return headerOffset + localHeaderSize + littleEndianAt<quint16>(header, 26) +
           littleEndianAt<quint16>(header, 28);
}

// The name in the central record at `offset`.
QString entryNameAt(QFile& file, qint64 offset) {
    // Gives an empty name instead of throwing, because the name serves only for messages. The
    // constructor reads the same record again through centralEntry, which reports the damage.
    const QByteArray header = readAt(file, offset, centralHeaderSize);
    if (header.size() != centralHeaderSize || littleEndianAt<quint32>(header, 0) != centralHeaderSignature)
        return {};
    return QString::fromUtf8(file.read(littleEndianAt<quint16>(header, 28)));
}

} // namespace

// The entry's bytes as they come off the disk, and what the whole entry must add up to.
struct ZipEntrySource::Inflation {
    z_stream stream{};
    bool deflated = false;
    quint64 compressedLeft = 0;
    quint32 expectedCrc = 0;
    quint64 expectedSize = 0;
    quint32 crc = 0;
    quint64 size = 0;
    std::array<char, 64 * 1024> input{};

    ~Inflation() {
        // Set only after inflateInit2 has succeeded, so that inflateEnd is not called on a stream
        // that was not set up.
        if (deflated)
            inflateEnd(&stream);
    }
};

ZipEntrySource::ZipEntrySource(const QString& path, const ZipEntryPosition& position) : file_(path) {
    if (!file_.open(QIODevice::ReadOnly))
        throw ImportFailure{QStringLiteral("%1: %2").arg(path, file_.errorString())};
    const auto centralOffset = static_cast<qint64>(position.centralDirectoryOffset);
    // Set before the checks that follow, because the handler below puts this name in front of
    // their messages.
    name_ = QStringLiteral("%1 (%2)").arg(QFileInfo(path).fileName(), entryNameAt(file_, centralOffset));
    try {
        const ZipEntry entry = centralEntry(file_, centralOffset);
        if (entry.flags & encryptedFlag)
            throw ImportFailure{QStringLiteral("the entry is encrypted")};
        if (entry.method != storedMethod && entry.method != deflatedMethod)
            throw ImportFailure{QStringLiteral("the entry is compressed in a way this program cannot read")};
        const qint64 data = dataOffset(file_, entry);
        // With a file of 1000 bytes and data starting at 100, at most 900 compressed bytes are
        // accepted. The min keeps the difference from going negative when the data would start
        // past the end; cast to unsigned, a negative difference would let almost any size through.
        if (entry.compressedSize > static_cast<quint64>(file_.size() - std::min(data, file_.size())))
            throw ImportFailure{archiveDamaged};
        if (!file_.seek(data))
            throw ImportFailure{archiveUnreadable};
        auto inflation = std::make_unique<Inflation>();
        inflation->compressedLeft = entry.compressedSize;
        inflation->expectedCrc = entry.crc;
        inflation->expectedSize = entry.size;
        if (entry.method == deflatedMethod) {
            // Raw deflate: a zip entry has no zlib header.
            if (inflateInit2(&inflation->stream, -MAX_WBITS) != Z_OK)
                throw ImportFailure{QStringLiteral("out of memory")};
            inflation->deflated = true;
        }
        inflation_ = std::move(inflation);
        // The stated size is a 64-bit unsigned number from the archive, so it is capped to what
        // qint64 holds.
        total_ = static_cast<qint64>(std::min<quint64>(entry.size, std::numeric_limits<qint64>::max()));
    } catch (const ImportFailure& failure) {
        throw ImportFailure{QStringLiteral("%1: %2").arg(name_, failure.message)};
    }
}

// minizip walks the directory while a second handle on the same file reads each record's sizes.
// One unreadable entry fails the whole listing; folders are left out of it.
std::vector<ZipListing> listZip(const QString& archivePath) {
    const QString name = QFileInfo(archivePath).fileName();
    const unzFile archive = unzOpen64(QFile::encodeName(archivePath).constData());
    if (!archive)
        throw ImportFailure{QStringLiteral("%1: not a readable zip archive").arg(name)};
    // Closes the archive on each way out, the throws below included.
    const std::unique_ptr<void, int (*)(unzFile)> closing(archive, unzClose);
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportFailure{QStringLiteral("%1: %2").arg(name, file.errorString())};
    std::vector<ZipListing> listing;
    int at = unzGoToFirstFile(archive);
    for (; at == UNZ_OK; at = unzGoToNextFile(archive)) {
        const std::string entryName = currentEntryName(archive);
        unz64_file_pos position;
        if (entryName.empty() || unzGetFilePos64(archive, &position) != UNZ_OK)
            throw ImportFailure{QStringLiteral("%1: %2").arg(name, archiveDamaged)};
        // A name that ends in a slash stands for a folder, which has no contents to import.
        if (entryName.ends_with('/'))
            continue;
        // The size from the record itself: minizip's is wrong for zip64 entries.
        ZipEntry entry;
        try {
            entry = centralEntry(file, static_cast<qint64>(position.pos_in_zip_directory));
        } catch (const ImportFailure& failure) {
            throw ImportFailure{QStringLiteral("%1 (%2): %3").arg(name, fromUtf8(entryName), failure.message)};
        }
        // Keeps the position of the record, from which a ZipEntrySource can later open the entry
        // without walking the directory again.
        listing.push_back({fromUtf8(entryName),
                           static_cast<qint64>(std::min<quint64>(entry.size, std::numeric_limits<qint64>::max())),
                           {position.pos_in_zip_directory, position.num_of_file}});
    }
    // The walk should end with the end-of-list code. Anything else means it broke off, and a
    // partial listing must not pass for a complete one.
    if (at != UNZ_END_OF_LIST_OF_FILE)
        throw ImportFailure{QStringLiteral("%1: %2").arg(name, at == UNZ_ERRNO ? archiveUnreadable : archiveDamaged)};
    return listing;
}

ZipEntrySource::~ZipEntrySource() = default;

// Fills the buffer from the stored or inflated bytes and checks the whole entry once its end is
// reached. The last bytes may be returned before the end is noticed, so a caller must read on
// until it gets 0 for the checksum to be compared.
qint64 ZipEntrySource::read(char* buffer, qint64 size) {
    if (!inflation_)
        return 0;
    Inflation& inflation = *inflation_;
    z_stream& stream = inflation.stream;
    // zlib counts in uInt, so a call delivers at most 1 GiB; callers must go by the returned
    // count.
    const auto wanted = static_cast<uInt>(std::min<qint64>(size, 1 << 30));
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = wanted;
    bool ended = false;
    while (stream.avail_out > 0 && !ended) {
        if (stream.avail_in == 0) {
            if (inflation.compressedLeft == 0) {
                // A deflated stream ends by itself; one that runs out of bytes first is cut short.
                if (inflation.deflated)
                    throw ImportFailure{QStringLiteral("%1: %2").arg(name_, archiveDamaged)};
                ended = true;
                break;
            }
            const qint64 count = file_.read(
                inflation.input.data(),
                static_cast<qint64>(std::min<quint64>(inflation.compressedLeft, inflation.input.size())));
            if (count <= 0)
                throw ImportFailure{QStringLiteral("%1: %2").arg(name_, archiveUnreadable)};
            inflation.compressedLeft -= static_cast<quint64>(count);
            stream.next_in = reinterpret_cast<Bytef*>(inflation.input.data());
            stream.avail_in = static_cast<uInt>(count);
        }
        if (inflation.deflated) {
            const int code = inflate(&stream, Z_NO_FLUSH);
            if (code == Z_STREAM_END)
                ended = true;
            else if (code == Z_MEM_ERROR)
                throw ImportFailure{QStringLiteral("%1: out of memory").arg(name_)};
            else if (code != Z_OK)
                throw ImportFailure{QStringLiteral("%1: %2").arg(name_, archiveDamaged)};
        } else {
            // Stored bytes are copied through the same stream fields that inflate would advance,
            // so the loop and the count of produced bytes work alike for both methods.
            const uInt count = std::min(stream.avail_in, stream.avail_out);
            std::memcpy(stream.next_out, stream.next_in, count);
            stream.next_in += count;
            stream.avail_in -= count;
            stream.next_out += count;
            stream.avail_out -= count;
        }
    }
    const uInt produced = wanted - stream.avail_out;
    // The checksum is carried from call to call and covers the uncompressed bytes, which is what
    // the zip record states.
    inflation.crc =
        static_cast<quint32>(crc32_z(inflation.crc, reinterpret_cast<const Bytef*>(buffer), produced));
    inflation.size += produced;
    // An entry that inflates past its stated size is not what the archive says it is.
    if (inflation.size > inflation.expectedSize || ended) {
        if (inflation.size != inflation.expectedSize || inflation.crc != inflation.expectedCrc)
            throw ImportFailure{QStringLiteral("%1: the entry does not match its checksum").arg(name_)};
        // Without its state, read() returns 0 from now on, which tells the caller that the entry
        // is finished.
        inflation_.reset();
    }
    return produced;
}

namespace {

// Samples cross to the other thread in blocks, so the lock is taken once per 512 samples. With
// four blocks queued, 2048 samples wait at most before the reading side is held up.
constexpr std::size_t blockSize = 512;
constexpr std::size_t mostQueuedBlocks = 4;
// Quarters of one source still open before the earliest is queued: ten days.
constexpr std::size_t mostOpenQuarters = 960;

} // namespace

StoringThread::StoringThread(SampleWriter& writer) : writer_(writer) {
    // The block must have its full size before the first sample arrives, because samples are
    // assigned by index and not appended.
    filling_.samples.resize(blockSize);
    thread_ = std::thread([this] { run(); });
}

// After a successful finish() the thread is already joined and nothing remains to be done.
// Otherwise the import broke off, and stopping_ makes the thread quit after the block in hand,
// leaving the queued ones unwritten.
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
    // Counts the samples handed in, not the quarters they are summed into, so the progress report
    // follows the records read.
    ++queuedCount_;
    queue(sample, false);
}

// Splits a sample among the quarters it touches, in proportion to time, and adds each share to
// that source's open sums. A record of 100 from 10:10 to 10:20 gives 50 to the quarter from 10:00
// and 50 to the one from 10:15. A sample longer than a quarter is queued whole.
void StoringThread::addToQuarters(const QuantitySample& sample) {
    ++queuedCount_;
    // A sample the writer refuses is queued as it is, for the writer to say what is wrong.
    if (SampleWriter::spanProblem(sample.startMs, sample.endMs) ||
        sample.endMs - sample.startMs > storage::quarterMs) {
        queue(sample, false);
        return;
    }
    const qint64 durationMs = sample.endMs - sample.startMs;
    QuarterSums& sums = quarterSumsOf(sample);
    const qint64 first = storage::floorDiv(sample.startMs, storage::quarterMs);
    // The end is exclusive: a sample that ends exactly at 10:15 must not open the quarter that
    // starts there. A sample without duration belongs to the quarter it starts in.
    const qint64 last = durationMs == 0 ? first : storage::floorDiv(sample.endMs - 1, storage::quarterMs);
    for (qint64 quarter = first; quarter <= last; ++quarter) {
        const qint64 fromMs = std::max(sample.startMs, quarter * storage::quarterMs);
        const qint64 toMs = std::min(sample.endMs, (quarter + 1) * storage::quarterMs);
        // A sample without duration gives its whole value to its one quarter, which also avoids
        // dividing by zero.
        const double share = durationMs == 0 ? sample.value
                                              : sample.value * static_cast<double>(toMs - fromMs) /
                                                    static_cast<double>(durationMs);
        // Records come nearly in time order: the quarter is the latest open one, or close to it.
        auto place = sums.open.end();
        // The search runs from the back and stops at the first place whose predecessor is earlier.
        // This keeps the open sums in ascending order with one entry per quarter.
        while (place != sums.open.begin() && std::prev(place)->quarter >= quarter)
            --place;
        if (place != sums.open.end() && place->quarter == quarter) {
            // The stored span covers just the time the records reach. Records from 10:02 to 10:04
            // and from 10:09 to 10:11 give 10:02 to 10:11, not the full quarter.
            place->startMs = std::min(place->startMs, fromMs);
            place->endMs = std::max(place->endMs, toMs);
            place->value += share;
        } else {
            sums.open.insert(place, QuarterSums::Sum{quarter, fromMs, toMs, share});
        }
    }
    // Limits the memory for a long export. The front is the earliest quarter, the one least likely
    // to receive more when records come nearly in order.
    while (sums.open.size() > mostOpenQuarters) {
        queueQuarter(sums.key, sums.open.front());
        sums.open.pop_front();
    }
}

// Samples share sums only if type, user-entered flag, source name and device model all agree. The
// last match is tried first, since neighbouring records tend to come from the same source.
StoringThread::QuarterSums& StoringThread::quarterSumsOf(const QuantitySample& sample) {
    const auto same = [&](const QuarterSums& sums) {
        return sums.key.type == sample.type && sums.key.wasUserEntered == sample.wasUserEntered &&
               sums.key.sourceName == sample.sourceName && sums.key.deviceModel == sample.deviceModel;
    };
    if (lastQuarterSums_ < quarterSums_.size() && same(quarterSums_[lastQuarterSums_]))
        return quarterSums_[lastQuarterSums_];
    const auto found = std::find_if(quarterSums_.begin(), quarterSums_.end(), same);
    // When nothing matches, the index equals the current size, which is where the new element is
    // about to go. With three sets present it becomes 3, the place of the fourth.
    lastQuarterSums_ = static_cast<std::size_t>(found - quarterSums_.begin());
    if (found != quarterSums_.end())
        return *found;
    QuarterSums sums;
    // The whole sample serves as the key; its times and value belong to the first record and are
    // replaced in queueQuarter.
    sums.key = sample;
    return quarterSums_.emplace_back(std::move(sums));
}

void StoringThread::queueQuarter(const QuantitySample& key, const QuarterSums::Sum& sum) {
    Queued& queued = filling_.samples[filling_.count];
    // Copies the key first and then overwrites times and value, so the order of these assignments
    // matters.
    queued.sample = key;
    queued.sample.startMs = sum.startMs;
    queued.sample.endMs = sum.endMs;
    queued.sample.value = sum.value;
    queued.quarter = true;
    if (++filling_.count == blockSize)
        handOver();
}

void StoringThread::queue(const QuantitySample& sample, bool quarter) {
    // Assigning into a used block keeps the capacity of its texts: no allocation per sample.
    Queued& queued = filling_.samples[filling_.count];
    queued.sample = sample;
    queued.quarter = quarter;
    if (++filling_.count == blockSize)
        handOver();
}

// Blocks while the queue is full, which keeps reading from running ahead of storing. A failure on
// the storing thread also ends the wait and is thrown here, on the importing thread.
void StoringThread::handOver() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queued_.size() < mostQueuedBlocks || !failure_.isEmpty(); });
    if (!failure_.isEmpty())
        throw ImportFailure{failure_};
    queued_.push_back(std::move(filling_));
    if (spare_.empty()) {
        filling_ = Block{std::vector<Queued>(blockSize), 0};
    } else {
        // A spare block still holds its old samples. Only the count is reset, because entries from
        // count onwards are not read.
        filling_ = std::move(spare_.back());
        spare_.pop_back();
        filling_.count = 0;
    }
    changed_.notify_all();
}

// Must follow the last sample. The open quarters are queued first, since they may fill blocks,
// then the partly filled block; closing_ is set last, so that the thread does not leave before
// these arrive.
void StoringThread::finish() {
    for (QuarterSums& sums : quarterSums_) {
        for (const QuarterSums::Sum& sum : sums.open)
            queueQuarter(sums.key, sum);
        sums.open.clear();
    }
    if (filling_.count > 0)
        handOver();
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
    // Read without the lock, as the thread has been joined. This catches a failure in the last
    // blocks, after which no handOver() would have reported it.
    if (!failure_.isEmpty())
        throw ImportFailure{failure_};
}

// Closing lets the queue run empty before the thread ends, whereas stopping ends it at once. The
// lock is not held while a block is written, so the importing thread can go on queueing.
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
        // Wakes handOver(), which may be waiting for room in the queue.
        changed_.notify_all();
        try {
            for (std::size_t i = 0; i < block.count; ++i) {
                const Queued& queued = block.samples[i];
                if (queued.quarter)
                    writer_.addQuarterSample(queued.sample);
                else
                    writer_.add(queued.sample);
            }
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

// The last field of the result tells a problem with the unit (true) from one with the number
// (false).
ValueOrProblem canonicalValue(QuantityType type, std::string_view value, std::string_view unit) {
    double number = 0;
    // from_chars ignores the locale and takes neither leading spaces nor a plus sign. The end must
    // be the end of the text, so "12 km" is refused; "inf" and "nan" do parse, hence the test for
    // a finite number.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(number) || number < 0)
        return {0, QStringLiteral("'%1' is not a number of at least 0").arg(fromUtf8(value)), false};
    // Without a unit the number is returned as it stands, taken to be in the canonical unit
    // already.
    if (unit.empty())
        return {number, {}, false};
    const auto parsed = HealthUnit::fromString(unit);
    if (!parsed || parsed->dimension() != type.canonicalUnit().dimension())
        return {0, QStringLiteral("'%1' is not a unit of %2").arg(fromUtf8(unit), type.name()), true};
    return {number * parsed->baseUnits(), {}, false};
}

// Any other text counts as false, an empty one or one with surrounding spaces included.
bool isTrueText(std::string_view text) {
    return text == "1" || equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "yes");
}

} // namespace importing

bool holdsExportReadTogether(const QString& folder) {
    using namespace importing;
    try {
        const auto contents = ExportContents::open(folder);
        // Tries the formats until one both reads its files together and claims something in the
        // folder.
        return std::ranges::any_of(exportFormats(), [&](const ExportFormat* format) {
            return format->readsFilesTogether() && !format->claim(*contents).empty();
        });
    } catch (const ImportFailure&) {
        return false; // unreadable now: its files are looked at one by one, and report the fault
    }
}

// Reports an ImportFailure or a HealthStoreFailure through the result's error text instead of
// letting it out.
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
            // The order of exportFormats() decides between formats: if two claim entry 3, the
            // earlier keeps it and the later loses it from its list. This relies on index being
            // the entry's position in entries().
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
        // Writing begins only once some format has claimed an entry, so a file that is no export
        // returns before this.
        const auto writer = store.beginWrite();
        {
            // Declared after the writer and inside its own block, so that on a throw the thread is
            // joined before the writer it uses is destroyed.
            StoringThread storing(*writer);
            ByteProgress bytes;
            if (progress) {
                // Captures storing and result by reference, so it must not be called after this
                // block.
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
            // The writer is used by the storing thread until this returns; only then may this
            // thread commit and read its counts.
            storing.finish();
        }
        writer->commit();
        result.added = writer->addedCount();
        // If 100 samples were offered and 90 added, 10 are reported as already stored.
        result.alreadyStored = writer->offeredCount() - writer->addedCount();
        result.replaced = writer->replacedCount();
    } catch (const ImportFailure& failure) {
        // Starts from an empty result, so that counts gathered before the failure are not shown
        // beside the error.
        result = ImportResult{};
        result.error = failure.message;
    } catch (const HealthStoreFailure& failure) {
        result = ImportResult{};
        result.error = failure.error().message;
    }
    return result;
}

} // namespace dv
