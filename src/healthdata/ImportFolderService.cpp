// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "healthdata/ImportFolderService.h"

#include "container/InjectedValues.h"
#include "platform/calendar/NumberFormatting.h"
#include "platform/healthstore/import/FolderWatch.h"
#include "platform/notifications/UserNotificationCenter.h"
#include "platform/profile/Profile.h"
#include "ui/L10n.h"

#include <QFile>
#include <QFileInfo>

namespace dv {

ImportFolderService::ImportFolderService() = default;
ImportFolderService::~ImportFolderService() = default;

QString ImportFolderService::folder() const {
    return watch_ ? watch_->folder() : QString();
}

QString ImportFolderService::stateFile() const {
    return InjectedValues::profile().get()->filePath(importWatchStateFileName);
}

void ImportFolderService::resume() {
    const QString folder = FolderWatch::stateFolder(stateFile());
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && !watch_)
        setFolder(folder);
}

void ImportFolderService::setFolder(const QString& folder) {
    watch_.reset();
    currentFile_.clear();
    if (folder.isEmpty()) {
        QFile::remove(stateFile());
    } else {
        watch_ = std::make_unique<FolderWatch>(*InjectedValues::healthStore().get(), folder, stateFile());
        connect(watch_.get(), &FolderWatch::importStarted, this, [this](const QString& path) {
            currentFile_ = QFileInfo(path).fileName();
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
        content.body =
            L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "%1: %2 new samples"))
                .arg(QFileInfo(path).fileName(), spacedDecimalText(static_cast<double>(result.added)));
    } else {
        content.title = L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "A file could not be imported"));
        content.body = result.error;
    }
    InjectedValues::notificationCenter().get()->add(
        NotificationRequest{QStringLiteral("dorezvorn.import.%1").arg(++posted_), content});
}

} // namespace dv
