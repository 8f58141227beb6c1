// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/sqlite/Sqlite.h"
#include "platform/healthstore/SqliteHealthStore.h"

#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

// What the fuzz targets share: a scratch folder, a health store in it, and property checks that
// end the run as a finding.
namespace dv::fuzz {

// Ends the run as a finding (libFuzzer keeps the input) when a property does not hold.
void check(bool holds, const char* property);

// A temporary folder (TMPDIR; scripts/fuzz points it at memory) that lives for the whole run.
class Scratch {
public:
    Scratch();
    // Writes the input to a file of this name in the folder and returns its path.
    QString write(const char* name, const std::uint8_t* data, std::size_t size) const;
    QString path(const char* name) const;

private:
    QTemporaryDir dir_;
};

// A health store in a scratch folder, every type readable, the clock and zone fixed.
class ScratchStore {
public:
    ScratchStore();

    const Scratch& scratch() const { return scratch_; }
    SqliteHealthStore& store() { return *store_; }
    qint64 sampleCount();
    // Rows whose value is negative, not finite, or whose end is before their start.
    qint64 malformedSampleCount();

private:
    Scratch scratch_;
    std::unique_ptr<SqliteHealthStore> store_;
    std::unique_ptr<sqlite::Connection> reader_;
};

} // namespace dv::fuzz
