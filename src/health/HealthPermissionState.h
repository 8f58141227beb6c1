// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/HealthStore.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dv {

class Application;

// The one aggregate access answer for steps, energy and distance, as published to the screens,
// and the request for read access. Main thread; the store's callbacks hop there.
class HealthPermissionState final : public std::enable_shared_from_this<HealthPermissionState> {
public:
    // Where the user can change the health-access answers (the store's Health data window).
    static const QUrl healthAppUrl;

    struct Reactions {
        std::function<void()> statusApplied;    // after each applied status
        std::function<void()> answeredAlready;  // a request found nothing left to ask
    };

    // Evaluates the status into the subject. The application opens the store's window when
    // nothing is left to ask.
    HealthPermissionState(std::shared_ptr<HealthStore> healthStore, std::shared_ptr<Application> application,
                          Reactions reactions);

    const CurrentValueSubject<std::optional<HKAuthorizationStatus>>& currentStatusStepsPermissionSubject() const {
        return currentStatusStepsPermissionSubject_;
    }

    // Not determined when any type is, else authorized when any type is, else denied; denied
    // when the store lacks a type.
    HKAuthorizationStatus authorizationStatus() const;
    // Asks for read access; when the user has answered already, reacts and opens the health
    // data window instead. Without health data: applies `sharingDenied`.
    void requestPermission();
    // Re-evaluates the status (the app came back to the foreground); true when it changed, and
    // then it is published, without the applied-status reaction.
    bool takeChangedStatus();

private:
    std::optional<std::vector<QuantityType>> readTypes() const;
    void applyAuthorizationStatus(HKAuthorizationStatus status);
    void continuePermissionRequest(HKAuthorizationRequestStatus requestStatus);

    std::shared_ptr<HealthStore> healthStore_;
    std::shared_ptr<Application> application_;
    Reactions reactions_;
    CurrentValueSubject<std::optional<HKAuthorizationStatus>> currentStatusStepsPermissionSubject_;
    HKAuthorizationStatus lastSystemAuthorizationStatus_;
};

} // namespace dv
