// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/UnitManager.h"

#include "activity/StoredKeys.h"

namespace dv {

// Seeds the subject from the stored unit, then keeps subject and store in step.
UnitManager::UnitManager(std::shared_ptr<UserDefaults> storage)
    : storage_(std::move(storage)), currentUnitSubject_(storage_->storedUnit()) {}

void UnitManager::setUnit(Unit unit) {
    // A subscriber reading the store during this call still finds the former unit.
    currentUnitSubject_.send(unit);
    storage_->set(StoredKeys::selectedUnit, rawValue(unit));
}

} // namespace dv
