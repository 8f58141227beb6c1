// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "healthdata/HealthDataWindowModel.h"

#include "healthdata/HealthAccessViewModel.h"
#include "healthdata/HealthImportViewModel.h"
#include "healthdata/HealthSourcesViewModel.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"

namespace dv {

// Owns the models of the three pages as children and keeps the index of the current one. The first
// page goes through setCurrentPage, so an index out of range leaves page 0. A language change is
// passed on as textsChanged, on which QML reads the titles again, translated anew.
HealthDataWindowModel::HealthDataWindowModel(int page, const HealthDataServices& services, QObject* parent)
    : QObject(parent), access_(new HealthAccessViewModel(services.store, this)),
      sources_(new HealthSourcesViewModel(services.store, services.clock, services.units, this)),
      importer_(new HealthImportViewModel(services.store, services.importFolder, this)) {
    setCurrentPage(page);
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &HealthDataWindowModel::textsChanged);
}

QString HealthDataWindowModel::title() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Health data"));
}

QStringList HealthDataWindowModel::pageTitles() const {
    // The order is that of the page indices: 0 access, 1 sources, 2 import.
    return {access_->title(), sources_->title(), importer_->title()};
}

void HealthDataWindowModel::setCurrentPage(int page) {
    // An unchanged page emits nothing, so a two-way binding comes to rest. The upper bound has to
    // follow the number of pages.
    if (page == currentPage_ || page < 0 || page > 2)
        return;
    currentPage_ = page;
    emit currentPageChanged();
}

} // namespace dv
