// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "health/HealthPermissionState.h"

#include "platform/application/Application.h"
#include "platform/concurrency/Tasks.h"

namespace dv {

// Condenses the store's answers for the three read types into one status and shares it through the
// subject. A request runs in two steps: requestPermission asks the store whether anything is left
// to ask, then continuePermissionRequest either opens the address below or asks for access and
// applies the status found afterwards. takeChangedStatus compares with the same remembered status
// that those steps update. Store callbacks hold the object weakly, so a late reply does nothing
// once it is gone; this needs a shared_ptr owner.
const QUrl HealthPermissionState::healthAppUrl(QStringLiteral("x-apple-health://"));

// The initialiser list already calls authorizationStatus(), which works because healthStore_ is
// declared, and so initialised, before lastSystemAuthorizationStatus_. The first status is sent
// without running statusApplied.
HealthPermissionState::HealthPermissionState(std::shared_ptr<HealthStore> healthStore,
                                             std::shared_ptr<Application> application, Reactions reactions)
    : healthStore_(std::move(healthStore)), application_(std::move(application)), reactions_(std::move(reactions)),
      lastSystemAuthorizationStatus_(authorizationStatus()) {
    currentStatusStepsPermissionSubject_.send(lastSystemAuthorizationStatus_);
}

// All or nothing: a single type the store lacks gives none, so a request never goes out for a
// partial set.
std::optional<std::vector<QuantityType>> HealthPermissionState::readTypes() const {
    std::vector<QuantityType> types;
    for (const char* identifier : {HKQuantityTypeIdentifierStepCount, HKQuantityTypeIdentifierActiveEnergyBurned,
                                   HKQuantityTypeIdentifierDistanceWalkingRunning}) {
        const auto type = healthStore_->quantityType(QString::fromLatin1(identifier));
        if (!type)
            return std::nullopt;
        types.push_back(*type);
    }
    return types;
}

// Denied, authorized, denied gives authorized; authorized, not determined, denied gives not
// determined, because one open answer ends the loop at once.
HKAuthorizationStatus HealthPermissionState::authorizationStatus() const {
    const auto types = readTypes();
    if (!types)
        return HKAuthorizationStatus::sharingDenied;
    bool anyAuthorized = false;
    for (const QuantityType& type : *types) {
        const HKAuthorizationStatus status = healthStore_->authorizationStatus(type);
        if (status == HKAuthorizationStatus::notDetermined)
            return HKAuthorizationStatus::notDetermined;
        anyAuthorized = anyAuthorized || status == HKAuthorizationStatus::sharingAuthorized;
    }
    return anyAuthorized ? HKAuthorizationStatus::sharingAuthorized : HKAuthorizationStatus::sharingDenied;
}

void HealthPermissionState::applyAuthorizationStatus(HKAuthorizationStatus status) {
    if (!isMainThread()) {
        runOnMain([weakSelf = weak_from_this(), status] {
            if (const auto self = weakSelf.lock())
                self->applyAuthorizationStatus(status);
        });
        return;
    }
    // The remembered status and the subject change before the reaction runs, so statusApplied
    // already finds the new value in both, and a later takeChangedStatus does not report it again.
    lastSystemAuthorizationStatus_ = status;
    currentStatusStepsPermissionSubject_.send(status);
    reactions_.statusApplied();
}

void HealthPermissionState::requestPermission() {
    const auto types = readTypes();
    if (!healthStore_->isHealthDataAvailable() || !types) {
        applyAuthorizationStatus(HKAuthorizationStatus::sharingDenied);
        return;
    }
    healthStore_->getRequestStatusForAuthorization(
        *types, [weakSelf = weak_from_this()](HKAuthorizationRequestStatus requestStatus, std::optional<HealthError>) {
            runOnMain([weakSelf, requestStatus] {
                if (const auto self = weakSelf.lock())
                    self->continuePermissionRequest(requestStatus);
            });
        });
}

void HealthPermissionState::continuePermissionRequest(HKAuthorizationRequestStatus requestStatus) {
    if (requestStatus == HKAuthorizationRequestStatus::unnecessary) {
        // The user has answered already; the answers can only be changed where they are kept.
        reactions_.answeredAlready();
        application_->open(healthAppUrl);
        return;
    }
    const auto types = readTypes();
    if (!types)
        return;
    // The callback's own arguments are ignored; the status is evaluated anew from the store,
    // whatever the outcome of the request.
    healthStore_->requestAuthorization(*types, [weakSelf = weak_from_this()](bool, std::optional<HealthError>) {
        runOnMain([weakSelf] {
            if (const auto self = weakSelf.lock())
                self->applyAuthorizationStatus(self->authorizationStatus());
        });
    });
}

bool HealthPermissionState::takeChangedStatus() {
    const HKAuthorizationStatus status = authorizationStatus();
    if (status == lastSystemAuthorizationStatus_)
        return false;
    lastSystemAuthorizationStatus_ = status;
    currentStatusStepsPermissionSubject_.send(status);
    return true;
}

} // namespace dv
