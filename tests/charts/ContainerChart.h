// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "charts/HistoryChartViewModel.h"
#include "container/InjectedValues.h"

#include <memory>

namespace dv::test {

// The history chart over the container's goal, manager and clock, as the home screen makes it.
inline std::unique_ptr<HistoryChartViewModel> makeContainerChart() {
    return std::make_unique<HistoryChartViewModel>(InjectedValues::goalObserver().get(),
                                                   InjectedValues::healthKitManager().get(),
                                                   InjectedValues::clock().get());
}

} // namespace dv::test
