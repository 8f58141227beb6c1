// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/cli/CommandLine.h"

#include <span>

namespace dv {

// A subcommand as `help` and the manual page show it: `name arguments`, then the summary.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(CommandContext& context);
    bool opensWindow = false;
    // A health store that cannot be read stops it before it runs, with one line and status 1.
    bool readsHealthStore = false;
    const char* arguments = "";
};

// Every subcommand, in the order `help` lists them.
std::span<const Command> commands();

int runDefaultsCommand(CommandContext& context);
int runAnalyticsCommand(CommandContext& context);
int runConfigCommand(CommandContext& context);
int runOpenCommand(CommandContext& context);
int runImportCommand(CommandContext& context);
int runDemoCommand(CommandContext& context);
int runAddCommand(CommandContext& context);
int runSourcesCommand(CommandContext& context);
int runAuthorizeCommand(CommandContext& context);
int runReportCommand(CommandContext& context);
int runInsightsCommand(CommandContext& context);
int runHealthCommand(CommandContext& context);
int runStoreCommand(CommandContext& context);

// The keys of the settings the app stores, which `defaults` reads and writes.
QStringList defaultsKeys();

} // namespace dv
