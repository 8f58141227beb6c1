// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "home/HomeViewModel.h"
#include "onboarding/InitialViewDataSourceable.h"
#include "platform/healthstore/HealthTypes.h"
#include "platform/reactive/Cancellable.h"
#include "settings/SettingsCoordinator.h"

#include <QObject>
#include <QtQmlIntegration>
#include <memory>
#include <optional>

namespace dv {

class HealthKitPermissioning;

// The root of the window's content: the health permission screen while the health store's
// authorisation is not determined, the home screen otherwise. A permission screen the user
// dismissed does not come back in the same run.
class InitialViewModel : public InitialViewDataSourceable {
    Q_OBJECT
    QML_ELEMENT

public:
    // Holds what the screens it makes need and hands it on.
    InitialViewModel(std::shared_ptr<HealthKitPermissioning> healthPermissionManager,
                     HomeViewModel::Services homeServices, SettingsCoordinator::Services settingsServices,
                     QObject* parent = nullptr);
    // QML's: the services come from the container.
    explicit InitialViewModel(QObject* parent = nullptr);

    InitialView::State currentState() const override { return currentState_; }

    HomeViewDataSourceable* makeHomeViewModel() override;
    // Its cancel runs skipHealthPermission() while this view model exists.
    HealthPermissionDataSourceable* makeHealthPermissionViewModel() override;
    SettingsCoordinator* makeSettingsCoordinator() override;

    // The user dismissed the permission screen: reading is switched off and home shows.
    void skipHealthPermission();

private:
    void apply(const std::optional<HKAuthorizationStatus>& status);
    void setCurrentState(InitialView::State state);

    std::shared_ptr<HealthKitPermissioning> healthPermissionManager_;
    HomeViewModel::Services homeServices_;
    SettingsCoordinator::Services settingsServices_;
    InitialView::State currentState_ = InitialView::State::showingHome;
    bool didSkipHealthPermission_ = false; // this run only
    Cancellable cancellable_;
};

} // namespace dv
