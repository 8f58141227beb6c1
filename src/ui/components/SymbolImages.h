// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace dv {

// The app's symbol images, shipped as SVG resources and named after the system symbols they
// stand for ("flame.fill", "checkmark").
QStringList symbolNames();
// "qrc:/symbols/flame.fill.svg"; empty for a name the app does not ship.
QUrl symbolImage(const QString& name);
// The name of a shipped symbol's image ("flame.fill"); empty for any other address.
QString symbolName(const QUrl& image);

} // namespace dv
