// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SettingsCoordinator.h"

#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "analytics/AnalyticsProtocol.h"
#include "health/HealthKitRoles.h"
#include "host/HapticFeedback.h"
#include "platform/identity/NewIdentifier.h"
#include "settings/EditGoalViewModel.h"
#include "settings/EditUnitViewModel.h"
#include "ui/L10n.h"
#include "ui/ScreenNavigation.h"
#include "ui/components/SymbolImages.h"

namespace dv {

namespace {

// Where the app's section stands among the settings screen's sections.
constexpr int appSectionPosition = 3;

// Stored under "notifications"; the milestone notifications are posted only while it is 1.
constexpr qint64 notificationsOn = 1;
// The switch row shows on only for 1, so 2 and any other stored number show it off.
constexpr qint64 notificationsOff = 2;

// The title is looked up here, once, so a row keeps the language it was built in until the section
// is built again.
SettingsItem item(const char* titleKey, const char* symbol) {
    SettingsItem item;
    item.id = newIdentifier();
    item.title = L10n::localizedString(QString::fromUtf8(titleKey));
    item.icon = symbolImage(QString::fromLatin1(symbol));
    return item;
}

// The row gets its state as a plain value and does not read it again. A state changed elsewhere
// therefore shows only after the section is rebuilt, which is what refreshHostSections is for.
SettingsItem switchItem(const char* titleKey, const char* symbol, bool isOn,
                        std::function<void(bool)> onToggle) {
    SettingsItem row = item(titleKey, symbol);
    row.itemType = SettingsItem::ItemType::toggle;
    row.isOn = isOn;
    row.onSwitchToggle = std::move(onToggle);
    return row;
}

SettingsItem navigationItem(const char* titleKey, const char* symbol, std::function<void()> onTap) {
    SettingsItem row = item(titleKey, symbol);
    row.accessoryType = SettingsItem::AccessoryType::disclosureIndicator;
    row.onTap = std::move(onTap);
    return row;
}

} // namespace

// The subscription comes last because it uses healthPermissionManager_ at once; that service must
// not be null when the coordinator is made.
SettingsCoordinator::SettingsCoordinator(Services services, QObject* parent)
    : QObject(parent), analytics_(std::move(services.analytics)),
      healthPermissionManager_(std::move(services.healthPermissionManager)),
      navigation_(std::move(services.navigation)), hapticFeedback_(std::move(services.hapticFeedback)),
      storage_(std::move(services.storage)), goalManager_(std::move(services.goalManager)),
      unitManager_(std::move(services.unitManager)) {
    observeHealthPermission();
}

HostAppSection SettingsCoordinator::makeHostAppSection() {
    // The rows hold the coordinator weakly: the settings screen may outlive it.
    const QPointer<SettingsCoordinator> self(this);
    SettingsSection section;
    section.items = {
        switchItem(QT_TRANSLATE_NOOP("DorezVorn", "Sync health data"), "heart.fill",
                   healthPermissionManager_->isAppleHealthReadingEnabled(),
                   [self](bool isOn) {
                       // The QPointer turns null when the coordinator is destroyed, so using a row
                       // that is still on screen then does nothing.
                       if (self)
                           self->appleHealthSwitchToggled(isOn);
                   }),
        navigationItem(QT_TRANSLATE_NOOP("DorezVorn", "Daily goal"), "target",
                       [self] {
                           if (self)
                               self->showEditGoal();
                       }),
        navigationItem(QT_TRANSLATE_NOOP("DorezVorn", "Units"), "ruler.fill",
                       [self] {
                           if (self)
                               self->showEditUnit();
                       }),
        switchItem(QT_TRANSLATE_NOOP("DorezVorn", "Haptics"), "waveform", storage_->hapticsEnabled(),
                   [self](bool) {
                       // The switch's new value is ignored because toggleHaptics flips the stored
                       // one. The two agree as long as the row was built from the value that is
                       // still stored.
                       if (self)
                           self->toggleHaptics();
                   }),
        switchItem(QT_TRANSLATE_NOOP("DorezVorn", "Notifications"), "bell.fill",
                   storage_->notificationState() == notificationsOn,
                   [self](bool isOn) {
                       if (self)
                           self->notificationsSwitchToggled(isOn);
                   }),
    };
    return HostAppSection{.position = appSectionPosition, .section = section};
}

void SettingsCoordinator::openSettings() {
    const QPointer<SettingsCoordinator> self(this);
    // The section is built inside the first callback, not here, so its switches show the state at
    // the time the callback runs. Both callbacks check the coordinator, and the first gives an
    // empty list once it is gone.
    const SettingsButton button(
        [self] { return self ? QList<HostAppSection>{self->makeHostAppSection()} : QList<HostAppSection>{}; },
        [self](VornAppsSettingsCoordinator& presented) {
            // Kept so that later permission changes can refresh this screen. The member is a
            // QPointer, so it clears itself when the presented coordinator is destroyed.
            if (self)
                self->setVornSettingsCoordinator(&presented);
        });
    button.press();
}

void SettingsCoordinator::showEditGoal() {
    // Each visit gets a new view model, because shouldDismiss never goes back to false and a used
    // one would ask to be closed at once. Its ownership passes to the navigation.
    navigation_->push(Screen::editGoalView, std::make_unique<EditGoalViewModel>(goalManager_, analytics_));
    analytics_->trackEvent(AnalyticsEvent::settingsTapDailyGoal);
}

void SettingsCoordinator::showEditUnit() {
    // The editor gets no analytics object, so opening it is logged here but the unit chosen in it
    // is not.
    navigation_->push(Screen::editUnitView, std::make_unique<EditUnitViewModel>(unitManager_));
    analytics_->trackEvent(AnalyticsEvent::settingsTapUnits);
}

void SettingsCoordinator::appleHealthSwitchToggled(bool isOn) {
    // On: the manager stores true and asks for permission; its answer refreshes the section
    // through the status subscription. Off: nothing else will, so refresh here.
    healthPermissionManager_->setAppleHealthReading(isOn);
    if (!isOn)
        scheduleHostSectionsRefresh();
    // Logs the position of the switch, not the outcome: turning it on counts even if the
    // permission is then refused.
    analytics_->trackEvent(isOn ? AnalyticsEvent::settingsSwitchOnAppleHealth
                                : AnalyticsEvent::settingsSwitchOffAppleHealth);
}

void SettingsCoordinator::toggleHaptics() {
    // The second read below sees the value written here. Stored true becomes false and the method
    // ends without an event; stored false becomes true, which is logged and felt.
    storage_->set(StoredKeys::haptics, !storage_->hapticsEnabled());
    if (storage_->hapticsEnabled()) {
        analytics_->trackEvent(AnalyticsEvent::settingsSwitchOnHaptics);
        // The switch confirms itself with the feedback it just turned on.
        hapticFeedback_->impactOccurred();
    }
}

void SettingsCoordinator::notificationsSwitchToggled(bool isOn) {
    // Written from isOn rather than by flipping the stored number, so a repeated call with the
    // same position leaves the same value.
    storage_->set(StoredKeys::notifications, isOn ? notificationsOn : notificationsOff);
    analytics_->trackEvent(isOn ? AnalyticsEvent::settingsSwitchOnNotifications
                                : AnalyticsEvent::settingsSwitchOffNotifications);
}

void SettingsCoordinator::refreshHostSections() {
    // Null before a settings screen has been presented and after its coordinator is destroyed;
    // there is then nothing to refresh, and the next opening builds the section anew.
    if (vornSettingsCoordinator_)
        vornSettingsCoordinator_->refreshSections();
}

void SettingsCoordinator::scheduleHostSectionsRefresh() {
    // Queued even when already on the main thread: the request can come from a row's own toggle
    // callback, and the sections should not be rebuilt until that callback has returned.
    QMetaObject::invokeMethod(this, &SettingsCoordinator::refreshHostSections, Qt::QueuedConnection);
}

// The delivered status is only a cue and its value is not used. The rebuilt section asks the
// permission manager again whether reading is enabled.
void SettingsCoordinator::observeHealthPermission() {
    // The current status handed over at subscription changes nothing; every later one may have
    // changed the reading switch (a permission answer while the settings screen is open).
    appleHealthSettingsCancellable_ = healthPermissionManager_->authorizationStatusPublisher().sink(
        [this](const std::optional<HKAuthorizationStatus>&) { scheduleHostSectionsRefresh(); },
        {.context = this, .receiveOnMain = true, .dropFirst = true});
}

} // namespace dv
