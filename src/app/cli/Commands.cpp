// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/Commands.h"

#include <array>

namespace dv {

// Holds the one table that describes the subcommands: how they are called, what they do, which
// function runs them and what they need beforehand. runCommand searches it by name and calls the
// run pointer, commandOpensWindow reads opensWindow from it, and the flag readsHealthStore makes
// runCommand check for a damaged store first. A new subcommand needs its function declared in
// Commands.h and an entry here. help has no entry, since runCommand handles it before it looks at
// the table.
std::span<const Command> commands() {
    // The designated initializers have to follow the order of the members in Command, and those
    // left out keep their defaults, false for both flags. The arguments texts are for display and
    // parse nothing: several commands repeat the same syntax in their own usage error, so a change
    // to one has to be made in both places. store reset leaves readsHealthStore unset because the
    // damaged-store check would otherwise stop the very command that replaces such a store.
    static const std::array table{
        Command{.name = "defaults",
                .summary = "Reads, writes or deletes the settings stored in the profile.",
                .run = runDefaultsCommand,
                .arguments = "read [KEY] | write KEY -int|-bool|-string|-double|-date VALUE | delete KEY"},
        Command{.name = "analytics",
                .summary = "Prints the analytics events recorded (time, name, parameters).",
                .run = runAnalyticsCommand,
                .arguments = "tail [--follow]"},
        Command{.name = "config",
                .summary = "Prints the stored text of a value for the information dictionary.",
                .run = runConfigCommand,
                .arguments = "encipher VALUE"},
        Command{.name = "open",
                .summary = "Hands a dorezvorn: or app https link to the running app (or starts the app).",
                .run = runOpenCommand,
                .arguments = "[URL]"},
        Command{.name = "import",
                .summary = "Imports an export (a file, a zip or a folder) into the health store, or keeps "
                           "importing what appears in a folder.",
                .run = runImportCommand,
                .readsHealthStore = true,
                .arguments = "PATH | --watch FOLDER"},
        Command{.name = "demo",
                .summary = "Stores a synthetic phone and watch history.",
                .run = runDemoCommand,
                .readsHealthStore = true,
                .arguments = "[--days N] [--seed S]"},
        Command{.name = "add",
                .summary = "Stores one sample, as another app would write it.",
                .run = runAddCommand,
                .readsHealthStore = true,
                .arguments = "steps|distance|energy VALUE [--start T] [--end T] [--unit U] [--source NAME] "
                             "[--device watch|phone|other] [--user-entered]"},
        Command{.name = "sources",
                .summary = "Lists the sources of a type in priority order, or sets the order.",
                .run = runSourcesCommand,
                .readsHealthStore = true,
                .arguments = "steps|distance|energy [--priority [NAME...]]"},
        Command{.name = "authorize",
                .summary = "Stores the answers of the health access sheet.",
                .run = runAuthorizeCommand,
                .readsHealthStore = true,
                .arguments = "TYPE...|--all allow|deny|reset"},
        Command{.name = "report",
                .summary = "Prints what the home screen shows for a period.",
                .run = runReportCommand,
                .readsHealthStore = true,
                .arguments = "--period today|week|month|year [--json]"},
        Command{.name = "health",
                .summary = "Opens the Health data window on a page.",
                .run = runHealthCommand,
                .opensWindow = true,
                .readsHealthStore = true,
                .arguments = "[access|sources|import]"},
        Command{.name = "insights",
                .summary = "Prints the answers of the insights sheet, from the health store.",
                .run = runInsightsCommand,
                .readsHealthStore = true,
                .arguments = "[--json]"},
        Command{.name = "store",
                .summary = "Moves a health store that cannot be read aside and starts a new one.",
                .run = runStoreCommand,
                .arguments = "reset"},
    };
    // The span points into the static array, so it stays valid after the return and the entries
    // are not copied. A plain local array would leave it dangling.
    return table;
}

} // namespace dv
