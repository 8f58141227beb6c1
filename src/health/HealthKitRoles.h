// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/StepRecord.h"
#include "platform/healthstore/HealthTypes.h"
#include "platform/reactive/Publisher.h"

#include <QList>

#include <optional>

namespace dv {

// The health-permission surface the onboarding screens, the settings and the home screen see.
class HealthKitPermissioning {
public:
    virtual ~HealthKitPermissioning() = default;
    // The aggregate status of the three read types, evaluated now.
    virtual HKAuthorizationStatus authorizationStatus() const = 0;
    // The current status first, then each newly applied status (on the main thread).
    virtual AnyPublisher<std::optional<HKAuthorizationStatus>> authorizationStatusPublisher() const = 0;
    // True when nothing is stored under "appleHealthReadingEnabled", else the stored Bool.
    virtual bool isAppleHealthReadingEnabled() const = 0;
    // Asks for read access, or opens the health data window when the user has answered already.
    virtual void requestPermission() = 0;
    virtual void setAppleHealthReading(bool enabled) = 0;
    // The user dismissed the permission screen: reading is switched off.
    virtual void skipPermission() = 0;
};

// Started once at launch and after permission changes.
class HealthKitStarting {
public:
    virtual ~HealthKitStarting() = default;
    virtual void startObservingSteps() = 0;
};

// The period's total distance, in kilometres or miles by the current unit; none until loaded.
class DistanceObserver {
public:
    virtual ~DistanceObserver() = default;
    virtual AnyPublisher<std::optional<double>> distancePublisher() const = 0;
};

} // namespace dv
