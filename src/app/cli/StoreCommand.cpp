// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DamagedStore.h"
#include "app/cli/Commands.h"
#include "container/InjectedValues.h"
#include "platform/healthstore/SqliteHealthStore.h"

#include <QDir>

namespace dv {

// Only a store that cannot be read is reset: one that can holds the user's data.
int runStoreCommand(CommandContext& context) {
    // The arguments must be exactly the one word reset; an empty list or an extra word is a usage
    // error.
    if (context.arguments != QStringList{QStringLiteral("reset")})
        throw UsageError{QStringLiteral("usage: store reset")};
    const auto store = InjectedValues::healthStore().get();
    // An undamaged store is left alone, whether it can be read or is unavailable for another
    // reason. The reason's text tells the two apart, and both return 1.
    if (!store->isDamaged()) {
        context.err
            << "dorez-vorn store: "
            << (store->unavailableReason().isEmpty()
                    ? QStringLiteral("the health store %1 can be read; nothing to reset")
                          .arg(QDir::toNativeSeparators(store->databasePath()))
                    : QStringLiteral("the health store is unavailable: %1").arg(store->unavailableReason()))
            << "\n";
        return 1;
    }
    const std::optional<QString> aside = startNewHealthStore();
    if (!aside) {
        context.err << "dorez-vorn store: the health store "
                    << QDir::toNativeSeparators(store->databasePath())
                    << " cannot be read and could not be moved aside\n";
        return 1;
    }
    // Fetched again after the reset, because `store` was obtained before the move and cannot tell
    // whether the new one started.
    const auto fresh = InjectedValues::healthStore().get();
    if (!fresh->isHealthDataAvailable()) {
        // The new place of the damaged store is named in this failure too, so the user can still
        // find the old data.
        context.err << "dorez-vorn store: the damaged store was moved to " << QDir::toNativeSeparators(*aside)
                    << ", but a new one could not be started: " << fresh->unavailableReason() << "\n";
        return 1;
    }
    context.out << "The health store could not be read: it was moved to " << QDir::toNativeSeparators(*aside)
                << " and a new, empty store was started.\n";
    return 0;
}

} // namespace dv
