// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/import/HealthImport.h"

#include <QObject>
#include <QString>
#include <memory>

namespace dv {

class FolderWatch;
class SqliteHealthStore;
class UserNotificationCenter;

// The app's folder watch: while the app runs it follows the folder the user chose on the Import
// page (kept in the profile across runs) and posts one notification for each file it imports
// something from or refuses. Lives on the main thread.
class ImportFolderService : public QObject {
    Q_OBJECT

public:
    // `stateFile` keeps the folder and what was imported from it; each import posts to `notifications`.
    ImportFolderService(QString stateFile, std::shared_ptr<SqliteHealthStore> store,
                        std::shared_ptr<UserNotificationCenter> notifications);
    ~ImportFolderService() override;

    // The folder followed, or empty.
    QString folder() const;
    // Follows the folder chosen in an earlier run, if any.
    void resume();
    // Follows another folder (empty: none).
    void setFolder(const QString& folder);

    // The file being imported, or empty; and how far its import got.
    QString currentFile() const { return currentFile_; }
    ImportProgressReport currentProgress() const { return currentProgress_; }

signals:
    void folderChanged();
    void activityChanged();

private:
    void notify(const QString& path, const ImportResult& result);

    const QString stateFile_;
    const std::shared_ptr<SqliteHealthStore> store_;
    const std::shared_ptr<UserNotificationCenter> notifications_;
    std::unique_ptr<FolderWatch> watch_;
    QString currentFile_;
    ImportProgressReport currentProgress_;
    int posted_ = 0;
};

} // namespace dv
