// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BuildSettings.h"
#include "app/cli/CommandLine.h"
#include "app/cli/Commands.h"
#include "host/EncryptionManager.h"

namespace dv {

// Only enciphers: the deciphered values are secrets and are never shown.
int runConfigCommand(CommandContext& context) {
    const QStringList& args = context.arguments;
    if (args.size() != 2 || args.at(0) != QLatin1String("encipher"))
        throw UsageError{QStringLiteral("usage: config encipher VALUE")};
    const auto stored = EncryptionManager::encrypt(BuildSettings::configurationKey(), args.at(1));
    if (!stored) {
        context.err << "dorez-vorn config: the configuration key is not 64 hexadecimal characters\n";
        return 1;
    }
    context.out << *stored << "\n";
    return 0;
}

} // namespace dv
