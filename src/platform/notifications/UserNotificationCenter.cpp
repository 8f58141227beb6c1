#include "platform/notifications/UserNotificationCenter.h"

namespace dv {

void UserNotificationCenter::deliver(const NotificationResponse& response) {
    if (auto target = delegate())
        target->didReceive(response, [] {});
}

} // namespace dv
