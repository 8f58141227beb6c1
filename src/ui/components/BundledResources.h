// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

namespace dv {

// The "qrc:" URL of a resource compiled into the app (":/video/x.mp4" gives "qrc:/video/x.mp4");
// empty when the app was built without it, so a screen can leave that element out.
QUrl bundledResourceUrl(const QString& resourcePath);

} // namespace dv
