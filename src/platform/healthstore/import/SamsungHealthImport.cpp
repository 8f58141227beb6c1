// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Samsung Health's export is a folder of CSVs, each with a line naming its data type before the
// header. Steps live twice: as intervals per device (step_count, UTC times with the zone's offset
// beside them) and as daily totals (step_daily_trend), per device and once more for all devices
// together (source_type -2). The intervals count; a device's daily total counts only for a day
// without its intervals; the all-devices rows never count, since they add up the others.
#include "platform/calendar/Calendar.h"
#include "platform/healthstore/import/CsvRecords.h"
#include "platform/healthstore/import/ExportFormat.h"
#include "platform/healthstore/import/FormatParsers.h"
#include "platform/healthstore/import/TextFields.h"

#include <charconv>

namespace dv::importing {

namespace {

// Recognises three kinds of CSV by the type name on their first line and turns their rows into
// step and distance samples for a StoringThread. The format object claims the matching entries,
// sorts them by kind and runs them through a single SamsungHealthImport, whose read handles one
// file per call. State carries over between those calls: device rows fill devices_, which add uses
// to name sources, and interval rows fill intervalDays_, which the daily totals are checked
// against. Device profiles therefore have to be read first and daily totals last.
constexpr int allDevices = -2;

// The column of a header whose name is `name` or ends in ".name" (names carry the type's prefix).
int columnOf(const std::vector<std::string>& header, std::string_view name) {
    // The first match wins. The character before the suffix must be a dot, so "x.count" matches
    // "count" while "step_count" does not.
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string_view column = header[i];
        if (column == name || (column.size() > name.size() && column.ends_with(name) &&
                               column[column.size() - name.size() - 1] == '.'))
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<qint64> integerIn(std::string_view text) {
    qint64 value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number: an empty field, trailing characters or a value beyond
    // 64 bits give nullopt. A leading minus is accepted, which the -2 of allDevices needs.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "2023-03-26 09:15:00.000", in UTC.
std::optional<qint64> utcMsecs(std::string_view text) {
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    const auto second = digitsAt(text, 17, 2);
    // The digit checks come first, so the separators are looked at only once all six numbers were
    // found.
    if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' || text[7] != '-' ||
        (text[10] != ' ' && text[10] != 'T'))
        return std::nullopt;
    const auto days = daysFromCivil(*year, *month, *day);
    const auto seconds = secondsOfDay(*hour, *minute, *second);
    if (!days || !seconds)
        return std::nullopt;
    int millis = 0;
    // Just two lengths pass: 19 characters without a fraction, or 23 with a dot and three digits.
    // A day count of 1, one second and ".500" give (86400 + 1) * 1000 + 500 = 86401500.
    if (text.size() == 23 && text[19] == '.') {
        const auto fraction = digitsAt(text, 20, 3);
        if (!fraction)
            return std::nullopt;
        millis = *fraction;
    } else if (text.size() != 19) {
        return std::nullopt;
    }
    return (*days * 86400 + *seconds) * 1000 + millis;
}

} // namespace

SamsungFile samsungFileOf(std::string_view head) {
    if (head.starts_with("\xEF\xBB\xBF"))
        head.remove_prefix(3);
    // Without a comma in the head, find returns npos and the whole head is compared. The
    // comparison is exact, so a type that merely begins with one of these names is none.
    const std::string_view type = head.substr(0, head.find(','));
    if (type == "com.samsung.shealth.tracker.pedometer_step_count")
        return SamsungFile::stepCount;
    if (type == "com.samsung.shealth.step_daily_trend")
        return SamsungFile::dailyTrend;
    if (type == "com.samsung.health.device_profile")
        return SamsungFile::deviceProfile;
    return SamsungFile::none;
}

SamsungHealthImport::SamsungHealthImport(StoringThread& storing) : storing_(storing) {}

void SamsungHealthImport::read(SamsungFile kind, ByteSource& source, const ByteProgress& progress) {
    CsvRecords records(source, progress);
    std::vector<std::string> header;
    // The first record is the type line, which the second call overwrites with the real header.
    // need and columnOf work on that, so they must not be called earlier.
    if (!records.next(header) || !records.next(header))
        throw ImportFailure{QStringLiteral("%1: the file ends before its header").arg(source.name())};
    const auto need = [&](std::string_view name) {
        const int column = columnOf(header, name);
        if (column < 0)
            throw ImportFailure{QStringLiteral("%1, line %2: the column '%3' is missing")
                                    .arg(source.name())
                                    .arg(records.line())
                                    .arg(textOf(name))};
        return column;
    };
    std::vector<std::string> row;
    const auto field = [&](int column) -> std::string_view {
        // A row may be shorter than the header; its missing fields read as empty. The view points
        // into row and is valid only until the next record is read.
        return static_cast<std::size_t>(column) < row.size()
                   ? std::string_view(row[static_cast<std::size_t>(column)])
                   : std::string_view();
    };
    // Always throws, so code after a failed check may dereference its optional. The column must
    // exist in the header.
    const auto fail = [&](int column, const QString& problem) {
        throw ImportFailure{QStringLiteral("%1, line %2, column %3: %4")
                                .arg(source.name())
                                .arg(records.line())
                                .arg(textOf(header[static_cast<std::size_t>(column)]), problem)};
    };
    // nullopt stands for an absent column or an empty field, which is no error; text that is there
    // but is not a valid amount ends the import. The empty unit means the type's canonical one.
    const auto valueIn = [&](int column, QuantityType::Kind type) -> std::optional<double> {
        if (column < 0 || field(column).empty())
            return std::nullopt;
        const ValueOrProblem value = canonicalValue(QuantityType(type), field(column), {});
        if (!value.problem.isEmpty())
            fail(column, value.problem);
        return value.value;
    };

    if (kind == SamsungFile::deviceProfile) {
        const int uuid = need("deviceuuid");
        const int name = columnOf(header, "name");
        const int group = columnOf(header, "device_group");
        while (records.next(row)) {
            if (field(uuid).empty())
                continue;
            // A later row with the same id overwrites the earlier one.
            Device& device = devices_[std::string(field(uuid))];
            device.name = name >= 0 ? std::string(field(name)) : std::string();
            const QString lower = textOf(device.name).toLower();
            // 360001 is the phone itself; watches and bands say what they are in their names.
            if (group >= 0 && field(group) == "360001")
                device.model = deviceModelOf(DeviceKind::phone);
            else if (lower.contains("watch") || lower.contains("gear") || lower.contains("band") ||
                     lower.contains("fit"))
                device.model = deviceModelOf(DeviceKind::watch);
            else
                device.model = deviceModelOf(DeviceKind::other);
        }
        return;
    }

    const int uuid = columnOf(header, "deviceuuid");
    const int count = need("count");
    const int distance = columnOf(header, "distance");
    if (kind == SamsungFile::stepCount) {
        const int start = need("start_time");
        const int end = need("end_time");
        const int offset = columnOf(header, "time_offset");
        while (records.next(row)) {
            if (row.size() == 1 && row[0].empty())
                continue;
            const auto startMs = utcMsecs(field(start));
            if (!startMs)
                fail(start, QStringLiteral("'%1' is not a date and time").arg(textOf(field(start))));
            const auto endMs = utcMsecs(field(end));
            if (!endMs)
                fail(end, QStringLiteral("'%1' is not a date and time").arg(textOf(field(end))));
            // Checked before the day is recorded or anything is queued, so a bad span ends the
            // import with the line and column it came from.
            if (const auto problem = SampleWriter::spanProblem(*startMs, *endMs))
                fail(end, QStringLiteral("the interval ") + *problem);
            const std::string_view device = uuid >= 0 ? field(uuid) : std::string_view();
            // The day it counts for is the local one, as in the daily totals.
            const int offsetSeconds = offset >= 0 ? offsetAtEnd(field(offset)).value_or(0) : 0;
            const qint64 localMs = *startMs + offsetSeconds * qint64(1000);
            // Division truncates toward zero, so a negative remainder takes one more day off: -1
            // ms gives day -1, not 0. Example: a start at 23:30 UTC on 2023-03-25 (day 19441) with
            // an offset of 3600 seconds is 00:30 local time and counts for day 19442.
            const qint64 day = localMs / 86400000 - (localMs % 86400000 < 0 ? 1 : 0);
            // Rows of the same device and day often follow each other, and comparing with the last
            // pair spares a set insertion for each. The day is marked before the amounts are
            // looked at, so a row with zero or blank steps still rules out that device's daily
            // total.
            if (day != lastDay_ || device != lastDevice_) {
                lastDay_ = day;
                lastDevice_.assign(device);
                intervalDays_.insert({lastDevice_, day});
            }
            // Steps and distance become separate samples over the same span. Zero amounts are left
            // out.
            if (const auto steps = valueIn(count, QuantityType::Kind::stepCount); steps && *steps > 0)
                add(QuantityType::Kind::stepCount, *startMs, *endMs, *steps, device);
            if (const auto metres = valueIn(distance, QuantityType::Kind::distanceWalkingRunning);
                metres && *metres > 0)
                add(QuantityType::Kind::distanceWalkingRunning, *startMs, *endMs, *metres, device);
        }
        return;
    }

    const int sourceType = need("source_type");
    const int dayTime = need("day_time");
    const Calendar calendar = Calendar::current();
    while (records.next(row)) {
        if (row.size() == 1 && row[0].empty())
            continue;
        const auto type = integerIn(field(sourceType));
        if (!type)
            fail(sourceType, QStringLiteral("'%1' is not a number").arg(textOf(field(sourceType))));
        // Skipped before the other fields are parsed, so nothing else in an all-devices row can
        // fail the import.
        if (*type == allDevices)
            continue;
        // The local date, written as the milliseconds of its midnight in UTC.
        const auto dayMs = integerIn(field(dayTime));
        // Once this check has passed, the division by 86400000 below is exact, so negative days
        // need no correction here. 1679788800000 is day 19442, the same numbering the intervals
        // use.
        if (!dayMs || *dayMs % 86400000 != 0)
            fail(dayTime, QStringLiteral("'%1' is not the start of a day").arg(textOf(field(dayTime))));
        const std::string_view device = uuid >= 0 ? field(uuid) : std::string_view();
        // Holds only what earlier read calls recorded, so an interval file read after this one
        // would have its steps counted twice.
        if (intervalDays_.contains({std::string(device), *dayMs / 86400000}))
            continue;
        const QDate date = QDate(1970, 1, 1).addDays(*dayMs / 86400000);
        const auto start =
            date.isValid() ? calendar.date(date.year(), date.month(), date.day()) : std::nullopt;
        // Covers both a day number QDate cannot represent and a date the calendar does not
        // resolve.
        if (!start)
            fail(dayTime, QStringLiteral("'%1' is out of range").arg(textOf(field(dayTime))));
        const qint64 startMs = toMsecs(*start);
        // One calendar day on, not 86400000 ms, because a day on which the clocks change lasts 23
        // or 25 hours.
        const qint64 endMs = toMsecs(calendar.adding(CalendarUnit::Day, 1, *start));
        if (const auto steps = valueIn(count, QuantityType::Kind::stepCount); steps && *steps > 0)
            add(QuantityType::Kind::stepCount, startMs, endMs, *steps, device);
        if (const auto metres = valueIn(distance, QuantityType::Kind::distanceWalkingRunning);
            metres && *metres > 0)
            add(QuantityType::Kind::distanceWalkingRunning, startMs, endMs, *metres, device);
    }
}

// Fills the one reused sample_ and queues it. addToQuarters spreads a span of at most a quarter
// hour over the quarters it touches and queues a longer one, such as a whole day, unchanged.
void SamsungHealthImport::add(QuantityType::Kind kind, qint64 startMs, qint64 endMs, double value,
                              std::string_view device) {
    const auto known = devices_.find(std::string(device));
    if (known != devices_.end() && !known->second.name.empty()) {
        sample_.sourceName = "Samsung Health (" + known->second.name + ")";
        sample_.deviceModel = known->second.model;
    } else {
        // A device without a known name is told apart by the first 8 characters of its id, so
        // "abcdefghij" becomes "Samsung Health (device abcdefgh)".
        sample_.sourceName = device.empty()
                                 ? std::string("Samsung Health")
                                 : "Samsung Health (device " + std::string(device.substr(0, 8)) + ")";
        // sample_ still holds the previous call's model, which would otherwise be credited to this
        // device.
        sample_.deviceModel.clear();
    }
    sample_.type = QuantityType(kind);
    sample_.startMs = startMs;
    sample_.endMs = endMs;
    sample_.value = value;
    storing_.addToQuarters(sample_);
}

namespace {

SamsungFile kindOf(const ExportContents& contents, const ExportEntry& entry) {
    // The local array keeps the bytes alive while samsungFileOf looks at them; the result holds no
    // view of them.
    const QByteArray head = contents.head(entry);
    return samsungFileOf({head.constData(), static_cast<std::size_t>(head.size())});
}

class SamsungHealthFormat final : public ExportFormat {
public:
    // The macro only marks the text for translation; the name is returned untranslated.
    QString name() const override { return QStringLiteral(QT_TRANSLATE_NOOP("DorezVorn", "Samsung Health export")); }
    // Read alone, a file of daily totals would meet an empty intervalDays_ and add days that the
    // intervals already cover.
    bool readsFilesTogether() const override { return true; }
    QStringList filePatterns() const override { return {QStringLiteral("*.zip"), QStringLiteral("*.csv")}; }

    // In the order they are read (see SamsungFile), which is also the order of the progress.
    std::vector<const ExportEntry*> claim(const ExportContents& contents) const override {
        std::vector<const ExportEntry*> claimed;
        for (const ExportEntry& entry : contents.entries()) {
            if (kindOf(contents, entry) != SamsungFile::none)
                claimed.push_back(&entry);
        }
        // The order comes from comparing SamsungFile values, so that enum has to keep device
        // profiles before intervals and intervals before daily totals. Being stable, the sort
        // leaves files of one kind in the order they were listed.
        std::stable_sort(claimed.begin(), claimed.end(), [&](const ExportEntry* a, const ExportEntry* b) {
            return kindOf(contents, *a) < kindOf(contents, *b);
        });
        return claimed;
    }

    void import(const ExportContents& contents, std::span<const ExportEntry* const> entries,
                ImportContext& context) const override {
        // One reader for all entries, since a new one per file would lose the device names and the
        // days already covered.
        SamsungHealthImport reader(context.storing);
        for (const ExportEntry* entry : entries)
            reader.read(kindOf(contents, *entry), *contents.open(*entry), context.progressOf(*entry));
    }
};

} // namespace

const ExportFormat& samsungHealthFormat() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers that hold on to it.
    static const SamsungHealthFormat format;
    return format;
}

} // namespace dv::importing
