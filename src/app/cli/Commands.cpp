#include "app/cli/Commands.h"

#include <array>

namespace dv {

std::span<const Command> commands() {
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
                .summary =
                    "Imports a health-app export (.zip or export.xml) or a CSV file into the health store.",
                .run = runImportCommand,
                .arguments = "PATH"},
        Command{.name = "demo",
                .summary = "Stores a synthetic phone and watch history.",
                .run = runDemoCommand,
                .arguments = "[--days N] [--seed S]"},
        Command{.name = "add",
                .summary = "Stores one sample, as another app would write it.",
                .run = runAddCommand,
                .arguments = "steps|distance|energy VALUE [--start T] [--end T] [--unit U] [--source NAME] "
                             "[--device watch|phone|other] [--user-entered]"},
        Command{.name = "sources",
                .summary = "Lists the sources of a type in priority order, or sets the order.",
                .run = runSourcesCommand,
                .arguments = "steps|distance|energy [--priority [NAME...]]"},
        Command{.name = "authorize",
                .summary = "Stores the answers of the health access sheet.",
                .run = runAuthorizeCommand,
                .arguments = "TYPE...|--all allow|deny|reset"},
        Command{.name = "report",
                .summary = "Prints what the home screen shows for a period.",
                .run = runReportCommand,
                .arguments = "--period today|week|month|year [--json]"},
        Command{.name = "health",
                .summary = "Opens the Health data window on a page.",
                .run = runHealthCommand,
                .opensWindow = true,
                .arguments = "[access|sources|import]"},
        Command{.name = "insights",
                .summary = "Prints the answers of the insights sheet, from the health store.",
                .run = runInsightsCommand,
                .arguments = "[--json]"},
    };
    return table;
}

} // namespace dv
