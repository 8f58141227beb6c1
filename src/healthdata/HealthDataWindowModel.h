// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "healthdata/HealthAccessViewModel.h"
#include "healthdata/HealthImportViewModel.h"
#include "healthdata/HealthSourcesViewModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

#include <memory>

namespace dv {

class Clock;
class SqliteHealthStore;
class ImportFolderService;
class UnitObserving;

// What the Health data window's pages read and change.
struct HealthDataServices {
    std::shared_ptr<SqliteHealthStore> store;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<UnitObserving> units;
    // The import page's folder watch, which outlives the window.
    std::shared_ptr<ImportFolderService> importFolder;
};

// What the Health data window shows: its title, the page titles, the current page and the
// three pages' models, which live as long as it does.
class HealthDataWindowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the Health data window")
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QStringList pageTitles READ pageTitles NOTIFY textsChanged)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(dv::HealthAccessViewModel* access READ access CONSTANT)
    Q_PROPERTY(dv::HealthSourcesViewModel* sources READ sources CONSTANT)
    Q_PROPERTY(dv::HealthImportViewModel* importer READ importer CONSTANT)

public:
    HealthDataWindowModel(int page, const HealthDataServices& services, QObject* parent = nullptr);

    QString title() const;
    QStringList pageTitles() const;
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    HealthAccessViewModel* access() const { return access_; }
    HealthSourcesViewModel* sources() const { return sources_; }
    HealthImportViewModel* importer() const { return importer_; }

signals:
    void textsChanged();
    void currentPageChanged();

private:
    int currentPage_ = 0;
    HealthAccessViewModel* access_;
    HealthSourcesViewModel* sources_;
    HealthImportViewModel* importer_;
};

} // namespace dv
