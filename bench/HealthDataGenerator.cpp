// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HealthDataGenerator.h"

#include "platform/calendar/Calendar.h"
#include "platform/clock/Clock.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/healthstore/SyntheticHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace dv::bench {

namespace {

constexpr char userZone[] = "Europe/Berlin";

// Shifts the UTC time by the zone's offset and prints the result as wall-clock time, then writes
// the offset by hand. In summer 12:00 UTC has an offset of 7200 seconds, or 120 minutes, and
// becomes "14:00:00 +0200". The sign is taken from the offset itself because the minutes are
// absolute.
QString exportDate(const Calendar& calendar, qint64 msecs) {
    const QDateTime utc = fromMsecs(msecs);
    const int offset = calendar.utcOffsetSeconds(utc);
    const QDateTime local = utc.addSecs(offset);
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + (offset < 0 ? '-' : '+') +
           QStringLiteral("%1%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

// The angle brackets are already escaped because the caller puts this text straight into an XML
// attribute. Any model other than "Watch" is described as a phone.
QString deviceOf(const QuantitySample& sample, quint64 address) {
    const bool watch = sample.deviceModel == "Watch";
    return QStringLiteral("&lt;&lt;HKDevice: 0x%1&gt;, name:%2, manufacturer:Apple Inc., model:%3, hardware:%4, "
                          "software:17.2&gt;")
        .arg(address, 9, 16, QChar('0'))
        .arg(QLatin1String(watch ? "Apple Watch" : "iPhone"), QString::fromStdString(sample.deviceModel),
             QLatin1String(watch ? "Watch6,1" : "iPhone14,5"));
}

// The switch has no default, so a compiler that checks enum switches can point here when a kind is
// added. Such a kind also needs a unit in exportFile, where whatever is neither steps nor energy
// is written as kilometres.
const char* identifierOf(QuantityType type) {
    switch (type.kind()) {
    case QuantityType::Kind::stepCount:
        return HKQuantityTypeIdentifierStepCount;
    case QuantityType::Kind::distanceWalkingRunning:
        return HKQuantityTypeIdentifierDistanceWalkingRunning;
    case QuantityType::Kind::activeEnergyBurned:
        return HKQuantityTypeIdentifierActiveEnergyBurned;
    }
    return "";
}

} // namespace

// Creates the folder on each call, which does nothing when it exists, so callers can open files in
// it at once.
QString benchDataDirectory() {
    const QString directory = QStringLiteral(DOREZVORN_BENCH_DATA_DIR);
    QDir().mkpath(directory);
    return directory;
}

// The fixed "now" at which the generated histories are anchored and to which the import benchmark
// sets its clock. The ExportDate in exportFile is the same instant in Berlin time and has to
// change with it. Files already generated are found by name alone, so they must be deleted after a
// change.
const char* profileNow() { return "2024-06-15T12:00:00Z"; }

QString exportFile(int megabytes) {
    const QString path = benchDataDirectory() + QStringLiteral("/export-%1MB.xml").arg(megabytes);
    if (QFileInfo::exists(path))
        return path;
    // Widened before the shift, as 2048 megabytes would already overflow an int.
    const qint64 target = static_cast<qint64>(megabytes) << 20;
    const QString partial = path + ".part";
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE HealthData [\n"
               "<!ELEMENT HealthData (ExportDate,Me,(Record|Correlation|Workout|ActivitySummary|ClinicalRecord)*)>\n"
               "<!ATTLIST HealthData locale CDATA #REQUIRED>\n]>\n<HealthData locale=\"de_DE\">\n"
               " <ExportDate value=\"2024-06-15 14:00:00 +0200\"/>\n");
    const Calendar calendar(userZone);
    quint64 address = 0x280a00000;
    qint64 lastHeartRate = 0;
    // Reckons with about 150 KiB of records a day and rounds up: 100 MB gives 104857600 / 153600 +
    // 1 = 683 days. If a day yields less than that, the file ends below its target size.
    const int days = static_cast<int>(target / (150 * 1024)) + 1;
    generateSyntheticHistory({QDateTime::fromString(profileNow(), Qt::ISODate), days, 1}, calendar,
                             [&](const QuantitySample& sample) {
                                 // The generator cannot be stopped from here, so later samples are
                                 // just dropped. The check comes before a record is built, which
                                 // leaves the last one whole and lets the file end slightly above
                                 // the target.
                                 if (file.pos() >= target)
                                     return;
                                 // Moves on for each sample written, so the device text differs
                                 // from record to record even for the same device.
                                 address += 0xa0;
                                 QString record;
                                 const QString start = exportDate(calendar, sample.startMs);
                                 const QString end = exportDate(calendar, sample.endMs);
                                 const QString source = QString::fromStdString(sample.sourceName);
                                 const char* unit = sample.type.kind() == QuantityType::Kind::stepCount ? "count"
                                                    : sample.type.kind() == QuantityType::Kind::activeEnergyBurned
                                                        ? "kcal"
                                                        : "km";
                                 // Distances arrive in metres and are exported in kilometres,
                                 // matching the unit chosen above: 1500 becomes 1.5.
                                 const double value = sample.type.kind() ==
                                                              QuantityType::Kind::distanceWalkingRunning
                                                          ? sample.value / 1000
                                                          : sample.value;
                                 record = QStringLiteral(" <Record type=\"%1\" sourceName=\"%2\" sourceVersion=\"17.2\"")
                                              .arg(QLatin1String(identifierOf(sample.type)), source);
                                 if (!sample.deviceModel.empty())
                                     record += QStringLiteral(" device=\"%1\"").arg(deviceOf(sample, address));
                                 // The end time fills both creationDate and endDate. All arguments
                                 // go in with one call, so a percent sign in one value is not
                                 // taken for a placeholder.
                                 record += QStringLiteral(" unit=\"%1\" creationDate=\"%2\" startDate=\"%3\" "
                                                          "endDate=\"%2\" value=\"%4\"")
                                               .arg(QLatin1String(unit), end, start, QString::number(value, 'g', 9));
                                 if (sample.wasUserEntered)
                                     record += QStringLiteral(">\n  <MetadataEntry key=\"HKWasUserEntered\" "
                                                              "value=\"1\"/>\n </Record>\n");
                                 else
                                     record += QStringLiteral("/>\n");
                                 // The watch measures the heart rate every few minutes through the day.
                                 if (sample.deviceModel == "Watch" && sample.startMs - lastHeartRate > 4 * 60000) {
                                     // Starts at 0, so the first watch sample always gets a
                                     // reading; after that more than four minutes must have passed
                                     // since the last one.
                                     lastHeartRate = sample.startMs;
                                     // The rate is 70 plus the minutes since 1970 modulo 40, so it
                                     // stays between 70 and 109 and is the same on every run:
                                     // 12:25 UTC on 15 June 2024 gives 95.
                                     record += QStringLiteral(
                                                   " <Record type=\"HKQuantityTypeIdentifierHeartRate\" "
                                                   "sourceName=\"%1\" sourceVersion=\"10.1\" device=\"%2\" "
                                                   "unit=\"count/min\" creationDate=\"%3\" startDate=\"%3\" "
                                                   "endDate=\"%3\" value=\"%4\">\n  <MetadataEntry "
                                                   "key=\"HKMetadataKeyHeartRateMotionContext\" value=\"0\"/>\n "
                                                   "</Record>\n")
                                                   .arg(source, deviceOf(sample, address), start)
                                                   .arg(70 + sample.startMs / 60000 % 40);
                                 }
                                 file.write(record.toUtf8());
                             });
    file.write("</HealthData>\n");
    file.close();
    // Renamed only after closing, which flushes the buffered end of the file, so a run that was
    // interrupted leaves just the ".part" file and the next call starts over.
    QFile::rename(partial, path);
    return path;
}

// Builds the database under a partial name and renames it at the end, the main file last: once the
// final name exists, its log files are already in place, and the check below can rely on that name
// alone.
QString profileDatabase(int years) {
    const QString path = benchDataDirectory() + QStringLiteral("/profile-%1y.sqlite").arg(years);
    if (QFileInfo::exists(path))
        return path;
    const QString partial = benchDataDirectory() + QStringLiteral("/partial-%1y.sqlite").arg(years);
    // Clears what an interrupted run left behind; an old log beside a new database must not be
    // picked up by SQLite.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(partial + suffix);
    const QDateTime now = QDateTime::fromString(profileNow(), Qt::ISODate);
    {
        // The inner block exists to destroy the writer and then the store before the files are
        // renamed below.
        SqliteHealthStore store(partial, std::make_shared<FixedClock>(now),
                                std::make_shared<ScriptedAuthorizationPrompter>(
                                    ScriptedAuthorizationPrompter::Decision::dismiss));
        // Each type is authorized before the writer opens, without involving the prompter, which
        // is set to dismiss.
        for (const QuantityType& type : QuantityType::all())
            store.setAuthorizationStatus(type, HKAuthorizationStatus::sharingAuthorized);
        const auto writer = store.beginWrite();
        // Adds a leap day for every four full years: 5 years make 1825 + 1 = 1826 days. All
        // samples go through one writer and are committed together.
        generateSyntheticHistory({now, years * 365 + years / 4, 1}, Calendar(userZone),
                                 [&](const QuantitySample& sample) { writer->add(sample); });
        writer->commit();
        std::fprintf(stderr, "generated %s: %lld samples\n", qPrintable(QFileInfo(path).fileName()),
                     static_cast<long long>(writer->addedCount()));
    }
    // Closing the last connection has folded the log into the file; whatever is left moves with it.
    for (const char* suffix : {"-wal", "-shm", ""})
        QFile::rename(partial + suffix, path + suffix);
    return path;
}

} // namespace dv::bench
