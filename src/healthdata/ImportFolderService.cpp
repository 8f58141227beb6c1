// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "healthdata/ImportFolderService.h"

#include "platform/calendar/NumberFormatting.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/healthstore/import/FolderWatch.h"
#include "platform/notifications/UserNotificationCenter.h"
#include "ui/L10n.h"

#include <QFile>
#include <QFileInfo>

namespace dv {

// Keeps at most one FolderWatch on the chosen folder and passes its progress on to listeners and
// notifications. Nothing is followed until resume() or setFolder() is called, and resume() goes
// through setFolder() as well. The signals of the watch update the current file and progress,
// which listeners read again on activityChanged, and a finished file is handed to notify().
ImportFolderService::ImportFolderService(QString stateFile, std::shared_ptr<SqliteHealthStore> store,
                                         std::shared_ptr<UserNotificationCenter> notifications)
    : stateFile_(std::move(stateFile)), store_(std::move(store)), notifications_(std::move(notifications)) {}
// Defined here because the header only forward-declares FolderWatch, and unique_ptr needs the
// complete type to delete it.
ImportFolderService::~ImportFolderService() = default;

QString ImportFolderService::folder() const {
    return watch_ ? watch_->folder() : QString();
}

void ImportFolderService::resume() {
    const QString folder = FolderWatch::stateFolder(stateFile_);
    // A folder that is missing at the moment is skipped without touching the state file, so a
    // later run can still resume it.
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && !watch_)
        setFolder(folder);
}

void ImportFolderService::setFolder(const QString& folder) {
    // The old watch goes before a new one is made, so two never share the state file. It can no
    // longer report its file as done, hence the cleared name.
    watch_.reset();
    currentFile_.clear();
    if (folder.isEmpty()) {
        // Without this the folder would be picked up again by resume() in the next run.
        QFile::remove(stateFile_);
    } else {
        watch_ = std::make_unique<FolderWatch>(*store_, folder, stateFile_);
        connect(watch_.get(), &FolderWatch::importStarted, this, [this](const QString& path) {
            currentFile_ = QFileInfo(path).fileName();
            // Keeps the last file's progress from showing under the new name.
            currentProgress_ = {};
            emit activityChanged();
        });
        connect(watch_.get(), &FolderWatch::importProgress, this,
                [this](const QString&, const ImportProgressReport& report) {
                    currentProgress_ = report;
                    emit activityChanged();
                });
        connect(watch_.get(), &FolderWatch::fileImported, this,
                [this](const QString& path, const ImportResult& result) {
                    currentFile_.clear();
                    emit activityChanged();
                    notify(path, result);
                });
        // Started after the connections, so that no signal sent while starting is lost.
        watch_->start();
    }
    emit folderChanged();
    emit activityChanged();
}

void ImportFolderService::notify(const QString& path, const ImportResult& result) {
    // A file that holds nothing new is not worth a notification.
    if (result.ok() && result.added == 0)
        return;
    NotificationContent content;
    if (result.ok()) {
        content.title = L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "New health data imported"));
        // Both values go into one arg() call, so a file name that contains %2 is not itself filled
        // in.
        content.body =
            L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "%1: %2 new samples"))
                .arg(QFileInfo(path).fileName(), spacedDecimalText(static_cast<double>(result.added)));
    } else {
        content.title = L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "A file could not be imported"));
        content.body = result.error;
    }
    // The counter gives each request of a run its own identifier, ending in 1, 2 and so on.
    notifications_->add(
        NotificationRequest{QStringLiteral("dorezvorn.import.%1").arg(++posted_), content});
}

} // namespace dv
