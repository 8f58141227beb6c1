// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/HealthCommandSupport.h"

#include "container/InjectedValues.h"
#include "platform/calendar/Calendar.h"

namespace dv {

// Shared helpers for the commands that work on health data: one runs a command body on the store
// and turns store failures into an error line and status 1, the others convert type names and
// times. A UsageError passes through to runCommand.
int withHealthStore(CommandContext& context, const char* command, const std::function<int(SqliteHealthStore&)>& run) {
    const auto store = InjectedValues::healthStore().get();
    try {
        // Thrown inside the try so that an unavailable store is reported by the same handler as a
        // failed operation.
        if (!store->isHealthDataAvailable())
            throw HealthStoreFailure(
                {HealthError::Code::healthDataUnavailable,
                 QStringLiteral("the health store is unavailable: %1").arg(store->unavailableReason())});
        return run(*store);
    } catch (const HealthStoreFailure& failure) {
        context.out.flush();
        context.err << "dorez-vorn " << command << ": " << failure.error().message << "\n";
        return 1;
    }
}

QuantityType parseQuantityType(const QString& text) {
    const auto type = QuantityType::forName(text);
    if (!type)
        throw UsageError{QStringLiteral("unknown type '%1' (use steps, distance or energy)").arg(text)};
    return *type;
}

QString commandLineTime(qint64 msecs) {
    const QDateTime date = fromMsecs(msecs);
    // The offset is looked up for this date, so summer and winter times each show their own.
    return date.toOffsetFromUtc(Calendar::current().utcOffsetSeconds(date)).toString(Qt::ISODate);
}

} // namespace dv
