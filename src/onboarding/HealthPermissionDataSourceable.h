// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration>

namespace dv {

// What the health permission screen shows and does, whoever drives it: its texts, the tutorial
// video, the button's state, the request for access and the cancel.
class HealthPermissionDataSourceable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a protocol: the health permission screen's view model implements it")
    Q_PROPERTY(QString titleText READ titleText NOTIFY textsChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY textsChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY textsChanged)
    // The tutorial video's media source; empty when the app was built without it.
    Q_PROPERTY(QUrl playerItem READ playerItem CONSTANT)
    Q_PROPERTY(bool isButtonDisabled READ isButtonDisabled NOTIFY isButtonDisabledChanged)
    // The cancel control's text and spoken name.
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY textsChanged)

public:
    using QObject::QObject;

    virtual QString titleText() const = 0;
    virtual QString descriptionText() const = 0;
    virtual QString buttonText() const = 0;
    virtual QUrl playerItem() const = 0;
    virtual bool isButtonDisabled() const = 0;
    virtual QString cancelText() const = 0;

    // The button's action.
    Q_INVOKABLE virtual void requestAccess() = 0;
    // The cancel control's action.
    Q_INVOKABLE virtual void cancel() = 0;

signals:
    void textsChanged();
    void isButtonDisabledChanged();
};

} // namespace dv
