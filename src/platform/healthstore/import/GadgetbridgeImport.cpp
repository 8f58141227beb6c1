// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The database a wearable companion app exports: one table per device family whose name ends in
// ACTIVITY_SAMPLE, a row per device and sample interval (TIMESTAMP in Unix seconds, DEVICE_ID,
// STEPS in that interval; some add DISTANCE_CM and ACTIVE_CALORIES), and a DEVICE table naming
// each device. A negative value is the app's "not measured".
#include "platform/healthstore/import/ExportFormat.h"
#include "platform/sqlite/Sqlite.h"

#include <QSet>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dv::importing {

namespace {

constexpr char sampleTableSuffix[] = "ACTIVITY_SAMPLE";
// A row without a later one of its device counts for this long, as do rows further apart.
constexpr qint64 sampleIntervalMs = 60'000;
// Times outside these (1990 to 2100) are no time a wearable recorded.
constexpr qint64 earliestSeconds = 631'152'000;
constexpr qint64 latestSeconds = 4'102'444'800;

bool isSampleTable(const QString& table) {
    return table.toUpper().endsWith(QLatin1String(sampleTableSuffix));
}

// An identifier as SQL text: whatever the file names its tables, it stays one name.
std::string quoted(const QString& identifier) {
    QString text = identifier;
    text.replace('"', QStringLiteral("\"\""));
    return ('"' + text + '"').toStdString();
}

QSet<QString> columnsOf(sqlite::Connection& database, const QString& table) {
    QSet<QString> columns;
    auto statement = database.prepare("SELECT name FROM pragma_table_info(?1)");
    statement.bind(1, table);
    while (statement.step())
        columns.insert(statement.text(0).toUpper());
    return columns;
}

// Each device as a source: its alias or name, with its address where two devices would share it.
std::unordered_map<qint64, std::string> deviceSources(sqlite::Connection& database) {
    const QSet<QString> columns = columnsOf(database, QStringLiteral("DEVICE"));
    if (!columns.contains(QStringLiteral("_ID")) || !columns.contains(QStringLiteral("NAME")))
        return {};
    const auto column = [&](const char* name) {
        return columns.contains(QLatin1String(name)) ? std::string(name) : std::string("NULL");
    };
    auto statement = database.prepare("SELECT _ID, NAME, " + column("ALIAS") + ", " + column("IDENTIFIER") +
                                      " FROM DEVICE ORDER BY _ID");
    struct Device {
        qint64 id;
        QString label;
        QString identifier;
    };
    std::vector<Device> devices;
    std::map<QString, int> labelCount;
    while (statement.step()) {
        const QString alias = statement.text(2).trimmed();
        const QString name = statement.text(1).trimmed();
        Device device{statement.int64(0), alias.isEmpty() ? name : alias, statement.text(3).trimmed()};
        if (device.label.isEmpty())
            device.label = QStringLiteral("Device %1").arg(device.id);
        ++labelCount[device.label];
        devices.push_back(std::move(device));
    }
    std::unordered_map<qint64, std::string> sources;
    for (const Device& device : devices) {
        const bool shared = labelCount[device.label] > 1 && !device.identifier.isEmpty();
        sources[device.id] =
            (shared ? QStringLiteral("%1 (%2)").arg(device.label, device.identifier) : device.label)
                .toStdString();
    }
    return sources;
}

// The samples of one table, in time order; a row lasts until the next row of its device.
class TableReader {
public:
    TableReader(sqlite::Connection& database, const QString& table, const QString& where,
                ImportContext& context, std::unordered_map<qint64, std::string>& sources)
        : database_(database), table_(table), where_(where), context_(context), sources_(sources) {}

    void read(const ExportEntry& entry) {
        const QSet<QString> columns = columnsOf(database_, table_);
        for (const char* required : {"TIMESTAMP", "DEVICE_ID", "STEPS"}) {
            if (!columns.contains(QLatin1String(required)))
                throw ImportFailure{QStringLiteral("%1, table %2: the column %3 is missing")
                                        .arg(where_, table_, QLatin1String(required))};
        }
        const bool hasDistance = columns.contains(QStringLiteral("DISTANCE_CM"));
        const bool hasEnergy = columns.contains(QStringLiteral("ACTIVE_CALORIES"));
        const std::string name = quoted(table_);
        // Each on its own, so that SQLite reads them off the ends of an index instead of every row.
        auto range = database_.prepare("SELECT (SELECT min(TIMESTAMP) FROM " + name +
                                       "), (SELECT max(TIMESTAMP) FROM " + name + ")");
        range.step();
        const qint64 first = range.int64(0);
        const qint64 span = std::max<qint64>(range.int64(1) - first, 1);
        // Columns a table lacks are not read at all: most rows are resting minutes.
        auto rows = database_.prepare("SELECT TIMESTAMP, DEVICE_ID, STEPS" +
                                      std::string(hasDistance ? ", DISTANCE_CM" : "") +
                                      std::string(hasEnergy ? ", ACTIVE_CALORIES" : "") + " FROM " + name +
                                      " ORDER BY TIMESTAMP, DEVICE_ID");
        const int energyColumn = hasDistance ? 4 : 3;
        qint64 count = 0;
        while (rows.step()) {
            const qint64 seconds = rows.int64(0);
            if (seconds < earliestSeconds || seconds > latestSeconds)
                throw ImportFailure{
                    QStringLiteral("%1, table %2, row with TIMESTAMP %3: not a time between 1990 and 2100")
                        .arg(where_, table_)
                        .arg(seconds)};
            Row row{seconds * 1000, rows.int64(2), hasDistance && !rows.isNull(3) ? rows.real(3) : -1,
                    hasEnergy && !rows.isNull(energyColumn) ? rows.real(energyColumn) : -1};
            take(rows.int64(1), row);
            if (++count % 4096 == 0)
                context_.progress(entry, seconds - first, span);
        }
        for (Pending& pending : pending_)
            storeRow(pending, pending.row.startMs + sampleIntervalMs);
        pending_.clear();
    }

private:
    struct Row {
        qint64 startMs;
        qint64 steps;
        double distanceCm;
        double activeCalories;
    };
    // A device's row still waiting for its end, and the sample that names the device's source.
    struct Pending {
        qint64 device;
        Row row;
        QuantitySample sample;
    };

    void take(qint64 device, const Row& row) {
        // A database holds a few devices: a look along them is quicker than a hash of each row's.
        const auto at = std::find_if(pending_.begin(), pending_.end(),
                                     [device](const Pending& pending) { return pending.device == device; });
        if (at == pending_.end()) {
            pending_.push_back({device, row, sampleOf(device)});
            return;
        }
        // Two rows of one device at the same time: the later one is the device's correction.
        if (at->row.startMs != row.startMs)
            storeRow(*at, std::min(row.startMs, at->row.startMs + sampleIntervalMs));
        at->row = row;
    }

    QuantitySample sampleOf(qint64 device) {
        auto source = sources_.find(device);
        if (source == sources_.end())
            source = sources_.emplace(device, QStringLiteral("Device %1").arg(device).toStdString()).first;
        QuantitySample sample;
        sample.sourceName = source->second;
        sample.deviceModel = deviceModelOf(DeviceKind::watch);
        return sample;
    }

    // Most rows are resting minutes: they are looked at here and go no further.
    void storeRow(Pending& pending, qint64 endMs) {
        const Row& row = pending.row;
        // Negative values are "not measured"; intervals without steps need no sample.
        if (row.steps <= 0 && row.distanceCm <= 0 && row.activeCalories <= 0)
            return;
        QuantitySample& sample = pending.sample;
        sample.startMs = row.startMs;
        sample.endMs = endMs;
        const auto add = [&](QuantityType::Kind kind, double value) {
            sample.type = QuantityType(kind);
            sample.value = value;
            context_.storing.addToQuarters(sample);
        };
        if (row.steps > 0)
            add(QuantityType::Kind::stepCount, static_cast<double>(row.steps));
        if (row.distanceCm > 0)
            add(QuantityType::Kind::distanceWalkingRunning, row.distanceCm / 100);
        if (row.activeCalories > 0)
            add(QuantityType::Kind::activeEnergyBurned, row.activeCalories);
    }

    sqlite::Connection& database_;
    const QString& table_;
    const QString& where_;
    ImportContext& context_;
    std::unordered_map<qint64, std::string>& sources_;
    std::vector<Pending> pending_;
};

class GadgetbridgeFormat final : public ExportFormat {
public:
    QString name() const override { return QStringLiteral(QT_TRANSLATE_NOOP("DorezVorn", "Gadgetbridge database")); }
    QStringList filePatterns() const override {
        return {QStringLiteral("*.db"), QStringLiteral("Gadgetbridge")};
    }

    std::vector<const ExportEntry*> claim(const ExportContents& contents) const override {
        std::vector<const ExportEntry*> claimed;
        for (const ExportEntry& entry : contents.entries()) {
            const QStringList tables = contents.sqliteTables(entry);
            if (tables.contains(QStringLiteral("DEVICE")) &&
                std::any_of(tables.begin(), tables.end(), isSampleTable))
                claimed.push_back(&entry);
        }
        return claimed;
    }

    void import(const ExportContents& contents, std::span<const ExportEntry* const> entries,
                ImportContext& context) const override {
        for (const ExportEntry* entry : entries) {
            readExportDatabase(contents, *entry, [&](sqlite::Connection& database, const QString& where) {
                auto sources = deviceSources(database);
                for (const QString& table : contents.sqliteTables(*entry)) {
                    if (isSampleTable(table))
                        TableReader(database, table, where, context, sources).read(*entry);
                }
            });
        }
    }
};

} // namespace

const ExportFormat& gadgetbridgeFormat() {
    static const GadgetbridgeFormat format;
    return format;
}

} // namespace dv::importing
