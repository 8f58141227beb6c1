// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The health-app export: <HealthData> holding <Record> elements, read with expat as a stream.
#include "platform/healthstore/import/ExportFormat.h"
#include "platform/healthstore/import/ImportSupport.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <expat.h>
#include <memory>

namespace dv::importing {

namespace {

// Recognises health-app XML exports and turns their step, distance and active energy records into
// queued samples. A claimed entry is streamed in 1 MB chunks through expat, whose callbacks track
// nesting depth, fill one reused sample at a record's start tag, adjust it from nested metadata
// and queue it at the end tag. Expat's memory is charged to a per-thread counter, so a parser must
// be created, used and freed on one thread. A problem found in a callback is kept as text, stops
// the parser and is thrown once expat has returned.
constexpr qint64 chunkSize = 1 << 20;

// Expat holds a whole start tag (all of its attributes) and every open element in memory, so a
// hostile file could make it take any amount: its allocations are held to a budget, far above what
// a real export needs. Expat's allocator gets no context and each parser lives on one thread, so
// the budget is the thread's.
constexpr std::size_t parserMemoryBudget = 64 << 20;
// Sum of the sizes requested for blocks still live on this thread, without their headers. It stays
// at or below the budget, so the subtraction in withinBudget() cannot wrap.
thread_local std::size_t parserMemoryUsed = 0;
// Lets outOfMemory() tell a spent budget from a failed malloc, since expat reports both as the
// same error.
thread_local bool parserMemoryExhausted = false;

// Stored in front of each block because free and realloc are not told the old size. The alignment
// pads the header so that the address just after it is still aligned for any ordinary type, as
// expat expects from malloc.
struct alignas(std::max_align_t) BlockHeader {
    std::size_t size;
};

bool withinBudget(std::size_t growth) {
    if (growth <= parserMemoryBudget - parserMemoryUsed)
        return true;
    parserMemoryExhausted = true;
    return false;
}

// The budget check comes first and also bounds size, so adding the header size below cannot
// overflow. The counter changes only after malloc has succeeded.
void* budgetedMalloc(std::size_t size) {
    if (!withinBudget(size))
        return nullptr;
    auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
    if (!header)
        return nullptr;
    header->size = size;
    parserMemoryUsed += size;
    return header + 1;
}

void budgetedFree(void* block) {
    if (!block)
        return;
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    parserMemoryUsed -= header->size;
    std::free(header);
}

// Charges only the growth: a block going from 1000 to 1500 bytes needs 500 free in the budget. On
// failure the old block and its charge stay untouched, as realloc's contract demands, and expat
// still frees it later.
void* budgetedRealloc(void* block, std::size_t size) {
    if (!block)
        return budgetedMalloc(size);
    BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
    // Read before realloc, which may move the block and leave header dangling.
    const std::size_t before = header->size;
    if (size > before && !withinBudget(size - before))
        return nullptr;
    auto* moved = static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + size));
    if (!moved)
        return nullptr;
    moved->size = size;
    parserMemoryUsed = parserMemoryUsed - before + size;
    return moved + 1;
}

// Clears the flag left by an earlier parser on this thread but not the byte counter, which falls
// by itself as blocks are freed. Without an encoding argument expat takes the encoding from the
// document.
XML_Parser newBudgetedParser() {
    static const XML_Memory_Handling_Suite budgetedMemory{&budgetedMalloc, &budgetedRealloc, &budgetedFree};
    parserMemoryExhausted = false;
    return XML_ParserCreate_MM(nullptr, &budgetedMemory, nullptr);
}

// "2019-05-17 10:34:46 -0400" (also with "T" and an offset written "-04:00" or "Z").
std::optional<qint64> parseExportDate(std::string_view text) {
    // Reads a fixed-width number, or gives -1 for a non-digit or a range past the end, which the
    // range checks below then refuse.
    const auto digits = [&](std::size_t at, std::size_t count) -> int {
        if (at + count > text.size())
            return -1;
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const int year = digits(0, 4);
    const int month = digits(5, 2);
    const int day = digits(8, 2);
    const int hour = digits(11, 2);
    const int minute = digits(14, 2);
    const int second = digits(17, 2);
    // Second 60 admits a leap second, which comes out as the first second of the next minute.
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 60)
        return std::nullopt;
    // What follows the seconds must be an offset. A date without one is refused, because its
    // instant would be unknown.
    std::string_view rest = text.substr(19);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    int offsetMinutes = 0;
    if (rest == "Z") {
        offsetMinutes = 0;
    } else if (rest.size() == 5 || (rest.size() == 6 && rest[3] == ':')) {
        const int sign = rest[0] == '+' ? 1 : rest[0] == '-' ? -1 : 0;
        const std::string_view clock = rest.substr(1);
        const int hours = (clock[0] - '0') * 10 + (clock[1] - '0');
        // Without its sign, "04:00" has the minutes at index 3 and "0400" at index 2. The numbers
        // are computed before the digits are checked, but the indexes are in range for both
        // lengths and a bad result is dropped by the check below.
        const std::size_t minuteAt = clock.size() == 5 ? 3 : 2;
        const int minutes = (clock[minuteAt] - '0') * 10 + (clock[minuteAt + 1] - '0');
        const bool valid = sign != 0 && std::isdigit(static_cast<unsigned char>(clock[0])) &&
                           std::isdigit(static_cast<unsigned char>(clock[1])) &&
                           std::isdigit(static_cast<unsigned char>(clock[minuteAt])) &&
                           std::isdigit(static_cast<unsigned char>(clock[minuteAt + 1])) && hours < 24 && minutes < 60;
        if (!valid)
            return std::nullopt;
        offsetMinutes = sign * (hours * 60 + minutes);
    } else {
        return std::nullopt;
    }
    // Days since 1970-01-01 of a proleptic Gregorian date.
    const int y = year - (month <= 2 ? 1 : 0);
    // The year starts in March here, so a leap day is the last day of its year. Subtracting 399
    // makes the division round down for negative years: y = -1 gives era -1, not 0.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // For 17 May, March-based month 2 gives (153 * 2 + 2) / 5 = 61 days before the month, and 61 +
    // 17 - 1 = 77.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 2019-05-17 the era is 5 and dayOfEra 7016, so 730485 + 7016 - 719468 = 18033 days.
    const qint64 days = static_cast<qint64>(era) * 146097 + dayOfEra - 719468;
    // The offset is subtracted to get UTC: 10:34:46 at -0400 has offsetMinutes -240, so 14400
    // seconds are added, giving 14:34:46 UTC.
    const qint64 seconds = ((days * 24 + hour) * 60 + minute) * 60 + second - offsetMinutes * 60LL;
    return seconds * 1000;
}

// "<<HKDevice: 0x…>, name:Apple Watch, manufacturer:Apple Inc., model:Watch, hardware:…>": the
// model, the only part that says what kind of device it is (the address changes per record).
std::string_view deviceModel(std::string_view device) {
    const std::size_t at = device.find("model:");
    if (at == std::string_view::npos)
        return {};
    std::string_view model = device.substr(at + 6);
    model = model.substr(0, model.find_first_of(",>"));
    while (!model.empty() && model.back() == ' ')
        model.remove_suffix(1);
    return model;
}

// Matches the whole identifier, case included. No value means the record is only counted, not
// imported.
std::optional<QuantityType> recordType(const char* type) {
    static const std::array<std::pair<const char*, QuantityType>, 3> types{{
        {HKQuantityTypeIdentifierStepCount, QuantityType(QuantityType::Kind::stepCount)},
        {HKQuantityTypeIdentifierDistanceWalkingRunning, QuantityType(QuantityType::Kind::distanceWalkingRunning)},
        {HKQuantityTypeIdentifierActiveEnergyBurned, QuantityType(QuantityType::Kind::activeEnergyBurned)},
    }};
    for (const auto& [identifier, quantityType] : types) {
        if (std::strcmp(type, identifier) == 0)
            return quantityType;
    }
    return std::nullopt;
}

// Reads one document. Expat holds a pointer to this object as user data, so it must stay at the
// same address while parsing.
class ExportReader {
public:
    ExportReader(ByteSource& source, StoringThread& storing, ImportResult& result)
        : source_(source), storing_(storing), result_(result), parser_(newBudgetedParser()) {
        if (!parser_)
            throw ImportFailure{QStringLiteral("out of memory")};
        XML_SetUserData(parser_.get(), this);
        XML_SetElementHandler(parser_.get(), &ExportReader::onStart, &ExportReader::onEnd);
    }

    void read(const ByteProgress& progress) {
        qint64 done = 0;
        for (;;) {
            // Reading straight into expat's own buffer saves a copy. That buffer is charged to the
            // budget too.
            void* buffer = XML_GetBuffer(parser_.get(), static_cast<int>(chunkSize));
            if (!buffer)
                throw ImportFailure{located(outOfMemory())};
            const qint64 count = source_.read(static_cast<char*>(buffer), chunkSize);
            // An empty read marks the end. Expat still gets this final call with zero bytes, as
            // only then can it report a document that stops with elements open.
            const bool last = count == 0;
            if (XML_ParseBuffer(parser_.get(), static_cast<int>(count), last) == XML_STATUS_ERROR) {
                // Checked first because a parse stopped by fail() also ends in an error, and
                // expat's own text would only say that parsing was aborted.
                if (!failure_.isEmpty())
                    throw ImportFailure{failure_};
                if (XML_GetErrorCode(parser_.get()) == XML_ERROR_NO_MEMORY)
                    throw ImportFailure{located(outOfMemory())};
                throw ImportFailure{located(QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser_.get()))))};
            }
            done += count;
            if (progress && !progress(done, source_.total()))
                throw ImportFailure{QStringLiteral("the import was cancelled")};
            if (last)
                return;
        }
    }

private:
    struct ParserDeleter {
        void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
    };

    static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<ExportReader*>(self)->start(name, attributes);
    }
    static void XMLCALL onEnd(void* self, const XML_Char*) { static_cast<ExportReader*>(self)->end(); }

    static QString outOfMemory() {
        return parserMemoryExhausted
                   ? QStringLiteral("an element, its attributes or its nesting take more than %1 MB")
                         .arg(parserMemoryBudget >> 20)
                   : QStringLiteral("out of memory");
    }

    // Expat counts lines from 1 but columns from 0, hence the added 1.
    QString located(const QString& message) const {
        return QStringLiteral("%1, line %2, column %3: %4")
            .arg(source_.name())
            .arg(XML_GetCurrentLineNumber(parser_.get()))
            .arg(XML_GetCurrentColumnNumber(parser_.get()) + 1)
            .arg(message);
    }

    // Ends the parse with a message about the element being read. Callbacks never throw
    // through expat.
    void fail(const QString& message) {
        // The first failure wins, with its position taken while expat is still at that event.
        // Expat may deliver a few more callbacks after being stopped, which is why start() and
        // end() test failure_ as well.
        if (failure_.isEmpty())
            failure_ = located(message);
        XML_StopParser(parser_.get(), XML_FALSE);
    }

    void start(const char* name, const char** attributes) {
        // Counted even after a failure, so that it stays paired with the decrement in end(). The
        // root is depth 1, a top-level Record 2 and its MetadataEntry 3.
        ++depth_;
        if (!failure_.isEmpty())
            return;
        if (depth_ == 1 && std::strcmp(name, "HealthData") != 0) {
            fail(QStringLiteral("not a health export (its root element is <%1>)").arg(QString::fromUtf8(name)));
        } else if (depth_ == 2 && std::strcmp(name, "Record") == 0) {
            // Records nested in a Correlation (or another Record) repeat top-level ones: only
            // top-level records count.
            startRecord(attributes);
        } else if (depth_ == 3 && inRecord_ && std::strcmp(name, "MetadataEntry") == 0) {
            readMetadata(attributes);
        }
    }

    void end() {
        // The depth is tested before the decrement, so it equals what start() saw for the same
        // element. Queueing waits until here because metadata arrives after the Record's start tag
        // and can still change the sample.
        if (depth_ == 2 && inRecord_ && failure_.isEmpty()) {
            inRecord_ = false;
            finishRecord();
        }
        --depth_;
    }

    void startRecord(const char** attributes) {
        // Most records of a real export are of other types (heart rate above all): the type
        // decides before any other attribute is looked at.
        std::optional<QuantityType> quantityType;
        // Attributes come as alternating names and values, ended by a null pointer. A Record
        // without a type attribute counts among the other records.
        for (const char** attribute = attributes; *attribute; attribute += 2) {
            if (std::strcmp(attribute[0], "type") == 0) {
                quantityType = recordType(attribute[1]);
                break;
            }
        }
        if (!quantityType) {
            ++result_.otherRecords;
            return;
        }
        // These views point into memory that expat owns and are valid only during this callback,
        // so the strings are copied into sample_ below.
        std::string_view unit, value, source, device, start, end;
        for (const char** attribute = attributes; *attribute; attribute += 2) {
            const std::string_view key = attribute[0];
            const char* text = attribute[1];
            if (key == "unit")
                unit = text;
            else if (key == "value")
                value = text;
            else if (key == "sourceName")
                source = text;
            else if (key == "device")
                device = text;
            else if (key == "startDate")
                start = text;
            else if (key == "endDate")
                end = text;
        }
        // A missing date is an empty view, which fails to parse like a malformed one. If both
        // dates are bad, the message names startDate.
        const auto startMs = parseExportDate(start);
        const auto endMs = parseExportDate(end);
        if (!startMs || !endMs)
            return fail(QStringLiteral("Record has an invalid %1 '%2'")
                            .arg(QLatin1String(startMs ? "endDate" : "startDate"),
                                 QString::fromUtf8(startMs ? end.data() : start.data())));
        if (const auto problem = SampleWriter::spanProblem(*startMs, *endMs))
            return fail(QStringLiteral("Record ") + *problem);
        if (unit.empty())
            return fail(QStringLiteral("Record has no unit"));
        const ValueOrProblem parsed = canonicalValue(*quantityType, value, unit);
        if (!parsed.problem.isEmpty())
            return fail(QStringLiteral("Record value: %1").arg(parsed.problem));
        sample_.type = *quantityType;
        sample_.startMs = *startMs;
        sample_.endMs = *endMs;
        sample_.value = parsed.value;
        sample_.sourceName.assign(source);
        sample_.deviceModel.assign(deviceModel(device));
        // The sample is reused, so this must be reset or a hand-entered record would mark those
        // after it.
        sample_.wasUserEntered = false;
        // Set only after every check has passed, so end() queues nothing for a counted or refused
        // record.
        inRecord_ = true;
    }

    void readMetadata(const char** attributes) {
        std::string_view key, value;
        for (const char** attribute = attributes; *attribute; attribute += 2) {
            if (std::strcmp(attribute[0], "key") == 0)
                key = attribute[1];
            else if (std::strcmp(attribute[0], "value") == 0)
                value = attribute[1];
        }
        // Exports spell the key in more than one way and letter case.
        const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
        if (name.compare(QLatin1String(HKMetadataKeyWasUserEntered), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("HKMetadataKeyWasUserEntered"), Qt::CaseInsensitive) == 0)
            sample_.wasUserEntered = isTrueText(value);
    }

    void finishRecord() {
        // The exception must not cross expat's C code, so it becomes a stored failure that read()
        // throws again, now with line and column.
        try {
            storing_.add(sample_);
        } catch (const ImportFailure& failure) {
            fail(failure.message);
        }
    }

    ByteSource& source_;
    StoringThread& storing_;
    ImportResult& result_;
    // Freed with the reader, also when read() throws, which gives its memory back to the thread's
    // budget.
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser_;
    int depth_ = 0;
    bool inRecord_ = false;
    QuantitySample sample_;
    // Empty while all is well; any text here makes the callbacks ignore further elements.
    QString failure_;
};

} // namespace

// Makes a new reader for each source, since depth, sample and failure belong to a single document.
void importExportXml(ByteSource& source, StoringThread& storing, ImportResult& result, const ByteProgress& progress) {
    ExportReader(source, storing, result).read(progress);
}

namespace {

class ExportXmlFormat final : public ExportFormat {
public:
    QString name() const override { return QStringLiteral(QT_TRANSLATE_NOOP("DorezVorn", "Health app export")); }
    QStringList filePatterns() const override { return {QStringLiteral("*.zip"), QStringLiteral("*.xml")}; }

    // The returned pointers refer to the contents' own entries, so they are valid only as long as
    // the contents are.
    std::vector<const ExportEntry*> claim(const ExportContents& contents) const override {
        std::vector<const ExportEntry*> claimed;
        for (const ExportEntry& entry : contents.entries()) {
            const QByteArray head = contents.head(entry);
            // The root element follows the document type, whose internal subset can be long.
            const bool isExport = head.contains("<!DOCTYPE HealthData") || head.contains("<HealthData");
            // A lone XML file is taken as an export so that a damaged one gets the parser's message.
            const bool isLoneXml =
                contents.isLoneFile() && (head.startsWith("\xEF\xBB\xBF<") || head.trimmed().startsWith('<'));
            // In a folder or archive an XML file without either marker in its head is left
            // unclaimed here, so later formats can look at it.
            if (isExport || isLoneXml)
                claimed.push_back(&entry);
        }
        return claimed;
    }

    void import(const ExportContents& contents, std::span<const ExportEntry* const> entries,
                ImportContext& context) const override {
        // Entries are read one after another, each source closed before the next opens. A failure
        // leaves the loop at once, so the remaining entries are not read.
        for (const ExportEntry* entry : entries) {
            const auto source = contents.open(*entry);
            importExportXml(*source, context.storing, context.result, context.progressOf(*entry));
        }
    }
};

} // namespace

const ExportFormat& exportXmlFormat() {
    // Built on the first call; the language makes that initialisation thread-safe, so importing
    // threads can share the instance.
    static const ExportXmlFormat format;
    return format;
}

} // namespace dv::importing
