// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Unit.h"
#include "platform/reactive/Cancellable.h"
#include "settings/EditUnitViewModelDataSourceable.h"

#include <memory>
#include <optional>
#include <vector>

namespace dv {

class UnitManaging;

// The unit editor: imperial and metric, the current one checked. Choosing one applies it and
// closes the editor; it logs nothing.
class EditUnitViewModel : public EditUnitViewModelDataSourceable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings")
    // "inch" or "cm".
    Q_PROPERTY(QString selectedUnit READ selectedUnitRawValue NOTIFY selectedUnitChanged)

public:
    explicit EditUnitViewModel(std::shared_ptr<UnitManaging> unitManager, QObject* parent = nullptr);

    const std::vector<Unit>& units() const override { return units_; }
    std::optional<Unit> selectedUnit() const { return selectedUnit_; }
    QString selectedUnitRawValue() const;
    bool isSelected(Unit unit) const override { return selectedUnit_ == unit; }
    void select(Unit unit) override;

    QString title() const override;
    QList<ChoiceRow> rows() const override;

signals:
    void selectedUnitChanged();

private:
    void setSelectedUnit(Unit unit);

    std::shared_ptr<UnitManaging> unitManager_;
    Cancellable cancellable_;
    std::vector<Unit> units_;
    std::optional<Unit> selectedUnit_;
};

} // namespace dv
