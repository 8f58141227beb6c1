// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtQmlIntegration>

class QQmlEngine;
class QJSEngine;

namespace dv {

// What the activity ring takes from the appearance: its track's opacity, which follows the light
// and dark palettes.
class RingAppearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double trackOpacity READ trackOpacity NOTIFY trackOpacityChanged)

public:
    explicit RingAppearance(QObject* parent = nullptr);

    double trackOpacity() const;

signals:
    void trackOpacityChanged();
};

} // namespace dv
