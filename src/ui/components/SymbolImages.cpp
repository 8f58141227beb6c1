// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/SymbolImages.h"

namespace dv {

QStringList symbolNames() {
    static const QStringList names{
        // Home, summary rows and shared check mark.
        QStringLiteral("checkmark"),
        QStringLiteral("chevron.forward"),
        QStringLiteral("figure.walk"),
        QStringLiteral("flame.fill"),
        QStringLiteral("ruler.fill"),
        QStringLiteral("exclamationmark.circle.fill"),
        // Home toolbar: the AI feature and settings buttons.
        QStringLiteral("sparkles"),
        QStringLiteral("gearshape"),
        // Permission screen's cancel control.
        QStringLiteral("xmark"),
        // Settings rows.
        QStringLiteral("heart.fill"),
        QStringLiteral("target"),
        QStringLiteral("waveform"),
        QStringLiteral("bell.fill"),
    };
    return names;
}

QUrl symbolImage(const QString& name) {
    if (!symbolNames().contains(name))
        return {};
    return QUrl(QStringLiteral("qrc:/symbols/%1.svg").arg(name));
}

QString symbolName(const QUrl& image) {
    for (const QString& name : symbolNames()) {
        if (symbolImage(name) == image)
            return name;
    }
    return {};
}

} // namespace dv
