// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace dv {

// The folder that holds everything the app keeps for one user: the settings, the health store
// and the analytics outbox.
class Profile {
public:
    explicit Profile(QString directory);

    // The user's data folder for the app (XDG data home).
    static QString defaultDirectory();

    QString directory() const { return directory_; }
    QString filePath(const QString& name) const;

private:
    QString directory_;
};

} // namespace dv
