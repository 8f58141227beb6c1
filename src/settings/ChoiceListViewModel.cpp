// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ChoiceListViewModel.h"

#include "ui/LocalizationManager.h"
#include "ui/VariantList.h"

namespace dv {

// Keeps the row model in step with rows(): each rowsChanged, including the one relayed from a
// language change, reads the rows again, so a subclass emits it at the end of its constructor to
// fill the model.
ChoiceListViewModel::ChoiceListViewModel(QObject* parent) : QObject(parent) {
    connect(this, &ChoiceListViewModel::rowsChanged, this, [this] { rowModel_.set(rows()); });
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &ChoiceListViewModel::rowsChanged);
}

void ChoiceListViewModel::selectRow(int row) {
    if (row >= 0 && row < choiceCount())
        selectChoice(row);
}

void ChoiceListViewModel::dismiss() {
    if (shouldDismiss_)
        return;
    // Set before the signal, so a handler that reads shouldDismiss sees true.
    shouldDismiss_ = true;
    emit shouldDismissChanged();
}

} // namespace dv
