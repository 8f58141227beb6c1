// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FIT monitoring files as wearables store them: a header, definition and data messages, and a CRC.
// Steps are the cycles of the walking and running activity types (distance likewise): each
// monitoring message carries the total of its activity type since the day began at local
// midnight, so a sample is the difference to the type's previous total; a smaller total means
// the count restarted. The local offset comes from the monitoring_info message.
#include "platform/healthstore/import/ExportFormat.h"
#include "platform/healthstore/import/FormatParsers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace dv::importing {

namespace {

// 1989-12-31T00:00:00Z, FIT's epoch, in Unix seconds.
constexpr qint64 fitEpoch = 631065600;
// date_time values below this are seconds since the device started, not a time of day.
constexpr std::uint32_t firstAbsoluteTime = 0x10000000;
constexpr qint64 secondsPerDay = 86400;

// Only these three get a reading of their own. Messages with other numbers are still read to their
// end, because their timestamps move lastTimestamp_ and their bytes count in the CRC.
enum GlobalMessage : std::uint16_t { fileId = 0, monitoring = 55, monitoringInfo = 103 };
enum ActivityType : std::uint8_t { running = 1, walking = 6 };
constexpr std::uint8_t timestampField = 253;

// Takes one byte into the CRC in two half-byte steps, the low half first. It fills crcTable at
// compile time and checks the header's own CRC, which is reckoned apart from the running one in
// FitBytes.
constexpr std::uint16_t crcStep(std::uint16_t crc, std::uint8_t byte) {
    constexpr std::array<std::uint16_t, 16> table{0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00,
                                                  0x2800, 0xE401, 0xA001, 0x6C00, 0x7800, 0xB401,
                                                  0x5000, 0x9C01, 0x8801, 0x4400};
    std::uint16_t low = table[crc & 0xF];
    crc = static_cast<std::uint16_t>(((crc >> 4) & 0x0FFF) ^ low ^ table[byte & 0xF]);
    low = table[crc & 0xF];
    return static_cast<std::uint16_t>(((crc >> 4) & 0x0FFF) ^ low ^ table[(byte >> 4) & 0xF]);
}

// The same CRC a byte at a time: the step from 0 of every byte value.
constexpr auto crcTable = [] {
    std::array<std::uint16_t, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = crcStep(0, static_cast<std::uint8_t>(i));
    return table;
}();

// The file's bytes with the running CRC and the offset that error messages name.
class FitBytes {
public:
    FitBytes(ByteSource& source, const ByteProgress& progress) : bytes_(source, progress) {}

    bool atEnd() { return !bytes_.more(); }
    std::uint8_t byte() {
        std::uint8_t value = 0;
        read(&value, 1);
        return value;
    }
    // Fills out with exactly count bytes or throws. The source hands out its data in chunks, so a
    // message may be pieced together from several; the loop takes what the current chunk holds and
    // asks for more until the count is met. A count of 0 touches neither out nor the source, which
    // a message without bytes relies on.
    void read(std::uint8_t* out, std::size_t count) {
        while (count > 0) {
            if (!bytes_.more())
                fail(QStringLiteral("the file is truncated"));
            const std::string_view rest = bytes_.rest();
            const std::size_t taken = std::min(count, rest.size());
            for (std::size_t i = 0; i < taken; ++i) {
                out[i] = static_cast<std::uint8_t>(rest[i]);
                // The CRC is brought up to date here and nowhere else, so a byte that got past
                // read() would make the check at the end of the file fail.
                crc_ = static_cast<std::uint16_t>((crc_ >> 8) ^ crcTable[(crc_ ^ out[i]) & 0xFF]);
            }
            bytes_.skip(taken);
            out += taken;
            count -= taken;
        }
    }
    qint64 offset() const { return bytes_.offset(); }
    std::uint16_t crc() const { return crc_; }
    void resetCrc() { crc_ = 0; }

    // Names the current offset, which is just after the bytes last read. Where the trouble began
    // earlier, such as at a record's header, callers keep that offset and use failAt.
    [[noreturn]] void fail(const QString& message) const { failAt(offset(), message); }
    [[noreturn]] void failAt(qint64 offset, const QString& message) const {
        throw ImportFailure{
            QStringLiteral("%1, byte %2: %3").arg(bytes_.source().name()).arg(offset).arg(message)};
    }

private:
    ChunkReader bytes_;
    std::uint16_t crc_ = 0;
};

// A field of a definition that the importer reads; the others are skipped over.
struct FieldAt {
    std::uint8_t number;
    // 16 bits are enough: at most 254 fields of 255 bytes come before the last one, which makes
    // 64770.
    std::uint16_t offset; // in the message's bytes
    std::uint8_t size;
    std::uint8_t baseType;
};

// What a definition message says about the data messages of its local type. It stays in force
// until the same local type is defined again or the next chained file begins.
struct Definition {
    bool defined = false;
    bool bigEndian = false;
    std::uint16_t global = 0;
    std::size_t size = 0; // of a data message, developer fields included
    std::vector<FieldAt> fields;
};

// Decides which fields a definition keeps. Reading a further field in readFileId, readMonitoring
// or readData needs its number here too, or the lookup finds nothing.
bool isWanted(std::uint16_t global, std::uint8_t field) {
    switch (global) {
    case fileId:
        return field <= 3 || field == 8; // type, manufacturer, product, serial number, product name
    case monitoring:
        // cycles, distance, activity type, current type and intensity, 16-bit timestamp
        return field == 2 || field == 3 || field == 5 || field == 24 || field == 26 ||
               field == timestampField;
    case monitoringInfo:
        return field == 0 || field == timestampField;
    default:
        // Messages the importer has no other use for still give their time: later compressed and
        // 16-bit timestamps are completed from the last one seen, whichever message it came from.
        return field == timestampField;
    }
}

// The value of an unsigned integer field, or nothing when the field holds its invalid value.
std::optional<std::uint32_t> unsignedValue(const Definition& definition, const FieldAt& field,
                                           const std::uint8_t* bytes) {
    const std::uint8_t* at = bytes + field.offset;
    std::uint32_t value = 0;
    switch (field.size) {
    case 1:
        value = at[0];
        break;
    case 2:
        value = definition.bigEndian ? (at[0] << 8 | at[1]) : (at[1] << 8 | at[0]);
        break;
    case 4:
        // The bytes are widened before the shift, since a byte of 0x80 or more moved up by 24 does
        // not fit a signed int.
        value = definition.bigEndian ? (std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 |
                                        std::uint32_t(at[2]) << 8 | at[3])
                                     : (std::uint32_t(at[3]) << 24 | std::uint32_t(at[2]) << 16 |
                                        std::uint32_t(at[1]) << 8 | at[0]);
        break;
    default:
        return std::nullopt; // an array or a size the profile does not give this field
    }
    // Base types ending in z (0x8C uint32z and the like) mark invalid with 0, the others with all ones.
    const bool zeroInvalid = field.baseType == 0x0A || field.baseType == 0x8B || field.baseType == 0x8C;
    // Four bytes are a case of their own because shifting a 32-bit value by 32 is undefined. For
    // two bytes it gives (1 << 16) - 1 = 0xFFFF.
    const std::uint32_t allOnes = field.size == 4 ? 0xFFFFFFFFu : (1u << (8 * field.size)) - 1;
    if (zeroInvalid ? value == 0 : value == allOnes)
        return std::nullopt;
    return value;
}

QString manufacturerName(std::uint32_t manufacturer) {
    switch (manufacturer) {
    case 1:
        return QStringLiteral("Garmin");
    case 23:
        return QStringLiteral("Suunto");
    case 32:
        return QStringLiteral("Wahoo");
    case 294:
        return QStringLiteral("Coros");
    default:
        return QStringLiteral("FIT device");
    }
}

// The running total of one activity type's cycles or distance.
struct Total {
    qint64 time = 0; // Unix seconds of the last total
    std::uint32_t value = 0;
    bool known = false;
};

// Reads one source from start to end: readFile checks the frame and hands each record to
// readRecord, definitions are kept by local type, and data messages end in account, which stores
// samples as it goes. The file's CRC comes last, so samples may have gone to storing_ before
// damage is noticed.
class FitImporter {
public:
    FitImporter(ByteSource& source, StoringThread& storing, const ByteProgress& progress)
        : bytes_(source, progress), storing_(storing) {}

    void run() {
        // The body runs before the first test, so an empty source fails as truncated instead of
        // passing as a file without data.
        do
            readFile();
        while (!bytes_.atEnd()); // chained files follow one another
    }

private:
    void readFile() {
        const qint64 start = bytes_.offset();
        // The file's CRC covers the header as well, so the count starts anew before the header's
        // first byte. For a chained file this also drops what the previous one left behind.
        bytes_.resetCrc();
        const std::uint8_t headerSize = bytes_.byte();
        if (headerSize != 12 && headerSize != 14)
            bytes_.failAt(start, QStringLiteral("not a FIT file (header of %1 bytes)").arg(headerSize));
        // Holds the header without its size byte, so each index is one less than the offset in the
        // file: ".FIT" at offset 8 is found at header[7]. A 12-byte header fills only the first 11
        // places.
        std::array<std::uint8_t, 13> header{};
        bytes_.read(header.data(), headerSize - 1);
        if (header[7] != '.' || header[8] != 'F' || header[9] != 'I' || header[10] != 'T')
            bytes_.failAt(start, QStringLiteral("not a FIT file (no \".FIT\" in its header)"));
        if (headerSize == 14) {
            const std::uint16_t stated = static_cast<std::uint16_t>(header[11] | header[12] << 8);
            // The header's CRC covers its first 12 bytes: the size byte, then header[0] to
            // header[10]. A stated 0 means that the writer left it out, and is accepted.
            std::uint16_t crc = crcStep(0, headerSize);
            for (int i = 0; i < 11; ++i)
                crc = crcStep(crc, header[static_cast<std::size_t>(i)]);
            if (stated != 0 && stated != crc)
                bytes_.failAt(start, QStringLiteral("the header does not match its CRC"));
        }
        const qint64 dataSize =
            qint64(header[3]) | qint64(header[4]) << 8 | qint64(header[5]) << 16 | qint64(header[6]) << 24;
        const qint64 dataEnd = bytes_.offset() + dataSize;
        // Local types hold within one file. Without this, a chained file could have its data read
        // by a definition of the file before it.
        for (auto& definition : definitions_)
            definition = Definition{};
        // Records state no length of their own, so the end shows only in the offset. A last record
        // that overshoots dataEnd ends the loop too, and is told apart by the test after it.
        while (bytes_.offset() < dataEnd)
            readRecord();
        if (bytes_.offset() != dataEnd)
            bytes_.fail(QStringLiteral("a record runs past the data size the header states"));
        // Taken before the stated CRC is read, because those two bytes would go into the running
        // value as well.
        const std::uint16_t crc = bytes_.crc();
        const std::uint16_t stated = static_cast<std::uint16_t>(bytes_.byte() | bytes_.byte() << 8);
        if (stated != crc)
            bytes_.failAt(dataEnd, QStringLiteral("the file does not match its CRC (it is damaged)"));
    }

    void readRecord() {
        const qint64 at = bytes_.offset();
        // The top bit has to be tested first: in a compressed header the next two bits are the
        // local type, so 0x40 says nothing about a definition there.
        const std::uint8_t header = bytes_.byte();
        if (header & 0x80) {
            // A compressed timestamp: five bits of seconds after the last full timestamp.
            const std::uint32_t offset = header & 0x1F;
            // The five bits replace the low five of the last time, and a smaller value means they
            // wrapped. With a last time of 59 (32 + 27) and an offset of 2, the result is 32 + 2 +
            // 32 = 66, seven seconds later.
            std::uint32_t time = (lastTimestamp_ & ~0x1Fu) + offset;
            if (offset < (lastTimestamp_ & 0x1F))
                time += 0x20;
            readData(at, (header >> 5) & 0x3, time);
        } else if (header & 0x40) {
            // Bit 0x20 says that a list of developer fields follows the ordinary ones. Missing it
            // would leave that list to be read as records.
            readDefinition(header & 0x0F, (header & 0x20) != 0);
        } else {
            readData(at, header & 0x0F, std::nullopt);
        }
    }

    void readDefinition(int local, bool developerFields) {
        Definition& definition = definitions_[static_cast<std::size_t>(local)];
        std::array<std::uint8_t, 5> fixed{};
        bytes_.read(fixed.data(), fixed.size());
        if (fixed[1] > 1)
            bytes_.fail(QStringLiteral("a definition names an unknown byte order"));
        definition.defined = true;
        // The byte order holds for the global number just below and for the values in the data
        // messages, so it is settled before either is read.
        definition.bigEndian = fixed[1] == 1;
        definition.global = definition.bigEndian ? static_cast<std::uint16_t>(fixed[2] << 8 | fixed[3])
                                                 : static_cast<std::uint16_t>(fixed[3] << 8 | fixed[2]);
        definition.fields.clear();
        definition.size = 0;
        const std::uint8_t fieldCount = fixed[4];
        for (int i = 0; i < fieldCount; ++i) {
            std::array<std::uint8_t, 3> field{};
            bytes_.read(field.data(), field.size());
            // Fields that are not kept still add to the size. The offsets of the later fields and
            // the length of each data message depend on that.
            if (isWanted(definition.global, field[0]))
                definition.fields.push_back(
                    {field[0], static_cast<std::uint16_t>(definition.size), field[1], field[2]});
            definition.size += field[1];
        }
        if (developerFields) {
            const std::uint8_t count = bytes_.byte();
            for (int i = 0; i < count; ++i) {
                std::array<std::uint8_t, 3> field{};
                bytes_.read(field.data(), field.size());
                // Developer fields count only by their size, so that readData takes them from the
                // stream with the rest of the message.
                definition.size += field[1];
            }
        }
    }

    // at is the offset of the record's header byte, so that errors point to the start of the
    // message. compressedTime is set when that header carried the time.
    void readData(qint64 at, int local, std::optional<std::uint32_t> compressedTime) {
        const Definition& definition = definitions_[static_cast<std::size_t>(local)];
        if (!definition.defined)
            bytes_.failAt(at, QStringLiteral("a data message of local type %1 has no definition").arg(local));
        // The whole message is read before anything in it is looked at, so the stream stands at
        // the next record whatever becomes of this one. The buffer is kept between messages and
        // sized anew for each.
        message_.resize(definition.size);
        bytes_.read(message_.data(), message_.size());
        // Looks a field up by number. One that the definition lacks and one that holds its invalid
        // value both come back as nothing, so callers need only one test.
        const auto field = [&](std::uint8_t number) -> std::optional<std::uint32_t> {
            for (const FieldAt& candidate : definition.fields) {
                if (candidate.number == number)
                    return unsignedValue(definition, candidate, message_.data());
            }
            return std::nullopt;
        };
        std::optional<std::uint32_t> time = compressedTime;
        // A full timestamp in the message wins over the one from the header.
        if (const auto full = field(timestampField))
            time = full;
        if (definition.global == monitoring && !time) {
            // Only the low 16 bits of the time are given, and they are taken as the first match at
            // or after the last time. With a last time of 0x1000FFF0 and a low part of 0x0005, the
            // difference is 0x15 and the time 0x10010005.
            if (const auto low = field(26))
                time = lastTimestamp_ + ((*low - lastTimestamp_) & 0xFFFF);
        }
        // Done for each message with a time, before the message is told apart by its global
        // number, since the next shortened timestamp builds on it.
        if (time)
            lastTimestamp_ = *time;
        switch (definition.global) {
        case fileId:
            readFileId(definition, field);
            break;
        case monitoringInfo:
            // Both times are needed: the offset is local time minus UTC, so 1000007200 against
            // 1000000000 gives 7200, two hours east.
            if (const auto localTime = field(0); localTime && time && *time >= firstAbsoluteTime) {
                const qint64 offset = qint64(*localTime) - qint64(*time);
                // A difference beyond 18 hours is not taken for a zone, and whatever offset was
                // known before stays. offset_ and startUtc_ are set together, which lets account
                // test only the latter before it uses both.
                if (std::abs(offset) <= 18 * 3600) {
                    offset_ = offset;
                    startUtc_ = qint64(*time) + fitEpoch;
                }
            }
            break;
        case monitoring:
            // Without a time of day the total has no place on the calendar, so the message is
            // passed over.
            if (time && *time >= firstAbsoluteTime)
                readMonitoring(at, field, qint64(*time) + fitEpoch);
            break;
        default:
            break;
        }
    }

    // Builds the source name from maker, product and serial number, as in "Suunto Race (1234)".
    // The product number stands in when no product name is given.
    template <typename Field> void readFileId(const Definition& definition, const Field& field) {
        QString name = manufacturerName(field(1).value_or(0));
        QString product;
        for (const FieldAt& at : definition.fields) {
            // A field may have no bytes, and then the message may have none at all.
            if (at.number == 8 && at.size > 0) {
                const auto* text = reinterpret_cast<const char*>(message_.data() + at.offset);
                // The text may fill its field without a closing zero, so the length is bounded by
                // the field's size.
                product = QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, at.size))).trimmed();
            }
        }
        if (product.isEmpty()) {
            if (const auto number = field(2))
                product = QString::number(*number);
        }
        if (!product.isEmpty())
            name += ' ' + product;
        if (const auto serial = field(3))
            name += QStringLiteral(" (%1)").arg(*serial);
        sourceName_ = name.toStdString();
        // Totals of an earlier file_id may belong to another device, and a difference across the
        // two would mean nothing.
        totals_.clear();
    }

    template <typename Field> void readMonitoring(qint64 at, const Field& field, qint64 time) {
        std::optional<std::uint32_t> activity = field(5);
        if (!activity) {
            // The activity type shares its byte with the intensity, which has the upper three
            // bits: 0x66 & 0x1F gives 6, walking.
            if (const auto current = field(24))
                activity = *current & 0x1F;
        }
        // Cycles of other activity types are not steps, so those messages add nothing.
        if (!activity || (*activity != walking && *activity != running))
            return;
        // readFileId leaves a name that is never empty, so an empty one means that no file_id has
        // been read.
        if (sourceName_.empty())
            bytes_.failAt(at, QStringLiteral("monitoring data comes before the file_id message"));
        // Cycles and distance are accounted separately, and a message may carry either one.
        // Distance comes in hundredths, so 12345 is stored as 123.45.
        if (const auto cycles = field(3))
            account(QuantityType::Kind::stepCount, *activity, time, *cycles, 1);
        if (const auto distance = field(2))
            account(QuantityType::Kind::distanceWalkingRunning, *activity, time, *distance, 0.01);
    }

    // Turns the new running total of one activity type into a sample of what it added.
    void account(QuantityType::Kind kind, std::uint32_t activity, qint64 time, std::uint32_t value,
                 double scale) {
        // Each pair of kind and activity has its own count. A pair seen for the first time gets a
        // Total that is not known yet.
        Total& total = totals_[{kind, activity}];
        if (startUtc_) {
            // The day's count starts at 0 at local midnight.
            const qint64 day = localDay(time);
            // A first total counts from midnight only if the file covers that day from its start:
            // it began on another day, or at this very midnight. If it began at 08:00 and the
            // first total is 3000 at 09:00, the 3000 may hold steps from before the file, so it
            // only becomes the base for the next difference.
            const bool newDay = total.known ? day != localDay(total.time)
                                            : day != localDay(*startUtc_) || localMidnight(day) == *startUtc_;
            if (newDay)
                total = {localMidnight(day), 0, true};
        }
        // No sample is made without an earlier total, when time runs backwards, or when the span
        // is longer than a sample may be.
        if (total.known && time >= total.time && (time - total.time) * 1000 <= SampleWriter::maxDurationMs) {
            // A smaller total means the device restarted its count since the last one.
            const std::uint32_t added = value >= total.value ? value - total.value : value;
            if (added > 0) {
                sample_.type = QuantityType(kind);
                sample_.startMs = total.time * 1000;
                sample_.endMs = time * 1000;
                sample_.value = added * scale;
                sample_.sourceName = sourceName_;
                sample_.deviceModel = deviceModelOf(DeviceKind::watch);
                sample_.wasUserEntered = false;
                storing_.addToQuarters(sample_);
            }
        }
        // Kept even when no sample came of it, so that a first total or one after a long gap is
        // the base of the next difference.
        total = {time, value, true};
    }

    qint64 localDay(qint64 time) const {
        // Rounds down for times before 1970 too, where division alone rounds towards zero: -1 /
        // 86400 is 0, but the second belongs to day -1. Needs offset_ to be set.
        const qint64 local = time + *offset_;
        return local / secondsPerDay - (local % secondsPerDay < 0 ? 1 : 0);
    }
    qint64 localMidnight(qint64 day) const { return day * secondsPerDay - *offset_; }

    FitBytes bytes_;
    StoringThread& storing_;
    // One place for each value of the four-bit local type, so an index from a record header is in
    // range.
    std::array<Definition, 16> definitions_;
    std::vector<std::uint8_t> message_;
    // In FIT's own seconds, not Unix time, because the shortened timestamps are completed from its
    // low bits.
    std::uint32_t lastTimestamp_ = 0;
    std::optional<qint64> offset_;   // local time minus UTC, from monitoring_info
    std::optional<qint64> startUtc_; // the monitoring_info's time, with the offset
    std::string sourceName_;
    std::map<std::pair<QuantityType::Kind, std::uint32_t>, Total> totals_;
    QuantitySample sample_;
};

} // namespace

// Tells a FIT file by its first 12 bytes: the header size, then ".FIT" at offset 8. The length is
// tested first, so a shorter head is turned down before its bytes are looked at.
bool looksLikeFit(std::string_view head) {
    return head.size() >= 12 && (head[0] == 12 || head[0] == 14) && head.substr(8, 4) == ".FIT";
}

void importFit(ByteSource& source, StoringThread& storing, const ByteProgress& progress) {
    FitImporter(source, storing, progress).run();
}

namespace {

class FitFormat final : public ExportFormat {
public:
    QString name() const override { return QStringLiteral("Garmin FIT"); }
    QStringList filePatterns() const override { return {QStringLiteral("*.fit"), QStringLiteral("*.FIT")}; }

    std::vector<const ExportEntry*> claim(const ExportContents& contents) const override {
        std::vector<const ExportEntry*> claimed;
        for (const ExportEntry& entry : contents.entries()) {
            const QByteArray head = contents.head(entry);
            // The content decides and not the name, so a FIT file with another suffix is claimed
            // as well.
            if (looksLikeFit({head.constData(), static_cast<std::size_t>(head.size())}))
                claimed.push_back(&entry);
        }
        return claimed;
    }

    void import(const ExportContents& contents, std::span<const ExportEntry* const> entries,
                ImportContext& context) const override {
        // Each entry gets its own FitImporter, so zone offset, totals and device name do not pass
        // from one file to the next.
        for (const ExportEntry* entry : entries)
            importFit(*contents.open(*entry), context.storing, context.progressOf(*entry));
    }
};

} // namespace

const ExportFormat& fitFormat() {
    static const FitFormat format;
    return format;
}

} // namespace dv::importing
