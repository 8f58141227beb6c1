// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A Fitbit account export: per-minute steps as JSON arrays (steps-YYYY-MM-DD.json, each about a
// month) or, in newer exports, CSVs of timestamp and steps. The JSON times carry no zone: they are
// the wall-clock times of the zone in the account's profile (Profile.csv), so they are read in that
// zone, or in the user's zone when the export holds no profile.
#include "platform/calendar/IsoDateTime.h"
#include "platform/healthstore/import/CsvRecords.h"
#include "platform/healthstore/import/ExportFormat.h"
#include "platform/healthstore/import/FormatParsers.h"
#include "platform/healthstore/import/JsonReading.h"
#include "platform/healthstore/import/TextFields.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dv::importing {

namespace {

constexpr char sourceName[] = "Fitbit";
// Both the JSON and the CSV rows give only a starting time; each is stored as a span of this
// length.
constexpr qint64 minuteMs = 60 * 1000;

// Collects one entry of the array at a time: scalar keeps the two texts, and objectEnd turns them
// into a sample once both have been seen, so their order within the entry does not matter.
class MinutesVisitor final : public JsonVisitor {
public:
    MinutesVisitor(const ByteSource& source, const Calendar& calendar, FitbitImport& import)
        : source_(source), calendar_(calendar), import_(import) {}

    // Only values directly inside an object of the outermost array count. Anything nested deeper,
    // or under another top level, is passed over.
    void scalar(const JsonPath& path, std::string_view text) override {
        if (path.depth() != 2 || !path.at(0).inArray)
            return;
        if (path.key(1) == "dateTime")
            dateTime_.assign(text);
        else if (path.key(1) == "value")
            value_.assign(text);
    }

    void objectEnd(const JsonPath& path) override {
        if (path.depth() != 2 || !path.at(0).inArray)
            return;
        // Counted before anything can fail, so that error messages number the entries from 1.
        ++element_;
        const ValueOrProblem steps = canonicalValue(QuantityType(QuantityType::Kind::stepCount), value_, {});
        if (!steps.problem.isEmpty())
            fail(steps.problem);
        // Minutes without steps make no sample, and their time is not worked out either.
        if (steps.value > 0) {
            const auto startMs = localMsecs();
            if (!startMs)
                fail(
                    QStringLiteral("'%1' is not a date and time (MM/dd/yy HH:mm:ss)").arg(textOf(dateTime_)));
            import_.add(*startMs, *startMs + minuteMs, steps.value);
        }
        // Emptied after each entry, so that one lacking a field does not take over the value of
        // the entry before it.
        dateTime_.clear();
        value_.clear();
    }

private:
    // "04/30/19 07:01:00" in the calendar's zone; one zone lookup per hour.
    std::optional<qint64> localMsecs() {
        const std::string_view text = dateTime_;
        const auto month = digitsAt(text, 0, 2);
        const auto day = digitsAt(text, 3, 2);
        const auto year = digitsAt(text, 6, 2);
        const auto hour = digitsAt(text, 9, 2);
        const auto minute = digitsAt(text, 12, 2);
        const auto second = digitsAt(text, 15, 2);
        // The length is tested along with the digits, so text after the seconds is refused.
        // daysFromCivil turns down dates that do not exist, such as 02/30.
        if (text.size() != 17 || !month || !day || !year || !hour || !minute || !second || *minute > 59 ||
            *second > 59 || !daysFromCivil(2000 + *year, *month, *day) || *hour > 23)
            return std::nullopt;
        // Date and hour as one number: 04/30/19 07:01:00 gives 2019043007. Entries of the same
        // hour share it, and the zone is consulted only when it changes.
        const qint64 hourKey = ((2000 + *year) * 100 + *month) * 10000 + *day * 100 + *hour;
        if (hourKey != hourKey_) {
            const auto start = calendar_.date(2000 + *year, *month, *day, *hour);
            if (!start)
                return std::nullopt;
            // Set only once the lookup has succeeded, so the key and hourStartMs_ belong together.
            hourKey_ = hourKey;
            hourStartMs_ = toMsecs(*start);
        }
        // Minutes and seconds are added to the start of the hour: 07:01:00 lies 60000 ms after
        // 07:00.
        return hourStartMs_ + (*minute * 60 + *second) * qint64(1000);
    }
    [[noreturn]] void fail(const QString& problem) const {
        throw ImportFailure{
            QStringLiteral("%1, entry %2: %3").arg(source_.name()).arg(element_).arg(problem)};
    }

    const ByteSource& source_;
    const Calendar& calendar_;
    FitbitImport& import_;
    std::string dateTime_;
    std::string value_;
    qint64 element_ = 0;
    // Matches no real hour, so the first entry looks its hour up.
    qint64 hourKey_ = -1;
    qint64 hourStartMs_ = 0;
};

} // namespace

// Tells the kind from the first bytes, and for JSON from the name as well. The CSV kinds are known
// by their header line alone, whatever the file is called.
FitbitFile fitbitFileOf(std::string_view path, std::string_view head) {
    // A byte order mark would hide the start of the header line from the tests below.
    if (head.starts_with("\xEF\xBB\xBF"))
        head.remove_prefix(3);
    const std::string_view firstLine = head.substr(0, head.find('\n'));
    if (firstLine.starts_with("id,") && firstLine.find(",timezone") != std::string_view::npos)
        return FitbitFile::profile;
    if (firstLine.starts_with("timestamp,steps"))
        return FitbitFile::stepsCsv;
    // Every per-minute series has this shape; only the file's name says it holds steps.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    std::size_t at = head.find_first_not_of(" \t\r\n");
    if (name.starts_with("steps-") && name.ends_with(".json") && at != std::string_view::npos &&
        head[at] == '[' && head.find("\"dateTime\"") != std::string_view::npos)
        return FitbitFile::stepsJson;
    return FitbitFile::none;
}

// Starts with the user's zone, which stays in force unless read() comes upon a profile with a zone
// it knows. The fields set here are the same for each sample; add() fills in the rest.
FitbitImport::FitbitImport(StoringThread& storing) : storing_(storing), calendar_(Calendar::current()) {
    sample_.type = QuantityType(QuantityType::Kind::stepCount);
    sample_.sourceName = sourceName;
    sample_.deviceModel = deviceModelOf(DeviceKind::watch); // worn on the wrist
}

// Reads one file of the export. A profile changes calendar_ for the files read after it, so it has
// to come before the steps; those already stored are not moved.
void FitbitImport::read(FitbitFile kind, ByteSource& source, const ByteProgress& progress) {
    if (kind == FitbitFile::stepsJson) {
        // The visitor holds references to the source, to calendar_ and to this object, and lives
        // only as long as this one walk.
        MinutesVisitor visitor(source, calendar_, *this);
        walkJson(source, progress, visitor);
        return;
    }
    CsvRecords records(source, progress);
    std::vector<std::string> header;
    // Both CSV kinds begin with a header row. For the steps this call also moves past it, so that
    // it is not read as data.
    if (!records.next(header))
        throw ImportFailure{QStringLiteral("%1: the file is empty").arg(source.name())};
    std::vector<std::string> row;
    if (kind == FitbitFile::profile) {
        const auto zone = std::find(header.begin(), header.end(), "timezone");
        // A profile without the column, without a row, or with a row of another length is no
        // error: the steps can still be read in the user's zone.
        if (zone == header.end() || !records.next(row) || row.size() != header.size())
            return;
        const QByteArray id = QByteArray::fromStdString(row[static_cast<std::size_t>(zone - header.begin())]);
        // An unknown zone falls back to UTC, which would shift every minute: keep the user's then.
        if (!id.isEmpty() && Calendar(id).zoneId() == id)
            calendar_ = Calendar(id);
        return;
    }
    while (records.next(row)) {
        // An empty line comes as a single empty field and is skipped; any other row with fewer
        // than two fields is an error.
        if (row.size() == 1 && row[0].empty())
            continue;
        if (row.size() < 2)
            throw ImportFailure{QStringLiteral("%1, line %2: a row needs a timestamp and steps")
                                    .arg(source.name())
                                    .arg(records.line())};
        // The time is parsed with calendar_, so a profile read earlier counts here as well.
        const auto start = parseIsoDateTime(textOf(row[0]), calendar_);
        if (!start)
            throw ImportFailure{QStringLiteral("%1, line %2: '%3' is not an ISO 8601 date and time")
                                    .arg(source.name())
                                    .arg(records.line())
                                    .arg(textOf(row[0]))};
        const ValueOrProblem steps = canonicalValue(QuantityType(QuantityType::Kind::stepCount), row[1], {});
        if (!steps.problem.isEmpty())
            throw ImportFailure{
                QStringLiteral("%1, line %2: %3").arg(source.name()).arg(records.line()).arg(steps.problem)};
        if (steps.value > 0)
            add(toMsecs(*start), toMsecs(*start) + minuteMs, steps.value);
    }
}

// The way to the store for both kinds of steps file. Callers have already left out minutes without
// steps.
void FitbitImport::add(qint64 startMs, qint64 endMs, double steps) {
    sample_.startMs = startMs;
    sample_.endMs = endMs;
    sample_.value = steps;
    storing_.addToQuarters(sample_);
}

namespace {

// The kind is worked out from the entry each time, because claim() passes on only the entries.
// Since claim() and import() both ask here, they agree on it.
FitbitFile kindOf(const ExportContents& contents, const ExportEntry& entry) {
    const QByteArray head = contents.head(entry);
    return fitbitFileOf(entry.path.toStdString(), {head.constData(), static_cast<std::size_t>(head.size())});
}

// Claims the steps files and the profile of one export and reads them with a single FitbitImport,
// so that the profile's zone reaches the steps.
class FitbitFormat final : public ExportFormat {
public:
    QString name() const override { return QStringLiteral(QT_TRANSLATE_NOOP("DorezVorn", "Fitbit export")); }
    // The files depend on one another: a steps file read without its profile would be taken in the
    // user's zone.
    bool readsFilesTogether() const override { return true; }
    QStringList filePatterns() const override {
        return {QStringLiteral("*.zip"), QStringLiteral("steps-*.json")};
    }

    // The profile only beside steps: alone it is no Fitbit export this importer reads.
    std::vector<const ExportEntry*> claim(const ExportContents& contents) const override {
        // The kind stands first because the list is sorted by it. That puts the profile in front
        // only as long as FitbitFile declares it before the steps kinds; entries of one kind keep
        // their order.
        std::vector<std::pair<FitbitFile, const ExportEntry*>> found;
        bool steps = false;
        for (const ExportEntry& entry : contents.entries()) {
            if (const FitbitFile kind = kindOf(contents, entry); kind != FitbitFile::none) {
                found.emplace_back(kind, &entry);
                steps = steps || kind != FitbitFile::profile;
            }
        }
        if (!steps)
            return {};
        // The profile first, which is also the order of the progress.
        std::ranges::stable_sort(found, {}, &std::pair<FitbitFile, const ExportEntry*>::first);
        std::vector<const ExportEntry*> claimed;
        claimed.reserve(found.size());
        for (const auto& [kind, entry] : found)
            claimed.push_back(entry);
        return claimed;
    }

    void import(const ExportContents& contents, std::span<const ExportEntry* const> entries,
                ImportContext& context) const override {
        // One reader for all entries, in the order claim() gave them. A new one for each file
        // would forget the zone of the profile.
        FitbitImport reader(context.storing);
        for (const ExportEntry* entry : entries)
            reader.read(kindOf(contents, *entry), *contents.open(*entry), context.progressOf(*entry));
    }
};

} // namespace

const ExportFormat& fitbitFormat() {
    static const FitbitFormat format;
    return format;
}

} // namespace dv::importing
