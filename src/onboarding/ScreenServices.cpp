// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onboarding/ScreenServices.h"

#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "activity/UserDefaults.h"
#include "analytics/AnalyticsProtocol.h"
#include "container/InjectedValues.h"
#include "health/HealthKitManager.h"
#include "host/HapticFeedback.h"
#include "insights/VornAIFeature.h"
#include "platform/application/Application.h"
#include "platform/clock/Clock.h"
#include "ui/ScreenNavigation.h"

namespace dv {

// Gathers the services of the home and settings view models from the container into one bundle
// each. The initial flow's default constructor calls both functions once and keeps the bundles,
// from which it makes its screens later. The container must therefore be filled before that, as a
// bundle keeps what it was given.
HomeViewModel::Services homeServicesFromContainer() {
    return {.healthKitManager = InjectedValues::healthKitManager().get(),
            .distanceObserver = InjectedValues::distanceObserver().get(),
            .unitObserver = InjectedValues::unitObserver().get(),
            .goalManager = InjectedValues::goalManager().get(),
            .analytics = InjectedValues::analytics().get(),
            .storage = InjectedValues::userDefaults().get(),
            .application = InjectedValues::application().get(),
            .clock = InjectedValues::clock().get(),
            .aiFeature = InjectedValues::aiFeature().get()};
}

// Settings takes the goal manager, analytics and storage from the same container entries as home,
// but the unit manager where home takes the unit observer. Designated initialisers must follow the
// order in which the struct declares its fields.
SettingsCoordinator::Services settingsServicesFromContainer() {
    return {.analytics = InjectedValues::analytics().get(),
            .healthPermissionManager = InjectedValues::healthPermissionManager().get(),
            .navigation = InjectedValues::navigation().get(),
            .hapticFeedback = InjectedValues::hapticFeedback().get(),
            .storage = InjectedValues::userDefaults().get(),
            .goalManager = InjectedValues::goalManager().get(),
            .unitManager = InjectedValues::unitManager().get()};
}

} // namespace dv
