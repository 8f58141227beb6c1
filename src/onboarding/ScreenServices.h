// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "home/HomeViewModel.h"
#include "settings/SettingsCoordinator.h"

namespace dv {

// The services of the screens' view models, read from the container. Only the view models QML
// makes (the initial flow) start from here, and tests over a filled container; every other view
// model is handed its services by whoever makes it.
HomeViewModel::Services homeServicesFromContainer();
SettingsCoordinator::Services settingsServicesFromContainer();

} // namespace dv
