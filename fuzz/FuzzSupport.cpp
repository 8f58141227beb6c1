// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzSupport.h"

#include "platform/calendar/Calendar.h"
#include "platform/clock/Clock.h"
#include "platform/healthstore/AuthorizationPrompter.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace dv::fuzz {

// Gives the fuzz targets their failure signal and a store to import into. A property that does not
// hold is printed and aborts the process, set-up steps included, so a target never runs on
// half-made scratch files. ScratchStore puts its database inside its own Scratch folder and opens
// that file a second time, so the counts are queried apart from the store under test.
void check(bool holds, const char* property) {
    if (holds)
        return;
    std::fprintf(stderr, "property does not hold: %s\n", property);
    std::abort();
}

Scratch::Scratch() { check(dir_.isValid(), "the scratch folder can be made"); }

QString Scratch::path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

QString Scratch::write(const char* name, const std::uint8_t* data, std::size_t size) const {
    const QString filePath = path(name);
    QFile file(filePath);
    // Truncating matters because targets reuse one name: without it a 3-byte input after a 10-byte
    // one would keep 7 old bytes.
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file can be written");
    check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size),
          "the scratch file takes the whole input");
    // The file closes as it goes out of scope here, which flushes it before the caller opens the
    // path.
    return filePath;
}

ScratchStore::ScratchStore() {
    Calendar::setCurrentZone("Europe/Berlin");
    const QString databasePath = scratch_.path("health.sqlite");
    store_ = std::make_unique<SqliteHealthStore>(
        databasePath, std::make_shared<FixedClock>(QDateTime::fromString("2024-03-15T10:30:00Z", Qt::ISODate)),
        std::make_shared<ScriptedAuthorizationPrompter>(ScriptedAuthorizationPrompter::Decision::allowAll));
    check(store_->isHealthDataAvailable(), "the scratch store opens");
    for (const QuantityType& type : QuantityType::all())
        store_->setAuthorizationStatus(type, HKAuthorizationStatus::sharingAuthorized);
    // Opened only after the store is known to be available, on the same database file.
    reader_ = std::make_unique<sqlite::Connection>(databasePath);
}

qint64 ScratchStore::sampleCount() { return reader_->singleInteger("SELECT COUNT(*) FROM samples"); }

qint64 ScratchStore::malformedSampleCount() {
    // 9e999 is SQLite's infinity.
    return reader_->singleInteger("SELECT COUNT(*) FROM samples WHERE NOT (value >= 0 AND value < 9e999) "
                                  "OR end_ms < start_ms") +
           reader_->singleInteger("SELECT COUNT(*) FROM totals WHERE NOT (abs(sum) < 9e999)");
}

} // namespace dv::fuzz
