// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "onboarding/HealthPermissionDataSourceable.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration>
#include <functional>
#include <memory>

namespace dv {

class HealthKitPermissioning;

// The health permission screen: why step data is needed, a looping tutorial video, one button
// that asks for access, and a cancel that goes on without it.
class HealthPermissionViewModel : public HealthPermissionDataSourceable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the initial flow")

public:
    static inline const QString tutorialVideoResource = QStringLiteral(":/video/01_Steps_InApp_Tutor.mp4");

    // `cancelHealthPermission` runs on cancel().
    HealthPermissionViewModel(std::shared_ptr<HealthKitPermissioning> permissionManager,
                              std::function<void()> cancelHealthPermission, QObject* parent = nullptr);

    QString titleText() const override;
    QString descriptionText() const override;
    QString buttonText() const override;
    QUrl playerItem() const override { return playerItem_; }
    bool isButtonDisabled() const override { return isButtonDisabled_; }
    QString cancelText() const override;

    // Asks for access once; the button stays disabled for the screen's life.
    void requestAccess() override;
    void cancel() override;

private:
    std::shared_ptr<HealthKitPermissioning> permissionManager_;
    QUrl playerItem_;
    bool isButtonDisabled_ = false;
    std::function<void()> cancelHealthPermission_;
};

} // namespace dv
