// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/StepRecord.h"

#include "platform/identity/NewIdentifier.h"

namespace dv {

// Builds records with new identifiers and turns stored numbers back into categories.
StepRecord StepRecord::make(int stepCount, Category recordType, double goal, const QDateTime& date) {
    return StepRecord{newIdentifier(), stepCount, recordType, goal, date};
}

std::optional<StepRecord::Category> categoryFromRawValue(int raw) {
    // Checked before the cast: 4 is `today`, the last category, so 5 gives nullopt.
    if (raw < 0 || raw > 4)
        return std::nullopt;
    return static_cast<StepRecord::Category>(raw);
}

} // namespace dv
