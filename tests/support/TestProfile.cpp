// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestProfile.h"

#include "container/InjectedValues.h"
#include "platform/clock/Clock.h"
#include "platform/profile/Profile.h"

#include <QElapsedTimer>
#include <QThread>

namespace dv::test {

TestProfile::TestProfile(const QDateTime& now, const QByteArray& zone) {
    InjectedValues::resetAll();
    Calendar::setCurrentZone(zone);
    InjectedValues::profile().set(std::make_shared<Profile>(dir_.path()));
    InjectedValues::clock().set(std::make_shared<FixedClock>(now));
}

// Resets the container in the body, before the member dir_ is destroyed and deletes the folder the
// profile points to.
TestProfile::~TestProfile() {
    // Queued deliveries run while the test's container is still in place.
    processEvents();
    InjectedValues::resetAll();
    Calendar::setCurrentZone("UTC");
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        // Checked after the condition, so even a zero timeout tests the condition at least once.
        if (timer.elapsed() > timeout.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void processEvents() {
    // Further passes give events queued by earlier handlers a turn too.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace dv::test
