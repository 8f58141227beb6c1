// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "health/ProgressMilestones.h"

#include "analytics/AnalyticsProtocol.h"
#include "analytics/DailyStepCount.h"
#include "ui/L10n.h"
#include "notifications/LocalNotificationManagerProtocol.h"
#include "platform/application/Application.h"
#include "platform/calendar/Calendar.h"
#include "platform/clock/Clock.h"
#include "platform/concurrency/Tasks.h"

namespace dv {

// Tests today's record against the milestones and announces a match. The caller's publish runs at
// once, inside the check, while the announcement is queued on the main event loop and so comes
// after it. The announcement sends the analytics first and the notification last, which is left
// out while the app is active. No announced milestone is remembered here, so another check at the
// same percent announces it again.
ProgressMilestones::ProgressMilestones(std::shared_ptr<LocalNotificationManagerProtocol> userNotificationCenter,
                                       std::shared_ptr<Application> application,
                                       std::shared_ptr<AnalyticsProtocol> analytics, std::shared_ptr<Clock> clock)
    : userNotificationCenter_(std::move(userNotificationCenter)), application_(std::move(application)),
      analytics_(std::move(analytics)), clock_(std::move(clock)) {}

bool ProgressMilestones::checkProgressMilestone(const std::optional<StepRecord>& record,
                                                const std::function<void(const StepRecord&)>& publish) {
    if (!record)
        return false;
    const auto milestone = progressMilestone(wholePercentOfGoal(*record));
    if (!milestone)
        return false;
    publish(*record);
    // Record and milestone are copied, because the caller's reference may be gone when the queued
    // call runs. The weak pointer drops the announcement if this object has been destroyed by
    // then.
    runOnMain([weakSelf = weak_from_this(), record = *record, milestone = *milestone] {
        if (const auto self = weakSelf.lock())
            self->notifyProgress(record, milestone);
    });
    return true;
}

void ProgressMilestones::notifyProgress(const StepRecord& record, ProgressMilestone milestone) {
    const QString body = L10n::localizedString(bodyKey(milestone));
    // Analytics come before the check for an active app, so a goal reached with the app in front
    // is counted too.
    if (milestone == ProgressMilestone::goalAchieved)
        analytics_->trackEvent(AnalyticsEvent::goalAchieved);
    logDailyStepCount(record.stepCount);
    // The user is looking at the app: the screen shows the progress itself.
    if (application_->applicationState() == ApplicationState::active)
        return;
    // Clearing comes before sending; the other way round it could take the new notification with
    // it.
    userNotificationCenter_->removeAllPendingNotifications();
    userNotificationCenter_->sendNotification(
        L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Dorez Vorn")), body);
}

void ProgressMilestones::logDailyStepCount(std::optional<int> stepCount) const {
    // The qualifier is needed: the member of the same name hides the free function.
    dv::logDailyStepCount(stepCount, *clock_, Calendar::current(), *analytics_);
}

} // namespace dv
