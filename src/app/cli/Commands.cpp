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
        Command{"import", "PATH | --watch FOLDER (an export: a file, a zip or a folder)", runImportCommand},
        Command{"demo", "[--days N] [--seed S] (a synthetic phone and watch history)", runDemoCommand},
        Command{"add",
                "steps|distance|energy VALUE [--start T] [--end T] [--unit U] [--source NAME] "
                "[--device watch|phone|other] [--user-entered]",
                runAddCommand},
        Command{"sources", "steps|distance|energy [--priority [NAME...]]", runSourcesCommand},
        Command{"authorize", "TYPE...|--all allow|deny|reset", runAuthorizeCommand},
        Command{"report", "--period today|week|month|year [--json] (what the home screen shows)", runReportCommand},
        Command{"health", "[access|sources|import] (open the Health data window on a page)", runHealthCommand, true},
        Command{"insights", "[--json] (the answers of the insights sheet, from the health store)", runInsightsCommand},
    };
    return table;
}

} // namespace dv
