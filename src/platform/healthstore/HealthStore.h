// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/HealthQuery.h"
#include "platform/healthstore/HealthTypes.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dv {

// The device's health store, as the health-kit manager uses it: quantity types, read access,
// statistics-collection and observer queries, background delivery. Completions and query
// handlers run on the store's worker threads, never on the caller's thread.
class HealthStore {
public:
    using AuthorizationCompletion = std::function<void(bool success, std::optional<HealthError>)>;
    using RequestStatusCompletion = std::function<void(HKAuthorizationRequestStatus, std::optional<HealthError>)>;
    using DeliveryCompletion = std::function<void(bool success, std::optional<HealthError>)>;

    virtual ~HealthStore() = default;

    // False when the store cannot be used (its database cannot be opened).
    virtual bool isHealthDataAvailable() const = 0;

    // The type for one of the three identifiers; none for any other.
    virtual std::optional<QuantityType> quantityType(const QString& identifier) const = 0;

    // The stored answer about reading the type; notDetermined until the user answers.
    virtual HKAuthorizationStatus authorizationStatus(const QuantityType& type) const = 0;

    // shouldRequest while any of the types is undecided, unnecessary once all are answered,
    // unknown with an error when the store is unavailable.
    virtual void getRequestStatusForAuthorization(const std::vector<QuantityType>& readTypes,
                                                  RequestStatusCompletion completion) = 0;

    // Asks the user (through the store's prompter) about the undecided types and stores the
    // answers. Success means the request was handled, not that access was granted.
    virtual void requestAuthorization(const std::vector<QuantityType>& readTypes,
                                      AuthorizationCompletion completion) = 0;

    // Runs a StatisticsCollectionQuery or an ObserverQuery. Reading a type needs access: an
    // undecided type gives an error, a denied type reads as having no samples.
    virtual void execute(const std::shared_ptr<HealthQuery>& query) = 0;
    // No handler of the query starts after this returns.
    virtual void stop(const std::shared_ptr<HealthQuery>& query) = 0;

    virtual void enableBackgroundDelivery(const QuantityType& type, UpdateFrequency frequency,
                                          DeliveryCompletion completion) = 0;
};

} // namespace dv
