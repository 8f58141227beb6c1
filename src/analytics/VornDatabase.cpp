// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/VornDatabase.h"

#include "container/InjectedValues.h"

namespace dv {

// Keeps at most one profile in memory, and that profile doubles as the sign-in state: its user id
// is the signed-in user.
std::shared_ptr<VornDatabase> VornDatabase::shared() { return InjectedValues::vornDatabase().get(); }

std::optional<QString> VornDatabase::userIdFromJWT() const {
    std::lock_guard lock(mutex_);
    return profile_ ? std::optional(profile_->userId) : std::nullopt;
}

std::optional<VornUserProfile> VornDatabase::getCurrentUserProfile(
    const std::function<std::optional<QString>()>& getUserID) const {
    // Called before locking: the callback may be userIdFromJWT, which takes the same non-recursive
    // mutex and would deadlock.
    const auto userId = getUserID();
    std::lock_guard lock(mutex_);
    // The user may change between the callback and the lock, so the id is compared again: "A"
    // asked for but "B" stored gives none.
    if (!userId || !profile_ || profile_->userId != *userId)
        return std::nullopt;
    return profile_;
}

void VornDatabase::storeCurrentUserProfile(const VornUserProfile& profile) {
    std::lock_guard lock(mutex_);
    profile_ = profile;
}

void VornDatabase::signOut() {
    std::lock_guard lock(mutex_);
    profile_.reset();
}

} // namespace dv
