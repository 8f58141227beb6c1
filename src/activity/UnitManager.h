// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/Unit.h"
#include "activity/UserDefaults.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <memory>

namespace dv {

class UnitObserving {
public:
    virtual ~UnitObserving() = default;
    // The current unit at once, then every change (repeats included).
    virtual AnyPublisher<Unit> unitPublisher() const = 0;
    virtual Unit currentUnit() const = 0;
};

class UnitManaging : public UnitObserving {
public:
    virtual void setUnit(Unit unit) = 0;
};

// Holds the user's measuring system: read from the store once, republished on every change.
class UnitManager final : public UnitManaging {
public:
    explicit UnitManager(std::shared_ptr<UserDefaults> storage);

    AnyPublisher<Unit> unitPublisher() const override { return currentUnitSubject_.eraseToAnyPublisher(); }
    Unit currentUnit() const override { return currentUnitSubject_.value(); }
    // Publishes first (subscribers run on this thread), then stores the raw value.
    void setUnit(Unit unit) override;

private:
    std::shared_ptr<UserDefaults> storage_;
    CurrentValueSubject<Unit> currentUnitSubject_;
};

} // namespace dv
