// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Google Takeout's Fit folder holds the same steps up to three times: the app's merged data
// points as JSON (nanoseconds UTC), a CSV per day of quarter-hour rows (local times with their
// offsets, the date in the file's name) and one summary CSV of daily rows (local dates). Only the
// finest form present is counted, per type, or the same walk would count two or three times.
#include "platform/calendar/Calendar.h"
#include "platform/healthstore/import/CsvRecords.h"
#include "platform/healthstore/import/ExportFormat.h"
#include "platform/healthstore/import/FormatParsers.h"
#include "platform/healthstore/import/JsonReading.h"
#include "platform/healthstore/import/TextFields.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>

namespace dv::importing {

namespace {

// Turns a Takeout export into step and distance samples in three stages. takeoutFileOf sorts a
// file by its first bytes and its name, planTakeout compares all files and decides which are read
// for which type, and importTakeoutFile reads one of those, through PointsVisitor for JSON or row
// by row for CSV. Both readers end in queue, which passes the samples to the storing thread.
// GoogleTakeoutFormat drives the stages and plans twice, once to claim files and once to import
// them. Input that cannot be read as expected throws an ImportFailure.
constexpr char sourceName[] = "Google Fit";

void queue(StoringThread& storing, QuantitySample& sample, QuantityType::Kind kind, qint64 startMs,
           qint64 endMs, double value) {
    sample.type = QuantityType(kind);
    sample.startMs = startMs;
    sample.endMs = endMs;
    sample.value = value;
    // The caller passes the same sample again and again, so the source is filled in at the first
    // call only and stays in place for the rest of the file.
    if (sample.sourceName.empty()) {
        sample.sourceName = sourceName;
        sample.deviceModel = deviceModelOf(DeviceKind::phone); // the app that merged these runs on the phone
    }
    storing.addToQuarters(sample);
}

// The merged streams of the data points, best first; the raw ones are their inputs.
int streamRank(std::string_view stream, QuantityType::Kind& kind) {
    // Lower is better and -1 means the stream is not read. The kind is written as soon as the
    // prefix matches, even if the ending then gives -1, so callers must look at the rank first.
    if (stream.starts_with("derived:com.google.step_count.delta:com.google.android.gms:")) {
        kind = QuantityType::Kind::stepCount;
        return stream.ends_with(":estimated_steps") ? 0 : stream.ends_with(":merge_step_deltas") ? 1 : -1;
    }
    if (stream.starts_with("derived:com.google.distance.delta:com.google.android.gms:")) {
        kind = QuantityType::Kind::distanceWalkingRunning;
        return stream.ends_with(":merge_distance_delta") ? 0 : -1;
    }
    return -1;
}

// Positions of the known columns in a CSV header; -1 stands for a column the file lacks.
struct Columns {
    int start = -1;
    int end = -1;
    int date = -1;
    int steps = -1;
    int distance = -1;
};

// Columns are found by their exact names, so their order and unknown columns between them do not
// matter. If a name occurs twice, the last one counts.
Columns columnsOf(const std::vector<std::string>& header) {
    Columns columns;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string_view name = header[i];
        const int at = static_cast<int>(i);
        if (name == "Start time")
            columns.start = at;
        else if (name == "End time")
            columns.end = at;
        else if (name == "Date")
            columns.date = at;
        else if (name == "Step count")
            columns.steps = at;
        else if (name == "Distance (m)")
            columns.distance = at;
    }
    return columns;
}

// The value of a column, none when empty; throws on anything but a number of at least 0.
std::optional<double> numberIn(const std::vector<std::string>& row, int column, QuantityType::Kind kind,
                               const ByteSource& source, qint64 line) {
    // A short row or an empty cell means "nothing measured" and is no error. The size is checked
    // before the cell is touched, as a row may have fewer fields than the header.
    if (column < 0 || static_cast<std::size_t>(column) >= row.size() ||
        row[static_cast<std::size_t>(column)].empty())
        return std::nullopt;
    const ValueOrProblem value =
        canonicalValue(QuantityType(kind), row[static_cast<std::size_t>(column)], {});
    if (!value.problem.isEmpty())
        throw ImportFailure{
            QStringLiteral("%1, line %2: %3").arg(source.name()).arg(line).arg(value.problem)};
    return value.value;
}

// "07:15:00.000+01:00": seconds since local midnight and the offset.
std::optional<std::pair<int, int>> clockWithOffset(std::string_view text) {
    const auto hour = digitsAt(text, 0, 2);
    const auto minute = digitsAt(text, 3, 2);
    const auto second = digitsAt(text, 6, 2);
    const auto offset = offsetAtEnd(text);
    // The separators are looked at last, once digits were found at positions 6 and 7, so the text
    // is long enough for text[2] and text[5].
    if (!hour || !minute || !second || !offset || text[2] != ':' || text[5] != ':')
        return std::nullopt;
    const auto seconds = secondsOfDay(*hour, *minute, *second);
    if (!seconds)
        return std::nullopt;
    return std::pair(*seconds, *offset);
}

// Gathers the fields of one data point as the JSON is walked and queues a sample when the point's
// object ends. The fields may therefore come in any order within the point.
class PointsVisitor final : public JsonVisitor {
public:
    PointsVisitor(const ByteSource& source, StoringThread& storing) : source_(source), storing_(storing) {}

    void scalar(const JsonPath& path, std::string_view text) override {
        if (path.key(0) != "Data Points")
            return;
        // Depth 3 is a field directly in a data point: "Data Points", its index, the key. Depth 6
        // is the number inside it: "Data Points", index, "fitValue", 0, "value", then "intVal" or
        // "fpVal". Only the first fitValue is taken.
        if (path.depth() == 3) {
            const std::string_view key = path.key(2);
            if (key == "startTimeNanos")
                start_ = nanos(text);
            else if (key == "endTimeNanos")
                end_ = nanos(text);
            else if (key == "dataTypeName")
                type_.assign(text);
        } else if (path.depth() == 6 && path.key(2) == "fitValue" && path.at(3).index == 0 &&
                   path.key(4) == "value" && (path.key(5) == "intVal" || path.key(5) == "fpVal")) {
            // Kept as text, because the type that decides how it is read may come later in the
            // object.
            value_.assign(text);
        }
    }

    void objectEnd(const JsonPath& path) override {
        if (path.depth() != 3 || path.key(0) != "Data Points")
            return;
        // Any other type falls to distance here, which does no harm: the condition below lets only
        // the two known types through.
        const QuantityType::Kind kind = type_ == "com.google.step_count.delta"
                                            ? QuantityType::Kind::stepCount
                                            : QuantityType::Kind::distanceWalkingRunning;
        if (type_ == "com.google.step_count.delta" || type_ == "com.google.distance.delta") {
            if (!start_ || !end_ || value_.empty())
                fail(QStringLiteral("a data point lacks its times or value"));
            const ValueOrProblem value = canonicalValue(QuantityType(kind), value_, {});
            if (!value.problem.isEmpty())
                fail(value.problem);
            // Nanoseconds to milliseconds, cut off and not rounded: 1679811300123456789 becomes
            // 1679811300123.
            const qint64 startMs = *start_ / 1000000;
            const qint64 endMs = *end_ / 1000000;
            if (const auto problem = SampleWriter::spanProblem(startMs, endMs))
                fail(QStringLiteral("the data point ") + *problem);
            queue(storing_, sample_, kind, startMs, endMs, value.value);
        }
        // Cleared for points of other types too, or a point lacking a field would silently take it
        // from the one before. The count also goes up for skipped points, so the number in a
        // message is the place in the file.
        start_.reset();
        end_.reset();
        type_.clear();
        value_.clear();
        ++point_;
    }

private:
    // The whole text must be a number from 0 up that fits 64 bits. Anything else gives none, which
    // objectEnd reports as a missing time.
    static std::optional<qint64> nanos(std::string_view text) {
        qint64 value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < 0)
            return std::nullopt;
        return value;
    }
    [[noreturn]] void fail(const QString& problem) const {
        throw ImportFailure{
            QStringLiteral("%1, data point %2: %3").arg(source_.name()).arg(point_ + 1).arg(problem)};
    }

    const ByteSource& source_;
    StoringThread& storing_;
    QuantitySample sample_;
    std::optional<qint64> start_;
    std::optional<qint64> end_;
    std::string type_;
    std::string value_;
    qint64 point_ = 0;
};

} // namespace

TakeoutFile takeoutFileOf(std::string_view path, std::string_view head) {
    TakeoutFile file;
    static const QRegularExpression dataSource(
        QStringLiteral("^\\s*\\{\\s*\"Data Source\"\\s*:\\s*\"([^\"]*)\""));
    // A byte order mark would keep both the anchored pattern and the starts_with checks below from
    // matching.
    if (head.starts_with("\xEF\xBB\xBF"))
        head.remove_prefix(3);
    if (const auto match = dataSource.match(textOf(head)); match.hasMatch()) {
        const std::string stream = match.captured(1).toStdString();
        file.rank = streamRank(stream, file.kind);
        if (file.rank >= 0)
            file.form = TakeoutFile::Form::dataPoints;
        // A known "Data Source" settles the matter: a stream without a rank leaves the form at
        // none, and the CSV checks are not tried.
        return file;
    }
    if (head.starts_with("Start time,End time,")) {
        // The day is the file's name: "2023-03-26.csv".
        const std::string_view name = path.substr(path.find_last_of('/') + 1);
        const auto year = digitsAt(name, 0, 4);
        const auto month = digitsAt(name, 5, 2);
        const auto day = digitsAt(name, 8, 2);
        // Ten characters of date and four of ".csv" make 14. The rows hold clock times only, so a
        // file whose name gives no valid day stays at none and is not read.
        if (name.size() == 14 && name.ends_with(".csv") && year && month && day &&
            daysFromCivil(*year, *month, *day)) {
            file.form = TakeoutFile::Form::quarterHours;
            file.day = *daysFromCivil(*year, *month, *day);
        }
        return file;
    }
    // Only the header line is searched; if the head holds no line break, all of it is.
    if (head.starts_with("Date,") &&
        head.substr(0, head.find('\n')).find(",Step count") != std::string_view::npos)
        file.form = TakeoutFile::Form::dailySummary;
    return file;
}

std::vector<TakeoutRead> planTakeout(const std::vector<TakeoutFile>& files) {
    // The finest form present for each type: the best merged stream, else the quarter hours, else
    // the daily summary.
    const auto finest = [&](QuantityType::Kind kind) {
        // Ranks run from 0 to 3, lower being finer: 0 and 1 are the merged streams, 2 the quarter
        // hours, 3 the daily summary. A data point file counts only for its own kind, a CSV for
        // both.
        int best = 3;
        for (const TakeoutFile& file : files) {
            if (file.form == TakeoutFile::Form::dataPoints && file.kind == kind)
                best = std::min(best, file.rank);
            else if (file.form == TakeoutFile::Form::quarterHours)
                best = std::min(best, 2);
            else if (file.form == TakeoutFile::Form::dailySummary)
                best = std::min(best, 3);
        }
        return best;
    };
    // The types are decided apart. With an estimated_steps file, day CSVs and a summary, steps is
    // 0 and distance is 2: steps come from the JSON, distance from the day CSVs, and the summary
    // is not read.
    const int steps = finest(QuantityType::Kind::stepCount);
    const int distance = finest(QuantityType::Kind::distanceWalkingRunning);
    std::vector<TakeoutRead> reads;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TakeoutFile& file = files[i];
        const int rank = file.form == TakeoutFile::Form::dataPoints     ? file.rank
                         : file.form == TakeoutFile::Form::quarterHours ? 2
                         : file.form == TakeoutFile::Form::dailySummary ? 3
                                                                        : -1;
        if (rank < 0)
            continue;
        TakeoutRead read{i, false, false};
        if (file.form == TakeoutFile::Form::dataPoints) {
            // Files of equal rank are all read, which the day CSVs need, as each holds another
            // day.
            read.steps = file.kind == QuantityType::Kind::stepCount && rank == steps;
            read.distance = file.kind == QuantityType::Kind::distanceWalkingRunning && rank == distance;
        } else {
            read.steps = rank == steps;
            read.distance = rank == distance;
        }
        if (read.steps || read.distance)
            reads.push_back(read);
    }
    return reads;
}

void importTakeoutFile(const TakeoutFile& file, const TakeoutRead& read, ByteSource& source,
                       StoringThread& storing, const ByteProgress& progress) {
    if (file.form == TakeoutFile::Form::dataPoints) {
        // The read flags are not needed here: such a file is planned only when its own kind won,
        // and each point names its type.
        PointsVisitor visitor(source, storing);
        walkJson(source, progress, visitor);
        return;
    }
    CsvRecords records(source, progress);
    std::vector<std::string> row;
    if (!records.next(row))
        throw ImportFailure{QStringLiteral("%1: the file is empty").arg(source.name())};
    const Columns columns = columnsOf(row);
    const bool quarters = file.form == TakeoutFile::Form::quarterHours;
    // Only the time columns are required. A missing step or distance column makes numberIn return
    // none for each row.
    if (quarters ? columns.start < 0 || columns.end < 0 : columns.date < 0)
        throw ImportFailure{QStringLiteral("%1, line 1: the header lacks the times").arg(source.name())};
    const Calendar calendar = Calendar::current();
    QuantitySample sample;
    while (records.next(row)) {
        // A blank line arrives as a row with one empty field.
        if (row.size() == 1 && row[0].empty())
            continue;
        const qint64 line = records.line();
        const auto field = [&](int column) -> std::string_view {
            return column >= 0 && static_cast<std::size_t>(column) < row.size()
                       ? std::string_view(row[static_cast<std::size_t>(column)])
                       : std::string_view();
        };
        qint64 startMs = 0;
        qint64 endMs = 0;
        if (quarters) {
            const auto start = clockWithOffset(field(columns.start));
            const auto end = clockWithOffset(field(columns.end));
            if (!start || !end)
                throw ImportFailure{QStringLiteral("%1, line %2: '%3' or '%4' is not a time with its offset")
                                        .arg(source.name())
                                        .arg(line)
                                        .arg(textOf(field(columns.start)), textOf(field(columns.end)))};
            const qint64 midnight = file.day * 86400;
            // Local time minus its offset is UTC. For 07:15 at +01:00 on 2023-03-26 that is
            // 1679788800 + 26100 - 3600 = 1679811300, or 06:15 UTC. With an offset at each end, a
            // row across a clock change keeps its true length: 02:45+02:00 to 02:00+01:00 is 15
            // minutes.
            startMs = (midnight + start->first - start->second) * 1000;
            endMs = (midnight + end->first - end->second) * 1000;
            if (endMs <= startMs)
                endMs += 86400 * 1000; // the day's last row ends at the next midnight
        } else {
            const std::string_view date = field(columns.date);
            const auto year = digitsAt(date, 0, 4);
            const auto month = digitsAt(date, 5, 2);
            const auto day = digitsAt(date, 8, 2);
            const auto dayStart =
                year && month && day && date.size() == 10 ? calendar.date(*year, *month, *day) : std::nullopt;
            if (!dayStart)
                throw ImportFailure{QStringLiteral("%1, line %2: '%3' is not a date")
                                        .arg(source.name())
                                        .arg(line)
                                        .arg(textOf(date))};
            startMs = toMsecs(*dayStart);
            // The end is found by calendar and not by adding 86400 seconds, since a local day with
            // a clock change lasts 23 or 25 hours.
            endMs = toMsecs(calendar.adding(CalendarUnit::Day, 1, *dayStart));
        }
        if (read.steps) {
            // Zero and empty cells give no sample. Columns not planned for this file are not even
            // parsed, so a bad number in them does not stop the import.
            if (const auto steps = numberIn(row, columns.steps, QuantityType::Kind::stepCount, source, line);
                steps && *steps > 0)
                queue(storing, sample, QuantityType::Kind::stepCount, startMs, endMs, *steps);
        }
        if (read.distance) {
            if (const auto metres =
                    numberIn(row, columns.distance, QuantityType::Kind::distanceWalkingRunning, source, line);
                metres && *metres > 0)
                queue(storing, sample, QuantityType::Kind::distanceWalkingRunning, startMs, endMs, *metres);
        }
    }
}

namespace {

class GoogleTakeoutFormat final : public ExportFormat {
public:
    QString name() const override { return QStringLiteral("Google Takeout (Fit)"); }
    // The finest form can only be told by comparing all files of the export, so they must be seen
    // together.
    bool readsFilesTogether() const override { return true; }
    QStringList filePatterns() const override { return {QStringLiteral("*.zip"), QStringLiteral("*.json")}; }

    // Only the files of the finest form of each type are claimed: the others are left alone.
    std::vector<const ExportEntry*> claim(const ExportContents& contents) const override {
        const auto [files, reads] = plan(contents);
        std::vector<const ExportEntry*> claimed;
        for (const TakeoutRead& read : reads)
            claimed.push_back(&contents.entries()[read.file]);
        return claimed;
    }

    void import(const ExportContents& contents, std::span<const ExportEntry* const> entries,
                ImportContext& context) const override {
        // Planned anew, because the claimed entries do not say which types each file is read for.
        const auto [files, reads] = plan(contents);
        for (const TakeoutRead& read : reads) {
            const ExportEntry& entry = contents.entries()[read.file];
            // Entries are matched by address, so they must point into the same contents that claim
            // was given.
            if (std::find(entries.begin(), entries.end(), &entry) != entries.end())
                importTakeoutFile(files[read.file], read, *contents.open(entry), context.storing,
                                  context.progressOf(entry));
        }
    }

private:
    static std::pair<std::vector<TakeoutFile>, std::vector<TakeoutRead>>
    plan(const ExportContents& contents) {
        std::vector<TakeoutFile> files;
        files.reserve(contents.entries().size());
        for (const ExportEntry& entry : contents.entries()) {
            const QByteArray head = contents.head(entry);
            // One result per entry, also for files of no use, so an index in the plan fits both
            // files and contents.entries(). The view into head lasts only for this call; the
            // result holds numbers and enums alone.
            files.push_back(takeoutFileOf(entry.path.toStdString(),
                                          {head.constData(), static_cast<std::size_t>(head.size())}));
        }
        auto reads = planTakeout(files);
        return {std::move(files), std::move(reads)};
    }
};

} // namespace

const ExportFormat& googleTakeoutFormat() {
    static const GoogleTakeoutFormat format;
    return format;
}

} // namespace dv::importing
