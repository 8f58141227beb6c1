// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

namespace dv {

// The desktop's colour-scheme preference, as the freedesktop settings portal states it.
enum class ColorScheme {
    noPreference = 0,
    preferDark = 1,
    preferLight = 2,
};

// Reads `org.freedesktop.appearance color-scheme` from the settings portal on the session bus
// and follows its changes. The read never blocks: until the answer arrives, and for good without
// a bus or a portal, the scheme is noPreference. Unknown values count as noPreference.
class ColorSchemePortal : public QObject {
    Q_OBJECT

public:
    explicit ColorSchemePortal(QDBusConnection bus, QObject* parent = nullptr);

    ColorScheme colorScheme() const { return colorScheme_; }

signals:
    void colorSchemeChanged(dv::ColorScheme scheme);

private slots:
    // SettingChanged(namespace, key, value), taken as a message: its value is a variant.
    void onSettingChanged(const QDBusMessage& message);

private:
    void apply(const QVariant& value);

    QDBusConnection bus_;
    ColorScheme colorScheme_ = ColorScheme::noPreference;
};

} // namespace dv
