// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "container/Injected.h"

namespace dv {
class FirebaseAnalyticsAdapterReporting;
}

// The host library's own container; the app fills one member at start-up. Separate from the
// app's InjectedValues.
namespace dv::VornInjected {

struct Values {
    // Empty until the app's start-up sets it.
    static InjectedMember<FirebaseAnalyticsAdapterReporting>& firebaseAnalyticsReporting();
};

} // namespace dv::VornInjected
