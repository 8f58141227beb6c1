// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "container/Injected.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration>
#include <functional>

namespace dv {

class HealthKitPermissioning;

// The health permission screen: why step data is needed, a looping tutorial video, one button
// that asks for access, and a cancel that goes on without it.
class HealthPermissionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the initial flow")
    Q_PROPERTY(QString titleText READ titleText NOTIFY textsChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY textsChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY textsChanged)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY textsChanged)
    // The tutorial video's media source; empty when the app was built without it.
    Q_PROPERTY(QUrl playerItem READ playerItem CONSTANT)
    Q_PROPERTY(bool isButtonDisabled READ isButtonDisabled NOTIFY isButtonDisabledChanged)

public:
    static inline const QString tutorialVideoResource = QStringLiteral(":/video/01_Steps_InApp_Tutor.mp4");

    // `cancelHealthPermission` runs on cancel().
    explicit HealthPermissionViewModel(std::function<void()> cancelHealthPermission,
                                       QObject* parent = nullptr);

    QString titleText() const;
    QString descriptionText() const;
    QString buttonText() const;
    QString cancelText() const;
    QUrl playerItem() const { return playerItem_; }
    bool isButtonDisabled() const { return isButtonDisabled_; }

    // The button: asks for access once; the button stays disabled for the screen's life.
    Q_INVOKABLE void requestAccess();
    Q_INVOKABLE void cancel();

signals:
    void textsChanged();
    void isButtonDisabledChanged();

private:
    Injected<HealthKitPermissioning> permissionManager_;
    QUrl playerItem_;
    bool isButtonDisabled_ = false;
    std::function<void()> cancelHealthPermission_;
};

} // namespace dv
