// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stores the numbers from the first argument upwards as "selectedGoal" in the defaults file given as
// the second, printing each number once the store has written it, until it is killed.
#include "platform/defaults/KeyValueStore.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    dv::KeyValueStore store(QString::fromLocal8Bit(argv[2]));
    for (qint64 number = std::atoll(argv[1]);; ++number) {
        if (!store.set(QStringLiteral("selectedGoal"), number))
            return 1;
        std::printf("%lld\n", static_cast<long long>(number));
        std::fflush(stdout);
    }
}
