// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "container/InjectedValues.h"
#include "health/HealthKitRoles.h"
#include "platform/reactive/CurrentValueSubject.h"

#include <gmock/gmock.h>
#include <memory>
#include <optional>

namespace dv::test {

// The health permission role played by the test: the reading switch is the fake's own (the real
// manager keeps it in the user defaults; tests of that use the real manager) and the status is
// whatever the test publishes. gmock counts the calls.
class MockHealthPermission : public HealthKitPermissioning {
public:
    explicit MockHealthPermission(HKAuthorizationStatus initial) : status(initial), current(initial) {
        ON_CALL(*this, authorizationStatus()).WillByDefault([this] { return current; });
        ON_CALL(*this, authorizationStatusPublisher()).WillByDefault([this] {
            return status.eraseToAnyPublisher();
        });
        ON_CALL(*this, isAppleHealthReadingEnabled()).WillByDefault([this] { return readingEnabled; });
        ON_CALL(*this, setAppleHealthReading(::testing::_)).WillByDefault([this](bool enabled) {
            readingEnabled = enabled;
        });
        ON_CALL(*this, skipPermission()).WillByDefault([this] { setAppleHealthReading(false); });
    }

    MOCK_METHOD(HKAuthorizationStatus, authorizationStatus, (), (const, override));
    MOCK_METHOD(AnyPublisher<std::optional<HKAuthorizationStatus>>, authorizationStatusPublisher, (),
                (const, override));
    MOCK_METHOD(bool, isAppleHealthReadingEnabled, (), (const, override));
    MOCK_METHOD(void, requestPermission, (), (override));
    MOCK_METHOD(void, setAppleHealthReading, (bool), (override));
    MOCK_METHOD(void, skipPermission, (), (override));

    // The manager re-evaluated the status: it is current from now on and sent to subscribers.
    void publish(std::optional<HKAuthorizationStatus> value) {
        if (value)
            current = *value;
        status.send(value);
    }

    CurrentValueSubject<std::optional<HKAuthorizationStatus>> status;
    HKAuthorizationStatus current;
    bool readingEnabled = true;
};

using FakeHealthPermission = ::testing::NiceMock<MockHealthPermission>;

// A fake in the container's healthPermissionManager member.
inline std::shared_ptr<FakeHealthPermission> installFakeHealthPermission(HKAuthorizationStatus initial) {
    auto fake = std::make_shared<FakeHealthPermission>(initial);
    InjectedValues::healthPermissionManager().set(fake);
    return fake;
}

} // namespace dv::test
