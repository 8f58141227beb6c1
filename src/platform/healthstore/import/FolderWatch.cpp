// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/import/FolderWatch.h"

#include "platform/concurrency/Tasks.h"
#include "platform/healthstore/SqliteHealthStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace dv {

namespace {

// What syncing apps and browsers write before the file has its name.
bool isPartial(const QFileInfo& file) {
    // Compared with the last suffix only, in lower case, so "export.zip.PART" counts as partial
    // and "part.zip" does not.
    static const QStringList partialSuffixes{"part", "crdownload", "tmp", "partial", "download"};
    return file.fileName().startsWith('.') || partialSuffixes.contains(file.suffix().toLower());
}

} // namespace

// Shared by the watch and the running task, which each hold a pointer to it. cancelled is atomic
// because the destructor sets it while the task reads it on another thread.
struct FolderWatch::Job {
    std::atomic<bool> cancelled = false;
    QFuture<void> done;
};

FolderWatch::FolderWatch(SqliteHealthStore& store, const QString& folder, const QString& stateFile,
                         std::chrono::milliseconds settleTime, QObject* parent)
    : QObject(parent), store_(store), folder_(QDir(folder).absolutePath()), stateFile_(stateFile) {
    settle_.setSingleShot(true);
    settle_.setInterval(settleTime);
    connect(&settle_, &QTimer::timeout, this, &FolderWatch::scan);
    // A change restarts the wait: a file that is still growing is looked at once it rests.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { settle_.start(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { settle_.start(); });
}

// Waits for a running import, since the task uses the store by reference and must not outlast this
// call. The task sees cancelled at its next progress report, so the wait lasts until then at
// least.
FolderWatch::~FolderWatch() {
    if (job_) {
        job_->cancelled = true;
        job_->done.waitForFinished();
    }
}

// The folder that a state file was written for, or an empty string when the file is missing or
// cannot be parsed.
QString FolderWatch::stateFolder(const QString& stateFile) {
    QFile file(stateFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.read(16 << 20)).object().value("folder").toString();
}

// Loading comes first, because saving writes handled_ as it stands and would otherwise wipe the
// stored versions. Saving at once puts this folder into the state file, so stateFolder() names it
// even before an import has finished.
void FolderWatch::start() {
    loadState();
    saveState();
    watchFolders();
    scan();
}

// QFileSystemWatcher does not look into subfolders, so each one is added by itself. scan() calls
// this every time, which brings in folders made since the last look.
void FolderWatch::watchFolders() {
    QStringList folders{folder_};
    QDirIterator subfolders(folder_, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (subfolders.hasNext())
        folders << subfolders.next();
    const QStringList watched = watcher_.directories();
    QStringList added;
    for (const QString& folder : folders) {
        if (!watched.contains(folder))
            added << folder;
    }
    if (!added.isEmpty())
        watcher_.addPaths(added);
}

// Compares the folder with the previous look and queues what has come to rest. A new file is only
// noted the first time; the timer then brings on a second look, and if size and time are still the
// same it is queued. This holds for files already there at start() too.
void FolderWatch::scan() {
    watchFolders();
    const QDir root(folder_);
    std::vector<std::pair<QString, Version>> found;
    QDirIterator files(folder_, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        const QFileInfo info = files.fileInfo();
        if (!isPartial(info))
            found.emplace_back(root.relativeFilePath(info.filePath()),
                               Version{info.size(), info.lastModified().toMSecsSinceEpoch()});
    }
    found = exportsAmong(found);
    // In path order, so that a run goes through the folder the same way each time.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QHash<QString, Version> now;
    bool unsettled = false;
    for (const auto& [path, version] : found) {
        now.insert(path, version);
        // A path stays in queued_ until its import has finished, so a scan during the import does
        // not queue it a second time.
        if (handled_.value(path) == version || queued_.contains(path))
            continue;
        // Taken only when it looked the same one settle time ago.
        if (seen_.value(path) != version) {
            unsettled = true;
            continue;
        }
        queue_.emplace_back(path, version);
        queued_.insert(path);
    }
    // Replaced as a whole, so files that have gone are forgotten and have to settle again if they
    // return.
    seen_ = std::move(now);
    if (unsettled)
        settle_.start();
    startNext();
}

// Replaces the files of a subfolder that is read as one export by a single entry for that folder.
// All other files pass through as they are.
std::vector<std::pair<QString, FolderWatch::Version>>
FolderWatch::exportsAmong(const std::vector<std::pair<QString, Version>>& files) {
    // A folder's version: any file added, removed, grown or rewritten changes it.
    QHash<QString, Version> folders;
    for (const auto& [path, version] : files) {
        // Folders are grouped by the first part of the path, so "a/b/c.json" counts towards "a".
        // Files directly in the watched folder belong to none.
        const qsizetype slash = path.indexOf('/');
        if (slash < 0)
            continue;
        Version& folder = folders[path.left(slash)];
        // The 1 for each file makes even an empty one count: a single file of 100 bytes gives 101,
        // and an empty one beside it makes 102.
        folder.size = std::max<qint64>(folder.size, 0) + version.size + 1;
        folder.modifiedMs = std::max(folder.modifiedMs, version.modifiedMs);
    }
    QHash<QString, std::pair<Version, bool>> readTogether;
    for (auto at = folders.begin(); at != folders.end(); ++at) {
        const auto known = readTogether_.constFind(at.key());
        // The folder is examined again only when its version has changed. The table is built anew
        // from the folders present, so those that have gone drop out.
        const bool together = known != readTogether_.cend() && known->first == at.value()
                                  ? known->second
                                  : holdsExportReadTogether(QDir(folder_).filePath(at.key()));
        readTogether.insert(at.key(), {at.value(), together});
    }
    readTogether_ = std::move(readTogether);

    std::vector<std::pair<QString, Version>> exports;
    for (const auto& [path, version] : files) {
        const QString top = path.section('/', 0, 0);
        if (path.contains('/') && readTogether_.value(top).second)
            continue;
        exports.emplace_back(path, version);
    }
    for (auto at = readTogether_.cbegin(); at != readTogether_.cend(); ++at) {
        if (at->second)
            exports.emplace_back(at.key(), at->first);
    }
    return exports;
}

// Runs one import at a time. Both scan() and finished() call it, and it returns at once while a
// job is under way.
void FolderWatch::startNext() {
    if (job_)
        return;
    if (queue_.empty()) {
        // With the timer running, some files are still settling, so the watch is not idle yet.
        if (!settle_.isActive())
            emit idle();
        return;
    }
    // Named copies rather than a structured binding: the lambdas below capture them.
    const QString relativePath = queue_.front().first;
    const Version version = queue_.front().second;
    queue_.pop_front();
    const QString path = QDir(folder_).filePath(relativePath);
    // Set before importStarted is emitted, so that a slot that leads back here finds a job and
    // does not start another.
    job_ = std::make_shared<Job>();
    emit importStarted(path);
    job_->done = detachedTask([job = job_, path, relativePath, version, &store = store_,
                               watch = QPointer<FolderWatch>(this)] {
        // Runs on the task's thread. What concerns the watch goes through runOnMain and checks the
        // QPointer there, so handled_ and queue_ are touched only on the main thread, and reports
        // that arrive after the watch is gone are dropped. Returning false asks the import to
        // stop.
        const ImportResult result = importHealthFile(store, path, [&](const ImportProgressReport& report) {
            runOnMain([watch, path, report] {
                if (watch)
                    emit watch->importProgress(path, report);
            });
            return !job->cancelled;
        });
        runOnMain([watch, relativePath, version, result] {
            if (watch)
                watch->finished(relativePath, version, result);
        });
    });
}

// Records the version whatever the result was, so a file that failed or is no export is not tried
// again until it changes.
void FolderWatch::finished(const QString& relativePath, const Version& version, const ImportResult& result) {
    // Cleared before startNext(), which would otherwise take the job for a running one and leave
    // the queue standing.
    job_.reset();
    queued_.remove(relativePath);
    // This is the version from when the file was queued. If the file changed during the import, it
    // differs from the new one, and a later scan takes the file again.
    handled_.insert(relativePath, version);
    saveState();
    // A photo in a synced folder is no export; it is not worth a word.
    if (!result.notAnExport)
        emit fileImported(QDir(folder_).filePath(relativePath), result);
    startNext();
}

void FolderWatch::loadState() {
    QFile file(stateFile_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Only this folder's versions count: another folder starts from nothing. A damaged file
    // means the folder is caught up on again, which adds nothing that is stored.
    const QJsonObject state = QJsonDocument::fromJson(file.read(16 << 20)).object();
    if (state.value("folder").toString() != folder_)
        return;
    const QJsonObject files = state.value("files").toObject();
    for (auto at = files.begin(); at != files.end(); ++at) {
        const QJsonObject version = at.value().toObject();
        // A missing or unreadable number becomes -1, which matches no real file size, so that file
        // is imported again.
        handled_.insert(
            at.key(), Version{version.value("size").toInteger(-1), version.value("modified").toInteger(-1)});
    }
}

void FolderWatch::saveState() const {
    QJsonObject files;
    // Versions of deleted files are written too, so a file that comes back with the same size and
    // time is not imported again.
    for (auto at = handled_.begin(); at != handled_.end(); ++at)
        files.insert(at.key(), QJsonObject{{"size", at->size}, {"modified", at->modifiedMs}});
    // QSaveFile writes to a temporary file and puts it in place only at commit(), so an
    // interrupted write leaves the old state as it was.
    QSaveFile file(stateFile_);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(
        QJsonDocument(QJsonObject{{"folder", folder_}, {"files", files}}).toJson(QJsonDocument::Compact));
    file.commit();
}

} // namespace dv
