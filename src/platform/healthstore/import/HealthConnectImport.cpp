// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The copy of its database that Android's health data store exports (in a zip). Records hold
// start_time and end_time in epoch milliseconds (UTC), the writing app (app_info_id) and device
// (device_info_id); steps_record_table has a count, distance_record_table metres,
// active_calories_burned_record_table small calories. The per-category app priority lists the apps
// whose records count for the activity category, in order; records of the other apps are left out,
// as the phone leaves them out of its own totals.
#include "platform/healthstore/import/ExportFormat.h"
#include "platform/sqlite/Sqlite.h"

#include <QSet>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace dv::importing {

namespace {

// The category number that readPriority binds in its query; rows for other categories have no say
// in which apps count.
constexpr int activityCategory = 1;
// Times outside these (1990 to 2100) are no time a phone recorded.
constexpr qint64 earliestMs = 631'152'000'000;
constexpr qint64 latestMs = 4'102'444'800'000;

// Ties a table to the column that holds its value, the kind of sample it yields and the factor
// applied to the stored number. With a factor of 0.001, a stored 250000 becomes a sample of 250.
struct RecordTable {
    const char* table;
    const char* valueColumn;
    QuantityType::Kind kind;
    double toCanonical;
};

// These names are put into the SQL text as they stand, since a table or column name cannot be
// bound as a parameter, so they must remain constants. A database that lacks one of the tables is
// still read; read() passes over it.
constexpr RecordTable recordTables[] = {
    {"steps_record_table", "count", QuantityType::Kind::stepCount, 1},
    {"distance_record_table", "distance", QuantityType::Kind::distanceWalkingRunning, 1},
    {"active_calories_burned_record_table", "energy", QuantityType::Kind::activeEnergyBurned, 0.001},
};

// The device types as the platform numbers them.
DeviceKind kindOfDeviceType(qint64 type) {
    // Types worn on the body all count as a watch. A number not listed here becomes other, so an
    // unknown type does not stop the import.
    switch (type) {
    case 1: // watch
    case 4: // ring
    case 6: // fitness band
    case 7: // chest strap
        return DeviceKind::watch;
    case 2:
        return DeviceKind::phone;
    default:
        return DeviceKind::other;
    }
}

QSet<QString> tablesOf(const QStringList& tables) {
    return QSet<QString>(tables.begin(), tables.end());
}

struct Source {
    std::string name;
    std::string deviceModel;
};

// Reads one database. It keeps references to the connection, the table names, the location text
// and the context, so all four must outlive it.
class DatabaseReader {
public:
    DatabaseReader(sqlite::Connection& database, const QSet<QString>& tables, const QString& where,
                   ImportContext& context)
        : database_(database), tables_(tables), where_(where), context_(context) {}

    // Apps, devices and priority are loaded first because readRecords filters by counted_ and
    // names its sources from the other two maps. Tables are read one after another, with done
    // carrying the rows of the finished ones.
    void read(const ExportEntry& entry) {
        readApps();
        readDevices();
        readPriority();
        qint64 done = 0;
        for (const RecordTable& table : recordTables) {
            if (tables_.contains(QLatin1String(table.table)))
                readRecords(entry, table, done);
        }
    }

private:
    // Needs no check that the table exists: claim() takes an entry only if it has
    // application_info_table.
    void readApps() {
        auto apps = database_.prepare("SELECT row_id, app_name, package_name FROM application_info_table");
        while (apps.step()) {
            // An app without a name goes by its package name. If both are blank the stored name is
            // empty, and sourceOf makes one from the row id.
            QString name = apps.text(1).trimmed();
            if (name.isEmpty())
                name = apps.text(2).trimmed();
            apps_[apps.int64(0)] = name;
        }
    }

    // Without this table devices_ stays empty, and each source then gets the kind other and no
    // model in its name.
    void readDevices() {
        if (!tables_.contains(QStringLiteral("device_info_table")))
            return;
        auto devices =
            database_.prepare("SELECT row_id, manufacturer, model, device_type FROM device_info_table");
        while (devices.step()) {
            const QString manufacturer = devices.text(1).trimmed();
            const QString model = devices.text(2).trimmed();
            // Avoids naming the maker twice: "Acme" with "Acme Band" gives "Acme Band", while
            // "Acme" with "Band" gives "Acme Band" too. If both are blank the label is empty. The
            // comparison is case-sensitive.
            const QString label = manufacturer.isEmpty() || model.startsWith(manufacturer)
                                      ? model
                                      : (model.isEmpty() ? manufacturer : manufacturer + ' ' + model);
            devices_[devices.int64(0)] = {label, kindOfDeviceType(devices.int64(3))};
        }
    }

    // Leaves counted_ empty when the table, the category's row or a usable id is absent;
    // readRecords then takes the records of all apps.
    void readPriority() {
        if (!tables_.contains(QStringLiteral("health_data_category_priority_table")))
            return;
        auto priority =
            database_.prepare("SELECT app_id_priority_order FROM health_data_category_priority_table "
                              "WHERE health_data_category = ?1");
        priority.bind(1, activityCategory);
        while (priority.step()) {
            // The list is text such as "3, 7,12", which yields the ids 3, 7 and 12. Parts that are
            // not numbers are passed over. The set drops the order, since only membership matters
            // to readRecords.
            for (const QString& id : priority.text(0).split(',', Qt::SkipEmptyParts)) {
                bool isNumber = false;
                const qint64 app = id.trimmed().toLongLong(&isNumber);
                if (isNumber)
                    counted_.insert(app);
            }
        }
    }

    // Builds the texts for a pair of app and device once and then finds them again, so that the
    // string work is not repeated for each record. The reference stays valid while the reader
    // lives, because inserting into a std::map moves no elements.
    const Source& sourceOf(qint64 app, qint64 device) {
        const auto key = std::make_pair(app, device);
        auto found = sources_.find(key);
        if (found != sources_.end())
            return found->second;
        const auto appName = apps_.find(app);
        QString name = appName != apps_.end() && !appName->second.isEmpty()
                           ? appName->second
                           : QStringLiteral("App %1").arg(app);
        DeviceKind kind = DeviceKind::other;
        // App "Walker" on a device labelled "Acme Band" becomes "Walker (Acme Band)". An unknown
        // device leaves the bare app name and the kind other.
        if (const auto info = devices_.find(device); info != devices_.end()) {
            if (!info->second.model.isEmpty())
                name += QStringLiteral(" (%1)").arg(info->second.model);
            kind = info->second.kind;
        }
        return sources_.emplace(key, Source{name.toStdString(), deviceModelOf(kind)}).first->second;
    }

    // Any bad record that counts ends the whole import through an ImportFailure; there is no
    // skipping of single bad rows.
    void readRecords(const ExportEntry& entry, const RecordTable& table, qint64& done) {
        const std::string name = table.table;
        // Counts the rows of left-out apps as well. The loop below counts them too, so the
        // progress figures match. With 10000 rows done and 6000 in this table, reports run towards
        // 16000.
        const qint64 rowCount = database_.singleInteger("SELECT count(*) FROM " + name);
        auto rows =
            database_.prepare("SELECT row_id, start_time, end_time, " + std::string(table.valueColumn) +
                              ", app_info_id, device_info_id FROM " + name);
        // One sample is reused for all rows, so each field that differs between rows must be set
        // anew before it is handed on.
        QuantitySample sample;
        sample.type = QuantityType(table.kind);
        qint64 read = 0;
        while (rows.step()) {
            if (++read % 4096 == 0)
                context_.progress(entry, done + read, done + rowCount);
            const qint64 app = rows.int64(4);
            // Comes before the checks below, so a malformed record of an app that does not count
            // cannot fail the import.
            if (!counted_.empty() && !counted_.contains(app))
                continue;
            const auto fail = [&](const QString& problem) {
                throw ImportFailure{QStringLiteral("%1, %2, row %3: %4")
                                        .arg(where_, QLatin1String(table.table))
                                        .arg(rows.int64(0))
                                        .arg(problem)};
            };
            sample.startMs = rows.int64(1);
            sample.endMs = rows.int64(2);
            // One bound for each end is enough here; how the two times relate is left to
            // spanProblem.
            if (sample.startMs < earliestMs || sample.endMs > latestMs)
                fail(QStringLiteral("the times are not between 1990 and 2100"));
            if (const auto problem = SampleWriter::spanProblem(sample.startMs, sample.endMs))
                fail(QStringLiteral("the record ") + *problem);
            const double value = rows.real(3);
            if (!std::isfinite(value) || value < 0)
                fail(QStringLiteral("'%1' is not a number of at least 0").arg(rows.text(3)));
            // A zero adds nothing to a sum, but its times have been checked by now, so a zero
            // record with bad times still fails.
            if (value == 0)
                continue;
            // A record without a device is looked up under -1, which keeps it apart from the
            // records of the same app that name one.
            const Source& source = sourceOf(app, rows.isNull(5) ? -1 : rows.int64(5));
            sample.sourceName = source.name;
            sample.deviceModel = source.deviceModel;
            sample.value = value * table.toCanonical;
            // Sums the records per quarter and source before storing, rather than storing each
            // short record by itself.
            context_.storing.addToQuarters(sample);
        }
        done += rowCount;
    }

    struct Device {
        QString model;
        DeviceKind kind;
    };

    sqlite::Connection& database_;
    const QSet<QString>& tables_;
    const QString& where_;
    ImportContext& context_;
    std::unordered_map<qint64, QString> apps_;
    std::unordered_map<qint64, Device> devices_;
    std::unordered_set<qint64> counted_;
    std::map<std::pair<qint64, qint64>, Source> sources_;
};

class HealthConnectFormat final : public ExportFormat {
public:
    QString name() const override { return QStringLiteral(QT_TRANSLATE_NOOP("DorezVorn", "Health Connect export")); }
    QStringList filePatterns() const override { return {QStringLiteral("*.zip"), QStringLiteral("*.db")}; }

    // Asks for both tables because the reader queries application_info_table unconditionally. The
    // pointers lead into contents, which must outlive them.
    std::vector<const ExportEntry*> claim(const ExportContents& contents) const override {
        std::vector<const ExportEntry*> claimed;
        for (const ExportEntry& entry : contents.entries()) {
            const QSet<QString> tables = tablesOf(contents.sqliteTables(entry));
            if (tables.contains(QStringLiteral("steps_record_table")) &&
                tables.contains(QStringLiteral("application_info_table")))
                claimed.push_back(&entry);
        }
        return claimed;
    }

    void import(const ExportContents& contents, std::span<const ExportEntry* const> entries,
                ImportContext& context) const override {
        for (const ExportEntry* entry : entries) {
            const QSet<QString> tables = tablesOf(contents.sqliteTables(*entry));
            // The reader is a temporary within the callback, so the connection is used only while
            // the callback runs.
            readExportDatabase(contents, *entry, [&](sqlite::Connection& database, const QString& where) {
                DatabaseReader(database, tables, where, context).read(*entry);
            });
        }
    }
};

} // namespace

const ExportFormat& healthConnectFormat() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const HealthConnectFormat format;
    return format;
}

} // namespace dv::importing
