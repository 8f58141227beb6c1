/*
 * Runs one health-file import at a time for a page and turns its progress and outcome into texts
 * the page can show. start() checks the file, makes a Job and hands the work to a detached task;
 * the task posts report() and finally finish() back to the main thread, where the page's state is
 * changed. The Job is shared by both sides and carries only the cancel request, so it outlives a
 * closed page. The task touches the page only through a QPointer inside those main-thread calls.
 */
#include "host/healthdata/HealthImportViewModel.h"

#include "container/InjectedValues.h"
#include "host/L10n.h"
#include "host/LocalizationManager.h"
#include "platform/calendar/NumberFormatting.h"
#include "platform/concurrency/Tasks.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/healthstore/import/HealthImport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>

namespace dv {

namespace {

QString count(qint64 value) {
    return spacedDecimalText(static_cast<double>(value));
}

// Progress reaches the page at most this often.
constexpr qint64 reportIntervalMs = 100;

} // namespace

// What the page and the running import share: the cancel request.
struct HealthImportViewModel::Job {
    // Atomic because the page sets it on the main thread while the import reads it on its own.
    std::atomic<bool> cancelled = false;
};

HealthImportViewModel::HealthImportViewModel(QObject* parent) : QObject(parent) {
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &HealthImportViewModel::textsChanged);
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
    return L10n::localizedString(
        QT_TRANSLATE_NOOP("DorezVorn", "Import a health-app export (export.zip or export.xml) or a CSV file. "
                                       "What is already in the store is not added again."));
}

QStringList HealthImportViewModel::nameFilters() const {
    return {L10n::localizedString(
                QT_TRANSLATE_NOOP("DorezVorn", "Health exports and CSV files (*.zip *.xml *.csv)")),
            L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "All files (*)"))};
}

QString HealthImportViewModel::chooseText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Choose File…"));
}

QString HealthImportViewModel::cancelText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Cancel"));
}

// Does nothing while an import runs. A file that doesn't exist fails before any Job is made, so no
// task is started for it.
void HealthImportViewModel::start(const QUrl& file) {
    if (running())
        return;
    // A URL that is not local is kept as its full text, which then normally fails the file check
    // and appears in the message.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    fileName_ = QFileInfo(path).fileName();
    progress_ = 0;
    progressText_.clear();
    emit progressChanged();
    if (!QFileInfo(path).isFile()) {
        setState(State::Failed,
                 L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "%1: no such file")).arg(path));
        return;
    }
    // A new Job for each run means an earlier cancel can't stop this one, and its address
    // identifies the run when the result comes back.
    job_ = std::make_shared<Job>();
    setState(State::Running, {});
    detachedTask([job = job_, path, page = QPointer<HealthImportViewModel>(this)] {
        QElapsedTimer elapsed;
        elapsed.start();
        // Starting one interval in the past lets the first report through at once: at 0 ms, 0 -
        // (-100) reaches 100. The next one has to wait until 100 ms have passed.
        qint64 lastReport = -reportIntervalMs;
        const ImportResult result = importHealthFile(
            *InjectedValues::healthStore().get(), path, [&](const ImportProgressReport& progress) {
                if (elapsed.elapsed() - lastReport >= reportIntervalMs) {
                    lastReport = elapsed.elapsed();
                    // Progress and time are copied into the call, as the import goes on changing
                    // its own while this waits for the main thread.
                    runOnMain([page, progress, ms = lastReport] {
                        if (page)
                            page->report(progress.bytesRead, progress.bytesTotal, progress.recordsRead, ms);
                    });
                }
                // The cancel request is looked at on every callback, including those too early to
                // be reported, so the throttle doesn't delay it.
                return !job->cancelled;
            });
        runOnMain([page, job, result, ms = elapsed.elapsed()] {
            // The result is taken only if the page still exists and still waits for this very run.
            if (page && page->job_ == job)
                page->finish(result, ms);
        });
    });
}

void HealthImportViewModel::fileDialogUnavailable() {
    // A running import keeps its file name and state; the failure is shown only when nothing is
    // under way.
    if (running())
        return;
    fileName_.clear();
    setState(State::Failed,
             L10n::localizedString(QT_TRANSLATE_NOOP(
                 "DorezVorn", "The file dialog could not be opened: a part of Qt it needs is not installed. "
                              "Reinstalling Dorez Vorn brings it back.")));
}

// Only asks: the state stays as it is until the import stops and finish() runs.
void HealthImportViewModel::cancel() {
    if (job_)
        job_->cancelled = true;
}

void HealthImportViewModel::report(qint64 bytesRead, qint64 bytesTotal, qint64 records, qint64 elapsedMs) {
    // A report that arrives once the run is over is dropped, so it can't overwrite the final
    // progress.
    if (!running())
        return;
    // 50 of 200 bytes give 0.25, and reading past the stated total stays at 1. An unknown total
    // gives -1 instead of a fraction.
    progress_ = bytesTotal > 0 ? std::min(1.0, static_cast<double>(bytesRead) / bytesTotal) : -1;
    // The average since the start, not the current speed: 4500 records in 1500 ms give 3000 per
    // second. The check avoids dividing by zero on a report at 0 ms.
    const qint64 perSecond = elapsedMs > 0 ? records * 1000 / elapsedMs : 0;
    progressText_ = L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "%1 records · %2 records/s"))
                        .arg(count(records), count(perSecond));
    emit progressChanged();
}

void HealthImportViewModel::finish(const ImportResult& result, qint64 elapsedMs) {
    // Read before the reset below, which may release the Job.
    const bool cancelled = job_->cancelled;
    job_.reset();
    // A cancel that came too late to stop the import leaves a successful result, which is then
    // shown as finished, because the samples were in fact added.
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
    // The throttle may have swallowed the last report, leaving the bar short of its end, so it is
    // filled here.
    progress_ = 1;
    emit progressChanged();
    setState(State::Finished,
             L10n::localizedString(
                 QT_TRANSLATE_NOOP(
                     "DorezVorn",
                     "%1 samples added, %2 already there, %3 records of other types skipped, in %4 s."))
                 .arg(count(result.added), count(result.alreadyStored), count(result.otherRecords),
                      formattedNumber(elapsedMs / 1000.0, 1)));
}

// State and text are both stored before the one signal, so a listener reads a matching pair.
void HealthImportViewModel::setState(State state, const QString& resultText) {
    state_ = state;
    resultText_ = resultText;
    emit stateChanged();
}

} // namespace dv
