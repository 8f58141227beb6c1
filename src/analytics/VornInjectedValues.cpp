// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/VornInjectedValues.h"

#include "analytics/FirebaseAnalyticsAdapterReporting.h"

namespace dv::VornInjected {

InjectedMember<FirebaseAnalyticsAdapterReporting>& Values::firebaseAnalyticsReporting() {
    static auto* member = new InjectedMember<FirebaseAnalyticsAdapterReporting>(
        [] { return std::shared_ptr<FirebaseAnalyticsAdapterReporting>(); });  // lives for the process
    return *member;
}

} // namespace dv::VornInjected
