// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "healthdata/HealthImportViewModel.h"

#include "healthdata/ImportFolderService.h"
#include "platform/calendar/NumberFormatting.h"
#include "platform/concurrency/Tasks.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/healthstore/import/ExportFormat.h"
#include "platform/healthstore/import/HealthImport.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace dv {

namespace {

// Runs one import at a time on a task and turns its progress and result into the page's texts;
// beside that it passes on what the folder watch service reports. start creates a Job shared with
// the task, through which a cancel reaches the import. Progress and result return by way of the
// main thread to report and finish, so the page's fields are touched only there. job_ names the
// import whose result is still awaited, and finish clears it.
QString count(qint64 value) {
    return spacedDecimalText(static_cast<double>(value));
}

// Progress reaches the page at most this often.
constexpr qint64 reportIntervalMs = 100;

} // namespace

// What the page and the running import share: the cancel request.
struct HealthImportViewModel::Job {
    // Atomic, because the page sets it on its thread while the import reads it on another.
    std::atomic<bool> cancelled = false;
};

HealthImportViewModel::HealthImportViewModel(std::shared_ptr<SqliteHealthStore> store,
                                             std::shared_ptr<ImportFolderService> folderService, QObject* parent)
    : QObject(parent), store_(std::move(store)), folderService_(std::move(folderService)) {
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &HealthImportViewModel::textsChanged);
    // The activity text is translated too, but it is announced by watchChanged, so a new language
    // has to emit both signals.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &HealthImportViewModel::watchChanged);
    connect(folderService_.get(), &ImportFolderService::folderChanged, this,
            &HealthImportViewModel::watchChanged);
    connect(folderService_.get(), &ImportFolderService::activityChanged, this,
            &HealthImportViewModel::watchChanged);
}

HealthImportViewModel::~HealthImportViewModel() {
    // A page closed during an import cancels it; the import rolls back on its own thread.
    if (job_)
        job_->cancelled = true;
}

QString HealthImportViewModel::title() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Import"));
}

QString HealthImportViewModel::explanation() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP(
        "DorezVorn", "Import an export of a health app, a watch, a wearable's companion app, Android, "
                     "Google, Fitbit or Samsung Health (a zip, a database, a FIT or a CSV file). What "
                     "is already in the store is not added again."));
}

QStringList HealthImportViewModel::nameFilters() const {
    // Every format's patterns together, then each format on its own.
    QStringList all;
    QStringList filters;
    for (const importing::ExportFormat* format : importing::exportFormats()) {
        const QStringList patterns = format->filePatterns();
        for (const QString& pattern : patterns) {
            // Formats may share a pattern, which should stand only once in the combined filter.
            if (!all.contains(pattern))
                all << pattern;
        }
        // Patterns separated by spaces in parentheses are the form Qt's file dialogs parse, for
        // example "Name (*.zip *.csv)".
        filters << QStringLiteral("%1 (%2)").arg(L10n::localizedString(format->name()), patterns.join(' '));
    }
    // Goes first, as a Qt file dialog starts with its first filter.
    filters.prepend(L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Exports and CSV files (%1)"))
                        .arg(all.join(' ')));
    filters << L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "All files (*)"));
    return filters;
}

QString HealthImportViewModel::watchText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Import new files from a folder"));
}

QString HealthImportViewModel::watchExplanation() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP(
        "DorezVorn", "While the app runs, files that appear or change in the folder (one your phone syncs "
                     "into) are imported, and a notification says what was added."));
}

QString HealthImportViewModel::stopWatchingText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Stop Watching the Folder"));
}

QString HealthImportViewModel::watchedFolder() const {
    return folderService_->folder();
}

QString HealthImportViewModel::watchActivityText() const {
    const ImportFolderService& service = *folderService_;
    if (service.currentFile().isEmpty())
        return {};
    const ImportProgressReport progress = service.currentProgress();
    // Without a known total there is no percentage, and the division below would be by zero.
    if (progress.bytesTotal <= 0)
        return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Importing %1…"))
            .arg(service.currentFile());
    // Rounding down keeps 100 for the real end: 999 of 1000 bytes show as 99. The minimum caps a
    // count that runs past the total.
    const double percent =
        std::floor(100.0 * std::min(progress.bytesRead, progress.bytesTotal) / progress.bytesTotal);
    // Both values go into one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Importing %1… %2 %"))
        .arg(service.currentFile(), QString::number(percent, 'f', 0));
}

void HealthImportViewModel::watchFolder(const QUrl& folder) {
    // toLocalFile gives an empty string for a URL that is no local file, so such a URL is passed
    // on in full.
    folderService_->setFolder(folder.isLocalFile() ? folder.toLocalFile() : folder.toString());
}

QString HealthImportViewModel::chooseText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Choose File…"));
}

QString HealthImportViewModel::cancelText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Cancel"));
}

void HealthImportViewModel::start(const QUrl& file) {
    if (running())
        return;
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    fileName_ = QFileInfo(path).fileName();
    // Cleared before the file is looked for; otherwise the error for a missing file would stand
    // beside the last import's progress.
    progress_ = 0;
    progressText_.clear();
    emit progressChanged();
    if (!QFileInfo::exists(path)) {
        setState(State::Failed,
                 L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "%1: no such file")).arg(path));
        return;
    }
    // Each import gets a Job of its own, so a cancel meant for an earlier one cannot stop this
    // one.
    job_ = std::make_shared<Job>();
    setState(State::Running, {});
    // The task shares ownership of job and store but not of the page, which may be closed during
    // the import. The page pointer is tested only in the callbacks on the main thread, where the
    // page lives, so it cannot vanish between test and use.
    detachedTask([job = job_, store = store_, path, page = QPointer<HealthImportViewModel>(this)] {
        QElapsedTimer elapsed;
        elapsed.start();
        // Starting one interval below zero lets the first report through: at 0 ms the difference
        // is 0 - (-100) = 100.
        qint64 lastReport = -reportIntervalMs;
        const ImportResult result = importHealthFile(
            *store, path, [&](const ImportProgressReport& progress) {
                if (elapsed.elapsed() - lastReport >= reportIntervalMs) {
                    lastReport = elapsed.elapsed();
                    runOnMain([page, progress, ms = lastReport] {
                        if (page)
                            page->report(progress.bytesRead, progress.bytesTotal, progress.recordsRead, ms);
                    });
                }
                // Asked at each progress call, also when no report is due, so a cancel does not
                // wait for the interval. False tells the import to stop.
                return !job->cancelled;
            });
        // The result counts only for the job that is still current. As the captured job is never
        // null, the comparison also makes sure that finish can dereference job_.
        runOnMain([page, job, result, ms = elapsed.elapsed()] {
            if (page && page->job_ == job)
                page->finish(result, ms);
        });
    });
}

void HealthImportViewModel::fileDialogUnavailable() {
    // A dialog that fails to open must not replace the state of a running import.
    if (running())
        return;
    fileName_.clear();
    setState(State::Failed,
             L10n::localizedString(QT_TRANSLATE_NOOP(
                 "DorezVorn", "The file dialog could not be opened: a part of Qt it needs is not installed. "
                              "Reinstalling Dorez Vorn brings it back.")));
}

// Only raises the flag. The state changes in finish, once the import has returned.
void HealthImportViewModel::cancel() {
    if (job_)
        job_->cancelled = true;
}

void HealthImportViewModel::report(qint64 bytesRead, qint64 bytesTotal, qint64 records, qint64 elapsedMs) {
    // A report that arrives when no import is running must not overwrite the final progress.
    if (!running())
        return;
    // -1 tells the page that the total is unknown; otherwise the value is capped at 1.
    progress_ = bytesTotal > 0 ? std::min(1.0, static_cast<double>(bytesRead) / bytesTotal) : -1;
    // The average since the start, not the current speed: 50 000 records in 2 500 ms give 20 000
    // per second. At 0 ms there is nothing to divide by.
    const qint64 perSecond = elapsedMs > 0 ? records * 1000 / elapsedMs : 0;
    progressText_ = L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "%1 records · %2 records/s"))
                        .arg(count(records), count(perSecond));
    emit progressChanged();
}

void HealthImportViewModel::finish(const ImportResult& result, qint64 elapsedMs) {
    // Read first, because job_ is null after the reset.
    const bool cancelled = job_->cancelled;
    job_.reset();
    // A cancel can come too late. If the import succeeded all the same, its samples are in the
    // store and it is reported as finished below.
    if (cancelled && !result.ok()) {
        setState(State::Cancelled, L10n::localizedString(QT_TRANSLATE_NOOP(
                                       "DorezVorn", "The import was cancelled. Nothing was changed.")));
        return;
    }
    if (!result.ok()) {
        setState(State::Failed,
                 result.error + QLatin1Char('\n') +
                     L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Nothing was changed.")));
        return;
    }
    // The last report may have been held back by the interval, so the bar is filled here.
    progress_ = 1;
    emit progressChanged();
    // Dividing by 1000.0 keeps the fraction: 2340 ms reach the formatter as 2.34 s.
    setState(State::Finished,
             L10n::localizedString(
                 QT_TRANSLATE_NOOP(
                     "DorezVorn",
                     "%1 samples added, %2 already there, %3 records of other types skipped, in %4 s."))
                 .arg(count(result.added), count(result.alreadyStored), count(result.otherRecords),
                      formattedNumber(elapsedMs / 1000.0, 1)));
}

// Both fields are set before the signal, so a handler reads a state and a text that belong
// together.
void HealthImportViewModel::setState(State state, const QString& resultText) {
    state_ = state;
    resultText_ = resultText;
    emit stateChanged();
}

} // namespace dv
