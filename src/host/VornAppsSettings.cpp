// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/VornAppsSettings.h"

#include "container/InjectedValues.h"
#include "host/hostsettings/HostSettingsSections.h"
#include "ui/AppThemeManager.h"
#include "ui/LocalizationManager.h"
#include "ui/ScreenNavigation.h"
#include "ui/VariantList.h"

#include <QPointer>
#include <algorithm>

namespace dv {

// The item type wins over the accessory: a toggle row with disclosureIndicator still gives
// "switch", and the accessory counts only for navigation rows.
QString SettingsItem::listAccessory() const {
    if (itemType == ItemType::toggle)
        return QStringLiteral("switch");
    return accessoryType == AccessoryType::disclosureIndicator ? QStringLiteral("disclosure") : QStringLiteral("none");
}

QVariantList SettingsSection::itemList() const { return variantList(items); }

// The values are matched to the struct by position, so they must stay in the order of its fields:
// navigation, defaults, profile.
HostSettingsServices HostSettingsServices::fromContainer() {
    return {InjectedValues::navigation().get(), InjectedValues::keyValueStore().get(), InjectedValues::profile().get()};
}

// Takes ownership of the view model either way: when the navigation is gone, it is destroyed as
// this call returns.
void HostSettingsServices::open(Screen screen, std::unique_ptr<QObject> viewModel) const {
    if (const auto navigator = navigation.lock())
        navigator->push(screen, std::move(viewModel));
}

VornAppsSettingsCoordinator::VornAppsSettingsCoordinator(AppSectionsBuilder builder, HostSettingsServices services,
                                                         QObject* parent)
    : QObject(parent), builder_(std::move(builder)), services_(std::move(services)) {
    // The host's rows name the language and are translated; the app's follow its own rebuilds.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &VornAppsSettingsCoordinator::refreshSections);
    // The Appearance row names the stored choice.
    connect(&AppThemeManager::shared(), &AppThemeManager::appearanceChanged, this,
            &VornAppsSettingsCoordinator::refreshSections);
    // The first build happens here, so the sections are filled before anyone can read them.
    refreshSections();
}

QVariantList VornAppsSettingsCoordinator::sectionList() const { return variantList(sections_); }

// Rebuilds the whole list instead of patching it, which invalidates pointers that item() returned
// earlier. Without a builder, only the host's sections remain.
void VornAppsSettingsCoordinator::refreshSections() {
    QList<HostAppSection> built = builder_ ? builder_() : QList<HostAppSection>{};
    // Stability keeps the app's order among equals: A at 2, B at 1 and C at 1 become B, C, A. The
    // host's sections are appended after the sort, so no position can move an app section below
    // them.
    std::stable_sort(built.begin(), built.end(), [](const HostAppSection& a, const HostAppSection& b) {
        return a.position < b.position;
    });
    sections_.clear();
    for (const HostAppSection& appSection : built)
        sections_.append(appSection.section);
    sections_.append(hostSettingsSections(services_));
    emit sectionsChanged();
}

// The result points into sections_ and holds only until the next refreshSections(); callers copy
// what they need before running an action.
const SettingsItem* VornAppsSettingsCoordinator::item(const QString& id) const {
    for (const SettingsSection& section : sections_) {
        for (const SettingsItem& item : section.items) {
            if (item.id == id)
                return &item;
        }
    }
    return nullptr;
}

void VornAppsSettingsCoordinator::tapItem(const QString& id) const {
    // A copy: the action may rebuild the sections.
    const SettingsItem* found = item(id);
    // An unknown id and a row without a tap handler both leave the action empty, and nothing runs.
    if (const auto action = found ? found->onTap : nullptr)
        action();
}

// The row's own isOn is not written here; it keeps its built value until refreshSections() asks
// the builder again. The handler is copied for the same reason as in tapItem().
void VornAppsSettingsCoordinator::toggleItem(const QString& id, bool isOn) const {
    const SettingsItem* found = item(id);
    if (const auto action = found ? found->onSwitchToggle : nullptr)
        action(isOn);
}

SettingsButton::SettingsButton(AppSectionsBuilder appSectionsBuilder, SettingsPresented onSettingsPresented)
    : appSectionsBuilder_(std::move(appSectionsBuilder)),
      onSettingsPresented_(std::move(onSettingsPresented)) {}

void SettingsButton::press() const {
    const HostSettingsServices services = HostSettingsServices::fromContainer();
    auto coordinator = std::make_unique<VornAppsSettingsCoordinator>(appSectionsBuilder_, services);
    // Ownership moves into open(), which destroys the coordinator if the navigation no longer
    // exists. The QPointer then turns null, so the callback below is skipped instead of receiving
    // a dangling reference.
    const QPointer<VornAppsSettingsCoordinator> presented = coordinator.get();
    services.open(Screen::settingsView, std::move(coordinator));
    if (presented && onSettingsPresented_)
        onSettingsPresented_(*presented);
}

} // namespace dv
