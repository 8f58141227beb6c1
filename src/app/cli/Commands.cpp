#include "app/cli/Commands.h"

#include <array>

namespace dv {

std::span<const Command> commands() {
    static const std::array table{
        Command{"defaults", "read [KEY] | write KEY -int|-bool|-string|-double|-date VALUE | delete KEY",
                runDefaultsCommand},
        Command{"analytics", "tail [--follow]: the analytics events recorded (name, time, parameters)", runAnalyticsCommand},
    };
    return table;
}

} // namespace dv
