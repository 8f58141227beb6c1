// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds each input to one export reader (DOREZVORN_FUZZ_FORMAT: 1 FIT, 2 Takeout, 3 Samsung Health,
// 4 Fitbit), as one file of the export; for the exports of several kinds of files the first byte
// picks the kind. One store lives for the whole run: an import stores all of its samples or none,
// stores no malformed value, and importing the same input again adds nothing.
#include "FuzzSupport.h"
#include "platform/healthstore/import/FormatParsers.h"
#include "support/MemorySource.h"

#include <functional>

namespace {

using namespace dv;
using namespace dv::importing;

ImportResult importOnce(SqliteHealthStore& store, const QByteArray& bytes, std::uint8_t kind) {
    ImportResult result;
    try {
        const auto writer = store.beginWrite();
        {
            StoringThread storing(*writer);
            test::MemorySource source(bytes, QStringLiteral("input"));
            const std::string_view head(bytes.constData(), static_cast<std::size_t>(bytes.size()));
#if DOREZVORN_FUZZ_FORMAT == 1
            (void)kind;
            (void)head;
            importFit(source, storing, {});
#elif DOREZVORN_FUZZ_FORMAT == 2
            TakeoutFile file = takeoutFileOf("Fit/2023-03-26.csv", head);
            if (file.form == TakeoutFile::Form::none)
                file.form = static_cast<TakeoutFile::Form>(1 + kind % 3);
            importTakeoutFile(file, TakeoutRead{0, true, true}, source, storing, {});
#elif DOREZVORN_FUZZ_FORMAT == 3
            (void)head;
            SamsungHealthImport(storing).read(static_cast<SamsungFile>(1 + kind % 3), source, {});
#else
            (void)head;
            FitbitImport(storing).read(static_cast<FitbitFile>(1 + kind % 3), source, {});
#endif
            storing.finish();
        }
        writer->commit();
        result.added = writer->addedCount();
        result.replaced = writer->replacedCount();
    } catch (const ImportFailure& failure) {
        result.error = failure.message;
    } catch (const HealthStoreFailure& failure) {
        result.error = failure.error().message;
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::fuzz::check;
    static dv::fuzz::ScratchStore scratch;
    const std::uint8_t kind = size > 0 ? data[0] : 0;
    const QByteArray bytes =
        DOREZVORN_FUZZ_FORMAT == 1 || size == 0
            ? QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            : QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));

    const qint64 before = scratch.sampleCount();
    const dv::ImportResult first = importOnce(scratch.store(), bytes, kind);
    const qint64 after = scratch.sampleCount();
    if (!first.ok()) {
        check(after == before, "a failed import stores nothing");
        return 0;
    }
    check(after - before == first.added - first.replaced,
          "an import stores every sample it counts as added, in place of those it counts as replaced");
    check(scratch.malformedSampleCount() == 0,
          "no stored value is negative, infinite or ends before it starts");

    const dv::ImportResult again = importOnce(scratch.store(), bytes, kind);
    check(again.ok(), "an input that imported once imports again");
    check(again.added == 0 && scratch.sampleCount() == after, "importing the same input again adds nothing");
    return 0;
}
