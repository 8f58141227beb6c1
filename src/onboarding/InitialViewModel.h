// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "home/HomeViewModel.h"
#include "container/Injected.h"
#include "onboarding/HealthPermissionViewModel.h"
#include "platform/healthstore/HealthTypes.h"
#include "platform/reactive/Cancellable.h"
#include "settings/SettingsCoordinator.h"

#include <QObject>
#include <QtQmlIntegration>
#include <optional>

namespace dv {



class HealthKitPermissioning;

namespace InitialView {
Q_NAMESPACE
QML_NAMED_ELEMENT(InitialViewState)

// Which screen the window's root content shows. QML reads it as InitialViewState.State.showingHome.
enum class State {
    showingHome,
    showingDenyPermission,
    requestPermission, // the health permission screen, in a navigation stack
};
Q_ENUM_NS(State)

} // namespace InitialView

// The root of the window's content: the health permission screen while the health store's
// authorisation is not determined, the home screen otherwise. A permission screen the user
// dismissed does not come back in the same run.
class InitialViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(dv::InitialView::State currentState READ currentState NOTIFY currentStateChanged)

public:
    explicit InitialViewModel(QObject* parent = nullptr);

    InitialView::State currentState() const { return currentState_; }

    // New view models for the screens below; the caller owns them (QML takes them over).
    // The permission screen's cancel runs skipHealthPermission() while this view model exists.
    Q_INVOKABLE dv::HealthPermissionViewModel* makeHealthPermissionViewModel();
    // The home screen's settings, over the standard user defaults.
    Q_INVOKABLE dv::SettingsCoordinator* makeSettingsCoordinator();
    Q_INVOKABLE dv::HomeViewModel* makeHomeViewModel();

    // The user dismissed the permission screen: reading is switched off and home shows.
    void skipHealthPermission();

signals:
    void currentStateChanged();

private:
    void apply(const std::optional<HKAuthorizationStatus>& status);
    void setCurrentState(InitialView::State state);

    Injected<HealthKitPermissioning> healthPermissionManager_;
    InitialView::State currentState_ = InitialView::State::showingHome;
    bool didSkipHealthPermission_ = false; // this run only
    Cancellable cancellable_;
};

} // namespace dv
