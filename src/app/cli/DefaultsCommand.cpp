// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "app/cli/CommandLine.h"
#include "app/cli/Commands.h"
#include "container/InjectedValues.h"
#include "host/OnboardingContainerViewController.h"
#include "host/hostsettings/LanguageSettings.h"
#include "ui/AppThemeManager.h"

namespace dv {

namespace {

// Reads, writes and deletes stored settings from the command line. A write turns its type flag and
// text into a StoredValue here, then saves it under the key; a read prints one value or all of
// them through the same description. Text that does not fit its type leaves the branches and
// reaches the final throw: "-int" with "abc" reports that 'abc' is not a valid int value, the dash
// being cut off. Booleans match listed spellings exactly, so "True" is refused. Dates report their
// own error.
StoredValue parseValue(const QString& type, const QString& text) {
    bool ok = false;
    if (type == "-int") {
        const qint64 value = text.toLongLong(&ok);
        if (ok)
            return value;
    } else if (type == "-double") {
        const double value = text.toDouble(&ok);
        if (ok)
            return value;
    } else if (type == "-bool") {
        static const QStringList yes{"1", "true", "yes", "YES", "TRUE"};
        static const QStringList no{"0", "false", "no", "NO", "FALSE"};
        if (yes.contains(text))
            return true;
        if (no.contains(text))
            return false;
    } else if (type == "-string") {
        return text;
    } else if (type == "-date") {
        return parseCommandLineTime(text, type);
    } else {
        throw UsageError{QStringLiteral("unknown type %1 (use -int, -bool, -string, -double or -date)").arg(type)};
    }
    throw UsageError{QStringLiteral("'%1' is not a valid %2 value").arg(text, type.mid(1))};
}

} // namespace

QStringList defaultsKeys() {
    return {StoredKeys::selectedGoal,
            StoredKeys::selectedUnit,
            StoredKeys::appleHealthReadingEnabled,
            StoredKeys::haptics,
            StoredKeys::notifications,
            StoredKeys::progressdate,
            StoredKeys::confettiShown,
            LanguageSettings::storedKey,
            AppThemeManager::appearanceKey,
            OnboardingContainerViewController::welcomeShownKey};
}

int runDefaultsCommand(CommandContext& context) {
    const QStringList& args = context.arguments;
    // Without arguments this is an empty string, which matches no action and ends in the usage
    // error.
    const QString action = args.value(0);
    auto defaults = InjectedValues::userDefaults().get();
    if (action == "read" && args.size() <= 2) {
        if (args.size() == 2) {
            // A missing key is an error with status 1, so a script can tell it from a stored empty
            // string.
            const auto value = defaults->object(args.at(1));
            if (!value) {
                context.err << "dorez-vorn defaults: no value for " << args.at(1) << "\n";
                return 1;
            }
            context.out << KeyValueStore::describe(*value) << "\n";
            return 0;
        }
        // The dereference relies on each listed key having a value.
        for (const QString& key : defaults->keys())
            context.out << key << " = " << KeyValueStore::describe(*defaults->object(key)) << "\n";
        return 0;
    }
    if (action == "write" && args.size() == 4) {
        // The value is parsed before set is called, so a wrong type or text throws and leaves the
        // stored setting as it was.
        if (!defaults->set(args.at(1), parseValue(args.at(2), args.at(3)))) {
            context.err << "dorez-vorn defaults: could not save " << defaults->filePath() << "\n";
            return 1;
        }
        return 0;
    }
    // A failed removal shows only in the status; no message is printed here.
    if (action == "delete" && args.size() == 2)
        return defaults->remove(args.at(1)) ? 0 : 1;
    throw UsageError{QStringLiteral("usage: defaults read [KEY] | write KEY -int|-bool|-string|-double|-date VALUE | "
                                    "delete KEY")};
}

} // namespace dv
