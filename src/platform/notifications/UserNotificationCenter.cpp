#include "platform/notifications/UserNotificationCenter.h"

namespace dv {

const QString NotificationResponse::defaultActionIdentifier = QStringLiteral("dorezvorn.notification.default");
const QString NotificationResponse::dismissActionIdentifier = QStringLiteral("dorezvorn.notification.dismiss");

void UserNotificationCenter::deliver(const NotificationResponse& response) {
    if (auto target = delegate())
        target->didReceive(response, [] {});
}

} // namespace dv
