// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/cli/CommandLine.h"
#include "platform/healthstore/SqliteHealthStore.h"

#include <functional>

namespace dv {

// Runs a command on the profile's health store: an unavailable store or a failed store
// operation is one line on stderr and exit status 1.
int withHealthStore(CommandContext& context, const char* command, const std::function<int(SqliteHealthStore&)>& run);

// steps, distance, energy or a type identifier; throws UsageError.
QuantityType parseQuantityType(const QString& text);

// An instant as the command line shows it: ISO 8601 in the user's zone.
QString commandLineTime(qint64 msecs);

} // namespace dv
