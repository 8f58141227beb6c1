// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "home/HomeViewDataSourceable.h"
#include "onboarding/HealthPermissionDataSourceable.h"
#include "settings/SettingsCoordinator.h"

#include <QObject>
#include <QtQmlIntegration>

namespace dv {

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

// What the window's root content shows, whoever drives it: which screen, and the view models of
// the screens below it. The caller owns each view model made (QML takes them over).
class InitialViewDataSourceable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a protocol: the initial flow's view model implements it")
    Q_PROPERTY(dv::InitialView::State currentState READ currentState NOTIFY currentStateChanged)

public:
    using QObject::QObject;

    virtual InitialView::State currentState() const = 0;
    Q_INVOKABLE virtual dv::HomeViewDataSourceable* makeHomeViewModel() = 0;
    // Its cancel dismisses the permission screen for this run.
    Q_INVOKABLE virtual dv::HealthPermissionDataSourceable* makeHealthPermissionViewModel() = 0;
    // The home screen's settings.
    Q_INVOKABLE virtual dv::SettingsCoordinator* makeSettingsCoordinator() = 0;

signals:
    void currentStateChanged();
};

} // namespace dv
