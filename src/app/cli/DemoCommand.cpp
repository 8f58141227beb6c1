// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/Commands.h"
#include "app/cli/HealthCommandSupport.h"
#include "container/InjectedValues.h"
#include "platform/clock/Clock.h"
#include "platform/healthstore/SyntheticHistory.h"

namespace dv {

// Fills the health store with a generated history that ends at the injected clock's time, so --now
// moves it. The options are checked in full before the write begins. The samples then go one by
// one from the generator to a single writer, which is committed once at the end; a store failure
// on the way skips the commit and is reported by withHealthStore.
int runDemoCommand(CommandContext& context) {
    SyntheticHistoryOptions options;
    options.end = InjectedValues::clock().get()->now();
    const QStringList& args = context.arguments;
    for (int i = 0; i < args.size(); ++i) {
        bool ok = false;
        // An option that comes last, without a value, fails this test and ends in the usage error.
        // The increment below steps onto the value, so the error text quotes the value, not the
        // option.
        if (args.at(i) == "--days" && i + 1 < args.size()) {
            options.days = args.at(++i).toInt(&ok);
            if (!ok || options.days < 1 || options.days > 36500)
                throw UsageError{QStringLiteral("--days: '%1' is not a number of days from 1 to 36500").arg(args.at(i))};
        } else if (args.at(i) == "--seed" && i + 1 < args.size()) {
            options.seed = args.at(++i).toULongLong(&ok);
            if (!ok)
                throw UsageError{QStringLiteral("--seed: '%1' is not a whole number of at least 0").arg(args.at(i))};
        } else {
            throw UsageError{QStringLiteral("usage: demo [--days N] [--seed S]")};
        }
    }
    return withHealthStore(context, "demo", [&](SqliteHealthStore& store) {
        const auto writer = store.beginWrite();
        generateSyntheticHistory(options, Calendar::current(),
                                 [&](const QuantitySample& sample) { writer->add(sample); });
        writer->commit();
        // The writer counts offered and added samples apart: 1000 offered and 400 added are
        // reported as 600 already stored.
        context.out << "Added " << writer->addedCount() << " samples of " << options.days << " days from "
                    << syntheticPhoneSource << ", " << syntheticWatchSource << " and " << syntheticUserSource << " ("
                    << writer->offeredCount() - writer->addedCount() << " already stored)\n";
        return 0;
    });
}

} // namespace dv
