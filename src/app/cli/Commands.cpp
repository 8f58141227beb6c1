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
        Command{"open", "URL: hand a dorezvorn: or app https link to the running app (or start it)",
                runOpenCommand},
    };
    return table;
}

} // namespace dv
