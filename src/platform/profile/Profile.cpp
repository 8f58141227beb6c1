// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/profile/Profile.h"

#include <QDir>
#include <QStandardPaths>

namespace dv {

// Makes the path absolute, so a later change of working directory does not move the profile, and
// creates missing parents too. filePath only joins names and creates nothing.
Profile::Profile(QString directory) : directory_(QDir(directory).absolutePath()) { QDir().mkpath(directory_); }

QString Profile::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/dorez-vorn");
}

QString Profile::filePath(const QString& name) const { return QDir(directory_).filePath(name); }

} // namespace dv
