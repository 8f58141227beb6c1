// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/Commands.h"
#include "app/cli/HealthCommandSupport.h"
#include "container/InjectedValues.h"
#include "platform/clock/Clock.h"

#include <cmath>

namespace dv {

namespace {

// Moves index onto the value, so the caller's loop steps past it: with "--unit" at 2 the value is
// at 3 and the loop goes on at 4. The next word is taken as it stands, even if it starts with
// dashes.
QString takeValue(const QStringList& args, int& index) {
    if (index + 1 >= args.size())
        throw UsageError{QStringLiteral("%1 needs a value").arg(args.at(index))};
    return args.at(++index);
}

} // namespace

int runAddCommand(CommandContext& context) {
    const QStringList& args = context.arguments;
    if (args.size() < 2)
        throw UsageError{QStringLiteral("usage: add steps|distance|energy VALUE [--start T] [--end T] [--unit U] "
                                        "[--source NAME] [--device watch|phone|other] [--user-entered]")};
    QuantitySample sample;
    sample.type = parseQuantityType(args.at(0));
    bool ok = false;
    const double value = args.at(1).toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0)
        throw UsageError{QStringLiteral("'%1' is not a number of at least 0").arg(args.at(1))};
    // Without --unit the number is read in the type's canonical unit.
    HealthUnit unit = sample.type.canonicalUnit();
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
    sample.sourceName = "dorez-vorn";
    for (int i = 2; i < args.size(); ++i) {
        const QString option = args.at(i);
        if (option == "--start") {
            start = parseCommandLineTime(takeValue(args, i), option);
        } else if (option == "--end") {
            end = parseCommandLineTime(takeValue(args, i), option);
        } else if (option == "--unit") {
            const QString symbol = takeValue(args, i);
            const auto parsed = HealthUnit::fromString(symbol.toStdString());
            // A unit is accepted only if it measures the same dimension, so a distance cannot be
            // given in a unit of energy. As each accepted unit keeps that dimension, a repeated
            // --unit is checked just as strictly, and the last one counts.
            if (!parsed || parsed->dimension() != unit.dimension())
                throw UsageError{QStringLiteral("--unit: '%1' is not a unit of %2").arg(symbol, sample.type.name())};
            unit = *parsed;
        } else if (option == "--source") {
            sample.sourceName = takeValue(args, i).toStdString();
            if (sample.sourceName.empty())
                throw UsageError{QStringLiteral("--source: the name is empty")};
        } else if (option == "--device") {
            // "other" is valid but sets no model.
            const QString device = takeValue(args, i);
            if (device == "watch")
                sample.deviceModel = "Watch";
            else if (device == "phone")
                sample.deviceModel = "iPhone";
            else if (device != "other")
                throw UsageError{QStringLiteral("--device: use watch, phone or other")};
        } else if (option == "--user-entered") {
            sample.wasUserEntered = true;
        } else {
            throw UsageError{QStringLiteral("unknown option %1").arg(option)};
        }
    }
    // Without --end the sample ends now; without --start it is an instant at its end.
    const QDateTime endDate = end.value_or(InjectedValues::clock().get()->now());
    const QDateTime startDate = start.value_or(endDate);
    // Equal times are allowed and make an instant. A --start in the future without --end also
    // fails here, because the end is then the current time.
    if (endDate < startDate)
        throw UsageError{QStringLiteral("--end is before --start")};
    sample.startMs = toMsecs(startDate);
    sample.endMs = toMsecs(endDate);
    // The sample holds the value in the canonical unit, while the message below repeats the number
    // and unit the user typed.
    sample.value = Quantity(unit, value).doubleValue(sample.type.canonicalUnit());
    // The store comes last, so a wrong argument throws before the store is used.
    return withHealthStore(context, "add", [&](SqliteHealthStore& store) {
        // One sample is passed, so a count of 1 means it was new. Any other count is reported as
        // already stored and still exits with 0, so repeating a command is not an error.
        const bool added = store.save({sample}) == 1;
        context.out << (added ? "Added " : "Already stored: ") << args.at(1) << " " << unit.unitString() << " of "
                    << sample.type.name() << " from " << QString::fromStdString(sample.sourceName) << ", "
                    << commandLineTime(sample.startMs) << " to " << commandLineTime(sample.endMs) << "\n";
        return 0;
    });
}

} // namespace dv
