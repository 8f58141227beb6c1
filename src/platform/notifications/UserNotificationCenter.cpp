// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/notifications/UserNotificationCenter.h"

namespace dv {

void UserNotificationCenter::deliver(const NotificationResponse& response) {
    if (auto target = delegate())
        target->didReceive(response, [] {});
}

} // namespace dv
