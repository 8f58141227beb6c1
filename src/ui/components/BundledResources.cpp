// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/BundledResources.h"

#include <QFile>

namespace dv {

QUrl bundledResourceUrl(const QString& resourcePath) {
    if (!resourcePath.startsWith(QStringLiteral(":/")) || !QFile::exists(resourcePath))
        return {};
    return QUrl(QStringLiteral("qrc") + resourcePath);
}

} // namespace dv
