// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtQmlIntegration>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace dv {

class Application;

// Device facts for callers through the object runtime (QML); the app's own code does not read them.
class GlobalConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isIPad READ isIPad CONSTANT)

public:
    // True on every device that is not a phone.
    static bool isIPad();
    // True when the app's key window (the one with the focus, else the first shown) does not
    // cover the whole of its screen; false without a window.
    Q_INVOKABLE static bool isSplitOrSlideOver();
};

// The device questions the app asks.
class SystemHelperProtocol {
public:
    virtual ~SystemHelperProtocol() = default;
    virtual bool isTablet() const = 0;
};

class SystemHelper : public QObject, public SystemHelperProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Asks the application for the device idiom.
    explicit SystemHelper(std::shared_ptr<const Application> application);
    // The QML singleton is the registry's helper.
    static SystemHelper* create(QQmlEngine*, QJSEngine*);

    // True on a tablet only.
    Q_INVOKABLE bool isTablet() const override;

private:
    const std::shared_ptr<const Application> application_;
};

} // namespace dv
