// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CSV samples, one per row, with a header row naming the columns (in any order):
//
//   type          steps, distance or energy (or the platform's identifier)          required
//   start, end    ISO 8601, with "Z" or an offset; without one in the user's zone  required
//   value         a number of at least 0                                          required
//   unit          count; m, km, mi, ft; kcal, Cal, kJ (empty: count, m or kcal)     optional
//   source        the name of the app or device that measured it                  required
//   user_entered  1, true or yes when the user typed the value in (also "user-entered")  optional
//   device        the device model ("Watch", "iPhone"), which ranks the source     optional
//
// Fields follow RFC 4180: commas inside double quotes, "" for a quote.
#include "platform/calendar/IsoDateTime.h"
#include "platform/healthstore/import/CsvRecords.h"
#include "platform/healthstore/import/ExportFormat.h"
#include "platform/healthstore/import/ImportSupport.h"

#include <algorithm>
#include <array>
#include <vector>

namespace dv::importing {

namespace {

// Turns CSV rows into quantity samples and offers them to the import as one of its formats. The
// format object first claims entries, by file name or by a look at the header, and then runs the
// row reader over each claimed entry in turn. The reader maps the header to field positions,
// converts and checks each row, and hands it to the storing thread straight away, so rows before a
// bad one have already been handed over when the failure is thrown. The enumerators double as
// indexes into the name, requirement and position arrays, so all of them must keep the same order
// and length.
enum class Column { type, start, end, value, unit, source, userEntered, device };
constexpr std::size_t columnCount = 8;
constexpr std::array<const char*, columnCount> columnNames{"type",   "start",        "end",   "value",
                                                           "unit",   "source",       "user_entered", "device"};
// Indexed by Column: unit, user_entered and device may be left out of the header, and then read as
// empty fields.
constexpr std::array<bool, columnCount> requiredColumns{true, true, true, true, false, true, false, false};

// Trimming here makes spaces around names, dates, numbers and units harmless, also inside quotes.
QString text(const std::string& field) {
    return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size())).trimmed();
}

} // namespace

// The header is settled before any row is read, so a wrong column name or a lacking required
// column fails with nothing handed to the storing thread.
void importCsv(ByteSource& source, StoringThread& storing, const ByteProgress& progress) {
    CsvRecords records(source, progress);
    std::vector<std::string> fields;
    // This never returns: the code after a failed check dereferences the optional it has just
    // tested, and relies on the throw. The line named is the one where the record begins.
    const auto failAt = [&](Column column, const QString& message) {
        throw ImportFailure{QStringLiteral("%1, line %2, column %3: %4")
                                .arg(source.name())
                                .arg(records.line())
                                .arg(QLatin1String(columnNames[static_cast<std::size_t>(column)]), message)};
    };
    // False here means no bytes at all. A file with just a line break yields one empty field and
    // fails below as an unknown column.
    if (!records.next(fields))
        throw ImportFailure{QStringLiteral("%1: the file is empty").arg(source.name())};
    // Field position of each Column, -1 for one the header does not name. The header
    // "type,start,end,value,source" gives 0, 1, 2, 3, -1, 4, -1, -1.
    std::array<int, columnCount> positions;
    positions.fill(-1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // "User-Entered" becomes "user_entered", so case and the choice of hyphen or underscore do
        // not matter.
        const QString name = text(fields[i]).toLower().replace('-', '_');
        const auto known = std::find(columnNames.begin(), columnNames.end(), name.toStdString());
        if (known == columnNames.end())
            throw ImportFailure{QStringLiteral("%1, line 1: unknown column '%2' (the columns are type, start, end, "
                                               "value, unit, source, user_entered, device)")
                                    .arg(source.name(), text(fields[i]))};
        // When a name occurs twice, the later position replaces the earlier one.
        positions[static_cast<std::size_t>(known - columnNames.begin())] = static_cast<int>(i);
    }
    for (std::size_t column = 0; column < columnCount; ++column) {
        if (requiredColumns[column] && positions[column] < 0)
            throw ImportFailure{QStringLiteral("%1, line 1: the column '%2' is missing")
                                    .arg(source.name(), QLatin1String(columnNames[column]))};
    }
    // Every row must have this many fields; the positions taken from the header would otherwise
    // point past the end of a short row.
    const std::size_t width = fields.size();
    const Calendar calendar = Calendar::current();
    // One object serves all rows. Each field set below is assigned for every row, even when its
    // column is absent, so that nothing carries over from the row before.
    QuantitySample sample;
    while (records.next(fields)) {
        // A blank line arrives as a single empty field and is skipped before the width check. No
        // sample is lost by it, since the five required columns make a real row wider.
        if (fields.size() == 1 && fields[0].empty())
            continue;
        if (fields.size() != width)
            throw ImportFailure{QStringLiteral("%1, line %2: %3 fields where the header has %4")
                                    .arg(source.name())
                                    .arg(records.line())
                                    .arg(fields.size())
                                    .arg(width)};
        const auto field = [&](Column column) -> const std::string& {
            // Static so that the reference returned for an absent column stays valid after the
            // lambda ends.
            static const std::string absent;
            const int at = positions[static_cast<std::size_t>(column)];
            return at < 0 ? absent : fields[static_cast<std::size_t>(at)];
        };
        const auto quantityType = QuantityType::forName(text(field(Column::type)));
        if (!quantityType)
            failAt(Column::type, QStringLiteral("'%1' is not steps, distance or energy").arg(text(field(Column::type))));
        // The calendar supplies the user's zone for a time written without an offset.
        const auto startDate = parseIsoDateTime(text(field(Column::start)), calendar);
        if (!startDate)
            failAt(Column::start, QStringLiteral("'%1' is not an ISO 8601 date and time").arg(text(field(Column::start))));
        const auto endDate = parseIsoDateTime(text(field(Column::end)), calendar);
        if (!endDate)
            failAt(Column::end, QStringLiteral("'%1' is not an ISO 8601 date and time").arg(text(field(Column::end))));
        sample.startMs = toMsecs(*startDate);
        sample.endMs = toMsecs(*endDate);
        // SampleWriter::add demands a span without a problem, so it is checked here, where the
        // line can still be named. The end column gets the blame although both times take part.
        if (const auto problem = SampleWriter::spanProblem(sample.startMs, sample.endMs))
            failAt(Column::end, QStringLiteral("the sample ") + *problem);
        const std::string valueText = text(field(Column::value)).toStdString();
        const std::string unitText = text(field(Column::unit)).toStdString();
        const ValueOrProblem parsed = canonicalValue(*quantityType, valueText, unitText);
        // The value and the unit are judged together; inUnit tells which of the two columns the
        // message should point at.
        if (!parsed.problem.isEmpty())
            failAt(parsed.inUnit ? Column::unit : Column::value, parsed.problem);
        const QString sourceName = text(field(Column::source));
        if (sourceName.isEmpty())
            failAt(Column::source, QStringLiteral("the source is empty"));
        const QString mark = text(field(Column::userEntered));
        // Empty counts as not user-entered. Any other text must be a known yes or no, so that a
        // misspelt mark stops the import instead of quietly being stored as a measured value.
        if (!mark.isEmpty() && !isTrueText(mark.toStdString()) && mark != "0" &&
            mark.compare("false", Qt::CaseInsensitive) != 0 && mark.compare("no", Qt::CaseInsensitive) != 0)
            failAt(Column::userEntered, QStringLiteral("'%1' is not 1, 0, true, false, yes or no").arg(mark));
        sample.type = *quantityType;
        sample.value = parsed.value;
        sample.sourceName = sourceName.toStdString();
        sample.deviceModel = text(field(Column::device)).toStdString();
        // After the check above, whatever is not a true text is empty or one of the accepted
        // negatives.
        sample.wasUserEntered = isTrueText(mark.toStdString());
        storing.add(sample);
    }
}

namespace {

// True when the first line names the required columns.
bool hasSampleHeader(const QByteArray& head) {
    QByteArray line = head.left(head.indexOf('\n'));
    // A UTF-8 byte order mark would otherwise stick to the first name and keep it from matching.
    if (line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    std::array<bool, columnCount> seen{};
    // A plain split is enough, as no column name contains a comma. Trimming also drops the
    // carriage return of a CRLF line end.
    for (QByteArray field : line.split(',')) {
        field = field.trimmed();
        if (field.size() >= 2 && field.startsWith('"') && field.endsWith('"'))
            field = field.mid(1, field.size() - 2);
        const std::string name = field.toLower().replace('-', '_').toStdString();
        // Unknown names are passed over here; importCsv refuses them later with a message that
        // lists the columns.
        if (const auto known = std::find(columnNames.begin(), columnNames.end(), name);
            known != columnNames.end())
            seen[static_cast<std::size_t>(known - columnNames.begin())] = true;
    }
    for (std::size_t column = 0; column < columnCount; ++column) {
        if (requiredColumns[column] && !seen[column])
            return false;
    }
    return true;
}

class CsvFormat final : public ExportFormat {
public:
    // The macro only marks the text for the translation tools; the name returned is the
    // untranslated one.
    QString name() const override { return QStringLiteral(QT_TRANSLATE_NOOP("DorezVorn", "CSV samples")); }
    QStringList filePatterns() const override { return {QStringLiteral("*.csv")}; }

    // The pointers lead into the entries of the contents, which must therefore outlive the result.
    std::vector<const ExportEntry*> claim(const ExportContents& contents) const override {
        std::vector<const ExportEntry*> claimed;
        for (const ExportEntry& entry : contents.entries()) {
            // A lone .csv is taken whatever its header, so that a wrong one gets a precise message.
            const bool isLoneCsv =
                contents.isLoneFile() && entry.path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
            // The order of the tests spares a lone .csv the reading of its head. A lone file with
            // another suffix still needs the right header.
            if (isLoneCsv || hasSampleHeader(contents.head(entry)))
                claimed.push_back(&entry);
        }
        return claimed;
    }

    // A failure in one entry leaves the loop, so the entries after it are not read.
    void import(const ExportContents& contents, std::span<const ExportEntry* const> entries,
                ImportContext& context) const override {
        for (const ExportEntry* entry : entries) {
            const auto source = contents.open(*entry);
            importCsv(*source, context.storing, context.progressOf(*entry));
        }
    }
};

} // namespace

const ExportFormat& csvFormat() {
    // Built on the first call and kept until the program ends, so callers may hold its address.
    static const CsvFormat format;
    return format;
}

} // namespace dv::importing
