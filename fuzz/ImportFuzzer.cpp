// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Imports each input as a file named DOREZVORN_FUZZ_INPUT_NAME (export.xml, samples.csv,
// export.zip, a wearable companion app's database or Android's health data export, one target each) into one store that lives for the whole run: an import stores all
// of its samples or none, stores no malformed value, and importing the same file again adds nothing.
#include "FuzzSupport.h"

#include "platform/healthstore/import/HealthImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::fuzz::check;
    static dv::fuzz::ScratchStore scratch;
    const QString path = scratch.scratch().write(DOREZVORN_FUZZ_INPUT_NAME, data, size);

    const qint64 before = scratch.sampleCount();
    const dv::ImportResult first = dv::importHealthFile(scratch.store(), path);
    const qint64 after = scratch.sampleCount();
    if (!first.ok()) {
        check(after == before, "a failed import stores nothing");
        return 0;
    }
    check(after - before == first.added - first.replaced,
          "an import stores every sample it counts as added, in place of those it counts as replaced");
    check(scratch.malformedSampleCount() == 0, "no stored value is negative, infinite or ends before it starts");

    const dv::ImportResult again = dv::importHealthFile(scratch.store(), path);
    check(again.ok(), "a file that imported once imports again");
    check(again.added == 0 && scratch.sampleCount() == after, "importing the same file again adds nothing");
    return 0;
}
