// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/AuthorizationPrompter.h"

namespace dv {

// Calls the handler on the calling thread before returning, reading the decision once so that
// setDecision on another thread cannot mix two decisions in one answer; an empty type list gives
// an empty map, not none.
void ScriptedAuthorizationPrompter::prompt(const std::vector<QuantityType>& types, AnswerHandler answer) {
    ++promptCount_;
    const Decision decision = decision_.load();
    if (decision == Decision::dismiss) {
        answer(std::nullopt);
        return;
    }
    AuthorizationAnswers answers;
    for (const QuantityType& type : types)
        answers[type] = decision == Decision::allowAll;
    answer(answers);
}

} // namespace dv
