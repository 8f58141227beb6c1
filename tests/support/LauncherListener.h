// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QVariantList>

namespace dv::test {

// Records what the launcher would hear: the arguments of each Unity LauncherEntry "Update".
class LauncherListener : public QObject {
    Q_OBJECT

public:
    QList<QVariantList> updates;

public slots:
    void update(const QDBusMessage& message) { updates.append(message.arguments()); }
};

} // namespace dv::test
