// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/VornAppsSettings.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>
#include <memory>

namespace dv {

class AnalyticsProtocol;
class GoalManaging;
class HapticFeedback;
class HealthKitPermissioning;
class ScreenNavigating;
class UnitManaging;
class UserDefaults;

// The app's section of the settings screen and what its rows do: the health reading switch, the
// goal and unit editors, and the haptics and notifications switches. While the settings screen is
// open, a change of the health permission rebuilds the section so the health switch follows it.
class SettingsCoordinator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the initial flow")

public:
    struct Services {
        std::shared_ptr<AnalyticsProtocol> analytics;
        std::shared_ptr<HealthKitPermissioning> healthPermissionManager;
        // Where the editors are pushed.
        std::shared_ptr<ScreenNavigating> navigation;
        std::shared_ptr<HapticFeedback> hapticFeedback;
        // Holds the "haptics" and "notifications" switches.
        std::shared_ptr<UserDefaults> storage;
        // Handed to the editors this coordinator opens.
        std::shared_ptr<GoalManaging> goalManager;
        std::shared_ptr<UnitManaging> unitManager;
    };

    explicit SettingsCoordinator(Services services, QObject* parent = nullptr);

    // Five rows: "Sync health data", "Daily goal", "Units", "Haptics", "Notifications". The
    // switches show the state of this moment.
    HostAppSection makeHostAppSection();
    // The home screen's settings button: opens the settings screen with the app's section.
    Q_INVOKABLE void openSettings();

    Q_INVOKABLE void showEditGoal();
    Q_INVOKABLE void showEditUnit();
    Q_INVOKABLE void toggleHaptics();
    Q_INVOKABLE void appleHealthSwitchToggled(bool isOn);
    Q_INVOKABLE void notificationsSwitchToggled(bool isOn);
    // Rebuilds the settings screen's sections when the screen is open.
    void refreshHostSections();

    VornAppsSettingsCoordinator* vornSettingsCoordinator() const { return vornSettingsCoordinator_; }
    void setVornSettingsCoordinator(VornAppsSettingsCoordinator* coordinator) {
        vornSettingsCoordinator_ = coordinator;
    }

private:
    void observeHealthPermission();
    // On the main thread's next turn; nothing once this coordinator is gone.
    void scheduleHostSectionsRefresh();

    std::shared_ptr<AnalyticsProtocol> analytics_;
    std::shared_ptr<HealthKitPermissioning> healthPermissionManager_;
    std::shared_ptr<ScreenNavigating> navigation_;
    std::shared_ptr<HapticFeedback> hapticFeedback_;
    std::shared_ptr<UserDefaults> storage_;
    std::shared_ptr<GoalManaging> goalManager_;
    std::shared_ptr<UnitManaging> unitManager_;
    QPointer<VornAppsSettingsCoordinator> vornSettingsCoordinator_; // the open settings screen's
    Cancellable appleHealthSettingsCancellable_;
};

} // namespace dv
