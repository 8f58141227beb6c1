// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/HealthTypes.h"

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace dv {

// The user's answer per type: true allows reading, false denies it.
using AuthorizationAnswers = std::map<QuantityType, bool>;

// Shows the access sheet for reading some types and reports what the user chose. The app shows
// its sheet; tests and the command line give an answer in advance.
class AuthorizationPrompter {
public:
    using AnswerHandler = std::function<void(std::optional<AuthorizationAnswers>)>;

    virtual ~AuthorizationPrompter() = default;

    // Called on a store thread (a sheet hops to the main thread itself). Calls `answer` exactly
    // once, on any thread, with an answer per asked type, or with none when the sheet was
    // dismissed without answers.
    virtual void prompt(const std::vector<QuantityType>& types, AnswerHandler answer) = 0;
};

// Answers every prompt at once with the same decision for all asked types, or dismisses it.
class ScriptedAuthorizationPrompter final : public AuthorizationPrompter {
public:
    enum class Decision { allowAll, denyAll, dismiss };

    explicit ScriptedAuthorizationPrompter(Decision decision) : decision_(decision) {}

    void prompt(const std::vector<QuantityType>& types, AnswerHandler answer) override;

    void setDecision(Decision decision) { decision_.store(decision); }
    int promptCount() const { return promptCount_.load(); }

private:
    std::atomic<Decision> decision_;
    std::atomic<int> promptCount_ = 0;
};

} // namespace dv
