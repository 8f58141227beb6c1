// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace dv {

// The user's profile in the host's cloud database.
struct VornUserProfile {
    QString userId;
    // The user's analytics consent; absent when never asked.
    std::optional<bool> analyticsCollectionEnabled;
};

// The host's cloud database. Knows no profile until the account flow stores one for a signed-in
// user. Safe to use from several threads.
class VornDatabase {
public:
    // The registry's database.
    static std::shared_ptr<VornDatabase> shared();

    // The signed-in user's id from the session token; none while nobody is signed in.
    std::optional<QString> userIdFromJWT() const;
    // The profile of the user that getUserID names; none without such a user or profile.
    std::optional<VornUserProfile> getCurrentUserProfile(const std::function<std::optional<QString>()>& getUserID) const;

    // Signs the profile's user in and keeps the profile.
    void storeCurrentUserProfile(const VornUserProfile& profile);
    void signOut();

private:
    mutable std::mutex mutex_;
    std::optional<VornUserProfile> profile_;
};

} // namespace dv
