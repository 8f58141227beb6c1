// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/Commands.h"
#include "app/cli/HealthCommandSupport.h"

namespace dv {

namespace {

// Lists the sources of one quantity type by priority and, with --priority, sets a new order first.
// runSourcesCommand parses the type and does the rest in the lambda it gives to withHealthStore.
// The order is written before the sources are read, so the list comes from the store after the
// change. tierText supplies the words for the tier column.
QString tierText(SourceTier tier) {
    switch (tier) {
    case SourceTier::userEntered:
        return QStringLiteral("entered by the user");
    case SourceTier::watch:
        return QStringLiteral("watch");
    case SourceTier::phone:
        return QStringLiteral("phone");
    case SourceTier::other:
        return QStringLiteral("other");
    }
    return {};
}

} // namespace

int runSourcesCommand(CommandContext& context) {
    const QStringList& args = context.arguments;
    if (args.isEmpty() || (args.size() > 1 && args.at(1) != "--priority"))
        throw UsageError{QStringLiteral("usage: sources steps|distance|energy [--priority [NAME...]]")};
    const QuantityType type = parseQuantityType(args.at(0));
    return withHealthStore(context, "sources", [&](SqliteHealthStore& store) {
        // Skips the type and the flag: "steps --priority A B" passes A and B, and "steps
        // --priority" passes an empty list.
        if (args.size() > 1)
            store.setSourcePriority(type, args.mid(2));
        const auto sources = store.sources(type);
        if (sources.empty()) {
            context.out << "No " << type.name() << " samples yet.\n";
            return 0;
        }
        // The widest name is measured first so that the columns after it line up.
        int nameWidth = 0;
        for (const SourceSummary& source : sources)
            nameWidth = std::max(nameWidth, static_cast<int>(source.name.size()));
        context.out << "Sources of " << type.name() << ", highest priority first:\n";
        int position = 0;
        for (const SourceSummary& source : sources) {
            // The 19 is the length of the longest tier text, "entered by the user"; a longer one
            // would push its row out of line.
            context.out << QString::number(++position).rightJustified(3) << ". " << source.name.leftJustified(nameWidth)
                        << "  " << tierText(source.tier).leftJustified(19) << "  since "
                        << commandLineTime(toMsecs(source.firstSample)).left(10) << "  " << source.sampleCount
                        << " samples" << (source.pinned ? "  (placed by --priority)" : "") << "\n";
        }
        return 0;
    });
}

} // namespace dv
