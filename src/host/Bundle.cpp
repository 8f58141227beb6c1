// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/Bundle.h"

#include "container/InjectedValues.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace dv {

// Loads an information dictionary from JSON, hands out the container's main bundle and tells
// whether the build is a sandbox one.
Q_LOGGING_CATEGORY(lcBundle, "dorezvorn.bundle")

Bundle Bundle::fromFile(const QString& path) {
    QFile file(path);
    QJsonParseError error{};
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    // Covers a file that cannot be opened, broken JSON and a top level that is no object, such as
    // an array; object() is then empty.
    if (!document.isObject())
        qCWarning(lcBundle).noquote() << "the information dictionary" << path << "is unreadable";
    return Bundle(document.object());
}

std::shared_ptr<Bundle> Bundle::main() {
    return InjectedValues::mainBundle().get();
}

bool Bundle::isSandbox() {
#ifndef NDEBUG
    return true;
#else
    return qEnvironmentVariable("DOREZVORN_SANDBOX") == QLatin1String("1");
#endif
}

} // namespace dv
