// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/VornAppsSettings.h"
#include "host/hostsettings/HostChoiceViewModel.h"

#include <QList>

#include <memory>

namespace dv {

// The host's sections of the settings screen, shown after the app's: Language, Appearance and
// About. Each row opens its screen on the services' navigation.
QList<SettingsSection> hostSettingsSections(const HostSettingsServices& services);

// The Language screen's model: the system's language, English and every shipped translation,
// each named in its own language.
std::unique_ptr<HostChoiceViewModel> makeLanguageChoiceViewModel(std::shared_ptr<KeyValueStore> defaults);

// The Appearance screen's model: System, Light and Dark, the theme's stored choice.
std::unique_ptr<HostChoiceViewModel> makeAppearanceChoiceViewModel();

} // namespace dv
