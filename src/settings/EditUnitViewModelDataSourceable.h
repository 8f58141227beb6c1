// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Unit.h"
#include "settings/ChoiceListViewModel.h"

#include <cstddef>
#include <vector>

namespace dv {

// What the unit editor shows and does, whoever drives it: the units offered (`shouldDismiss` and
// the rows come with every editor), the check and the choice.
class EditUnitViewModelDataSourceable : public ChoiceListViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a protocol: the unit editor's view model implements it")

public:
    using ChoiceListViewModel::ChoiceListViewModel;

    virtual const std::vector<Unit>& units() const = 0;
    virtual bool isSelected(Unit unit) const = 0;
    // Applies the unit (even the one already selected) and asks to be dismissed.
    virtual void select(Unit unit) = 0;

protected:
    int choiceCount() const override { return static_cast<int>(units().size()); }
    void selectChoice(int index) override { select(units().at(static_cast<std::size_t>(index))); }
};

} // namespace dv
