// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/Commands.h"
#include "app/cli/HealthCommandSupport.h"

namespace dv {

namespace {

// Stores one answer of the health access sheet for a list of quantity types and prints the status
// the store then holds. The last argument is the decision and those before it name the types. All
// of them are parsed before the first write, so one wrong word leaves every status as it was. The
// writes run inside withHealthStore, which turns a store failure into exit status 1.
QString statusText(HKAuthorizationStatus status) {
    switch (status) {
    case HKAuthorizationStatus::notDetermined:
        return QStringLiteral("not determined");
    case HKAuthorizationStatus::sharingDenied:
        return QStringLiteral("denied");
    case HKAuthorizationStatus::sharingAuthorized:
        return QStringLiteral("allowed");
    }
    return {};
}

} // namespace

int runAuthorizeCommand(CommandContext& context) {
    const QStringList& args = context.arguments;
    if (args.size() < 2)
        throw UsageError{QStringLiteral("usage: authorize TYPE...|--all allow|deny|reset")};
    const QString decision = args.last();
    HKAuthorizationStatus status;
    if (decision == "allow")
        status = HKAuthorizationStatus::sharingAuthorized;
    else if (decision == "deny")
        status = HKAuthorizationStatus::sharingDenied;
    else if (decision == "reset")
        status = HKAuthorizationStatus::notDetermined;
    else
        throw UsageError{QStringLiteral("'%1' is not allow, deny or reset").arg(decision)};
    std::vector<QuantityType> types;
    const QStringList names = args.mid(0, args.size() - 1);
    // --all counts only when it stands alone before the decision; in "--all steps deny" it is
    // looked up as a type name like any other word.
    if (names == QStringList{"--all"}) {
        types.assign(QuantityType::all().begin(), QuantityType::all().end());
    } else {
        for (const QString& name : names)
            types.push_back(parseQuantityType(name));
    }
    return withHealthStore(context, "authorize", [&](SqliteHealthStore& store) {
        for (const QuantityType& type : types) {
            store.setAuthorizationStatus(type, status);
            // Prints what the store returns after the write, not the status that was asked for.
            context.out << type.name() << ": " << statusText(store.authorizationStatus(type)) << "\n";
        }
        return 0;
    });
}

} // namespace dv
