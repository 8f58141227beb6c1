// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/import/HealthImport.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

namespace dv {

// The watch's state file in the profile folder.
inline const QString importWatchStateFileName = QStringLiteral("import-watch.json");

// Imports the files that appear or change in a folder (one a phone syncs into), at any depth, one
// at a time on the shared pool. What changed while nobody watched is imported when the watch
// starts. A file is taken once its size and time have stayed the same for the settle time, so a
// file still being written is imported once it is complete; hidden files and partial downloads
// (.part, .crdownload, .tmp) are left alone. A folder in it that holds an export whose files are
// read together (a Takeout, a Samsung Health or Fitbit folder) is imported as one, whenever any of
// its files changes. Each version of a file or such a folder is handled once, also across runs: the
// versions handled are kept in the state file.
//
// Lives on the main thread; the store must outlive it.
class FolderWatch : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultSettleTime{2000};

    FolderWatch(SqliteHealthStore& store, const QString& folder, const QString& stateFile,
                std::chrono::milliseconds settleTime = defaultSettleTime, QObject* parent = nullptr);
    // Cancels an import under way and waits for it to roll back.
    ~FolderWatch() override;

    // The folder the state file belongs to (the last one watched), or none.
    static QString stateFolder(const QString& stateFile);

    QString folder() const { return folder_; }
    // Catches up on what changed since the last run, then follows the folder; from now on the
    // state file belongs to this folder.
    void start();
    // Looks at the folder now, as the watch does once a change has settled: files that look as
    // they did at the look before are imported.
    void scan();

signals:
    // An import begins; progress follows while it runs.
    void importStarted(const QString& path);
    void importProgress(const QString& path, const dv::ImportProgressReport& report);
    // A file was imported or refused. Files that are no export at all are skipped without a signal.
    void fileImported(const QString& path, const dv::ImportResult& result);
    // Nothing is waiting or being imported.
    void idle();

private:
    struct Version {
        qint64 size = -1;
        qint64 modifiedMs = -1;
        friend bool operator==(const Version&, const Version&) = default;
    };
    struct Job;

    // The files, with each folder of an export read together in place of its files.
    std::vector<std::pair<QString, Version>> exportsAmong(const std::vector<std::pair<QString, Version>>& files);
    void startNext();
    void finished(const QString& relativePath, const Version& version, const ImportResult& result);
    void loadState();
    void saveState() const;
    void watchFolders();

    SqliteHealthStore& store_;
    QString folder_;
    QString stateFile_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    QHash<QString, Version> handled_; // by path relative to the folder
    QHash<QString, Version> seen_;    // at the scan before
    // By top folder: its version when last looked at, and whether it holds an export read together.
    QHash<QString, std::pair<Version, bool>> readTogether_;
    std::deque<std::pair<QString, Version>> queue_;
    QSet<QString> queued_;
    std::shared_ptr<Job> job_; // the import under way
};

} // namespace dv
