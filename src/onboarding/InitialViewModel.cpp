// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onboarding/InitialViewModel.h"

#include "container/InjectedValues.h"
#include "health/HealthKitRoles.h"
#include "onboarding/HealthPermissionViewModel.h"
#include "onboarding/ScreenServices.h"

#include <QPointer>

namespace dv {

namespace {

// Decides which root screen shows from the health authorisation status, and makes the view models
// for the screens below. The status is read once at construction and then followed through a
// subscription, whose values pass through apply() to setCurrentState(). Skipping the permission
// screen sets a flag that apply() checks, so home stays in place while the status is still
// undetermined.
InitialView::State stateFor(HKAuthorizationStatus status) {
    // A denied status leads home too: the home screen works without health data.
    return status == HKAuthorizationStatus::notDetermined ? InitialView::State::requestPermission
                                                          : InitialView::State::showingHome;
}

} // namespace

InitialViewModel::InitialViewModel(std::shared_ptr<HealthKitPermissioning> healthPermissionManager,
                                   HomeViewModel::Services homeServices,
                                   SettingsCoordinator::Services settingsServices, QObject* parent)
    : InitialViewDataSourceable(parent), healthPermissionManager_(std::move(healthPermissionManager)),
      homeServices_(std::move(homeServices)), settingsServices_(std::move(settingsServices)) {
    // Set directly, without a signal: the first read of currentState is already right, and nothing
    // can be connected to this object yet.
    currentState_ = stateFor(healthPermissionManager_->authorizationStatus());
    cancellable_ = healthPermissionManager_->authorizationStatusPublisher().sink(
        [this](const std::optional<HKAuthorizationStatus>& status) { apply(status); },
        {.context = this, .receiveOnMain = true});
}

InitialViewModel::InitialViewModel(QObject* parent)
    : InitialViewModel(InjectedValues::healthPermissionManager().get(), homeServicesFromContainer(),
                       settingsServicesFromContainer(), parent) {}

void InitialViewModel::apply(const std::optional<HKAuthorizationStatus>& status) {
    // An empty optional carries no status, so the current screen stays.
    if (!status)
        return;
    // Only notDetermined is ignored after a skip; any other status still goes through and leads to
    // home.
    if (didSkipHealthPermission_ && *status == HKAuthorizationStatus::notDetermined)
        return;
    setCurrentState(stateFor(*status));
}

void InitialViewModel::setCurrentState(InitialView::State state) {
    if (currentState_ == state)
        return;
    currentState_ = state;
    emit currentStateChanged();
}

HealthPermissionDataSourceable* InitialViewModel::makeHealthPermissionViewModel() {
    // The permission view model has no parent and may outlive this object. The QPointer turns null
    // then, and cancel does nothing.
    const QPointer<InitialViewModel> self(this);
    return new HealthPermissionViewModel(healthPermissionManager_, [self] {
        if (self)
            self->skipHealthPermission();
    });
}

SettingsCoordinator* InitialViewModel::makeSettingsCoordinator() {
    return new SettingsCoordinator(settingsServices_);
}

HomeViewDataSourceable* InitialViewModel::makeHomeViewModel() { return new HomeViewModel(homeServices_); }

void InitialViewModel::skipHealthPermission() {
    // Set before the manager is told, so a notDetermined status that arrives from then on cannot
    // bring the permission screen back.
    didSkipHealthPermission_ = true;
    healthPermissionManager_->skipPermission();
    setCurrentState(InitialView::State::showingHome);
}

} // namespace dv
