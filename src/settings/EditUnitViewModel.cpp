// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/EditUnitViewModel.h"

#include "activity/UnitManager.h"
#include "ui/L10n.h"

namespace dv {

// Offers inches and centimetres and marks the current unit. A choice and a delivery from the unit
// manager both pass through setSelectedUnit, so the check and the two change signals have one
// source.
EditUnitViewModel::EditUnitViewModel(std::shared_ptr<UnitManaging> unitManager, QObject* parent)
    : EditUnitViewModelDataSourceable(parent), unitManager_(std::move(unitManager)) {
    // This order is the row order. A row's index is looked up in the same list, so rows() must
    // keep one row per unit, in this order.
    units_ = {Unit::inch, Unit::cm};
    // The current unit arrives at once, so it is selected when construction returns.
    cancellable_ =
        unitManager_->unitPublisher().sink([this](Unit unit) { setSelectedUnit(unit); }, {.context = this});
    emit rowsChanged(); // the first rows
}

QString EditUnitViewModel::selectedUnitRawValue() const {
    return selectedUnit_ ? rawValue(*selectedUnit_) : QString();
}

void EditUnitViewModel::setSelectedUnit(Unit unit) {
    if (selectedUnit_ == unit)
        return;
    selectedUnit_ = unit;
    emit selectedUnitChanged();
    emit rowsChanged();
}

void EditUnitViewModel::select(Unit unit) {
    // Done first, so if the manager delivers the same unit back, the equality check stops it and
    // the rows are not announced twice.
    setSelectedUnit(unit);
    unitManager_->setUnit(unit);
    dismiss();
}

QString EditUnitViewModel::title() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Units"));
}

QList<ChoiceRow> EditUnitViewModel::rows() const {
    QList<ChoiceRow> rows;
    for (Unit unit : units_) {
        const QString title = L10n::localizedString(titleKey(unit));
        rows.append({.title = title,
                     .detail = QString(),
                     .accessibilityLabel = title,
                     .isSelected = isSelected(unit)});
    }
    return rows;
}

} // namespace dv
