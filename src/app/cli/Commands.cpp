#include "app/cli/Commands.h"

#include <array>

namespace dv {

std::span<const Command> commands() {
    static const std::array table{
        Command{"defaults", "read [KEY] | write KEY -int|-bool|-string|-double|-date VALUE | delete KEY",
                runDefaultsCommand},
        Command{"analytics", "tail [--follow]: the analytics events recorded (name, time, parameters)", runAnalyticsCommand},
        Command{"config", "encipher VALUE: the stored text of a value for the information dictionary",
                runConfigCommand},
        Command{"open", "[URL]: hand a dorezvorn: or app https link to the running app (or start the app)",
                runOpenCommand},
        Command{"import", "PATH | --watch FOLDER (an export: a file, a zip or a folder)", runImportCommand, false,
                true},
        Command{"demo", "[--days N] [--seed S] (a synthetic phone and watch history)", runDemoCommand, false,
                true},
        Command{"add",
                "steps|distance|energy VALUE [--start T] [--end T] [--unit U] [--source NAME] "
                "[--device watch|phone|other] [--user-entered]",
                runAddCommand, false, true},
        Command{"sources", "steps|distance|energy [--priority [NAME...]]", runSourcesCommand, false, true},
        Command{"authorize", "TYPE...|--all allow|deny|reset", runAuthorizeCommand, false, true},
        Command{"report", "--period today|week|month|year [--json] (what the home screen shows)",
                runReportCommand, false, true},
        Command{"health", "[access|sources|import] (open the Health data window on a page)", runHealthCommand,
                true, true},
        Command{"insights", "[--json] (the answers of the insights sheet, from the health store)",
                runInsightsCommand, false, true},
        Command{"store", "reset (move a health store that cannot be read aside and start a new one)",
                runStoreCommand},
    };
    return table;
}

} // namespace dv
