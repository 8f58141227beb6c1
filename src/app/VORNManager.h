// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/VornUserManager.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <memory>

namespace dv {

// The app's root, made when the host's onboarding container asks for the app's UI: the container
// shows the app's UI from then on and hands its item here.
class RootViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView)

public:
    using QObject::QObject;

    // The app's UI item; none until the container has made it.
    QQuickItem* view() const { return view_; }
    void setView(QQuickItem* view) { view_ = view; }

private:
    QPointer<QQuickItem> view_;
};

// The bridge between the host library and the app: it holds the app's root once the host asks for
// it, and sends the host's own analytics events to the analytics client unchanged.
class VORNManager final : public VornUserManagerAnalyticsEventsDelegate {
public:
    // The one shared instance (a container member, replaceable there).
    static std::shared_ptr<VORNManager> shared();

    void log(const QString& name, const std::optional<QVariantMap>& parameters) override;

    RootViewController* rootViewController() const { return rootViewController_.get(); }
    void setRootViewController(std::unique_ptr<RootViewController> root) { rootViewController_ = std::move(root); }

private:
    std::unique_ptr<RootViewController> rootViewController_;
};

} // namespace dv
