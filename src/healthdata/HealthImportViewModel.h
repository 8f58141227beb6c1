// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQmlIntegration>
#include <atomic>
#include <memory>

namespace dv {

class SqliteHealthStore;
class ImportFolderService;
struct ImportResult;

// The Import page: reads an export of any format the importer knows (a file, a zip or a folder)
// into the store on the shared pool, shows how far it got and how fast, can be cancelled, and sums up what it
// did. A failed or cancelled import changes nothing in the store. It also chooses the folder the app follows
// (ImportFolderService) and shows what the watch is importing.
class HealthImportViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the Health data window")
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY textsChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters NOTIFY textsChanged)
    Q_PROPERTY(QString chooseText READ chooseText NOTIFY textsChanged)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY textsChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool running READ running NOTIFY stateChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY stateChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY stateChanged)
    Q_PROPERTY(QString watchText READ watchText NOTIFY textsChanged)
    Q_PROPERTY(QString watchExplanation READ watchExplanation NOTIFY textsChanged)
    Q_PROPERTY(QString stopWatchingText READ stopWatchingText NOTIFY textsChanged)
    Q_PROPERTY(QString watchedFolder READ watchedFolder NOTIFY watchChanged)
    Q_PROPERTY(QString watchActivityText READ watchActivityText NOTIFY watchChanged)

public:
    // Upper case: QML reads enumerators as HealthImportViewModel.Finished.
    enum class State { Idle, Running, Finished, Failed, Cancelled };
    Q_ENUM(State)

    HealthImportViewModel(std::shared_ptr<SqliteHealthStore> store, std::shared_ptr<ImportFolderService> folderService,
                          QObject* parent = nullptr);
    ~HealthImportViewModel() override;

    QString title() const;
    QString explanation() const;
    QStringList nameFilters() const;
    QString chooseText() const;
    QString cancelText() const;
    State state() const { return state_; }
    bool running() const { return state_ == State::Running; }
    QString fileName() const { return fileName_; }
    // 0–1; -1 while the size of what is read is unknown.
    double progress() const { return progress_; }
    // "12 345 records · 4 321 records/s"
    QString progressText() const { return progressText_; }
    // The summary when finished, the one error when failed, the notice when cancelled.
    QString resultText() const { return resultText_; }

    // "Import new files from a folder", what it does, and the button that ends it.
    QString watchText() const;
    QString watchExplanation() const;
    QString stopWatchingText() const;
    // The folder the app follows (a path), or empty.
    QString watchedFolder() const;
    // What the watch is importing now ("Importing steps.zip… 40 %"), or empty.
    QString watchActivityText() const;

    // Follows a folder (a folder dialog's URL or a path) while the app runs; an empty URL stops.
    Q_INVOKABLE void watchFolder(const QUrl& folder);

    // Starts importing a local file (a file dialog's URL or a path); ignored while one runs.
    Q_INVOKABLE void start(const QUrl& file);
    Q_INVOKABLE void cancel();
    // Shows that no file dialog could be opened (see FileDialogSupport), in place of a result.
    Q_INVOKABLE void fileDialogUnavailable();

signals:
    void textsChanged();
    void stateChanged();
    void progressChanged();
    void watchChanged();

private:
    struct Job;

    void setState(State state, const QString& resultText);
    void report(qint64 bytesRead, qint64 bytesTotal, qint64 records, qint64 elapsedMs);
    void finish(const ImportResult& result, qint64 elapsedMs);

    std::shared_ptr<SqliteHealthStore> store_;
    State state_ = State::Idle;
    QString fileName_;
    double progress_ = 0;
    QString progressText_;
    QString resultText_;
    std::shared_ptr<Job> job_;
    const std::shared_ptr<ImportFolderService> folderService_;
};

} // namespace dv
