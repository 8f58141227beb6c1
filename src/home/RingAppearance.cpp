// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "home/RingAppearance.h"

#include "ui/AppThemeManager.h"
#include "ui/components/RingGeometry.h"

namespace dv {

RingAppearance::RingAppearance(QObject* parent) : QObject(parent) {
    // Forwards the theme's signal directly. No opacity is stored here, so a binding that hears it
    // calls trackOpacity again and gets the value for the current palette.
    connect(&AppThemeManager::shared(), &AppThemeManager::themeChanged, this, &RingAppearance::trackOpacityChanged);
}

double RingAppearance::trackOpacity() const {
    return dv::trackOpacity(AppThemeManager::shared().isDark());
}

} // namespace dv
