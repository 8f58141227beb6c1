// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace dv {

// The newer system look (rounder corners, symbol-only cancel buttons) of a system version this
// platform does not have. The one place to change it.
inline constexpr bool isIOS26 = false;

// The colour profiles of the host's named colours; screens use the first.
enum class VornColorProfile { first };

// Named colours of the host's UI library, the same in both appearances.
class VornColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The system-look flag, for screens.
    Q_PROPERTY(bool isIOS26 READ systemLookIsIOS26 CONSTANT)

public:
    using QObject::QObject;

    // A mid gray that reads on light and dark backgrounds.
    static constexpr QColor gray(VornColorProfile) { return QColor(142, 142, 147); }
    // For QML, which knows the first profile as 0.
    Q_INVOKABLE QColor gray(int colorProfile) const;

    static bool systemLookIsIOS26() { return isIOS26; }
};

} // namespace dv
