// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "activity/StepRecord.h"
#include "notifications/ProgressMilestone.h"

#include <functional>
#include <memory>
#include <optional>

namespace dv {

class AnalyticsProtocol;
class Application;
class Clock;
class LocalNotificationManagerProtocol;

// The milestones of today's progress: a record whose whole percent of its goal is exactly a
// milestone is published and announced, with a notification while the app is not in front,
// "Goal_Achieved" at 100 % and the day-end count. Main thread.
class ProgressMilestones final : public std::enable_shared_from_this<ProgressMilestones> {
public:
    ProgressMilestones(std::shared_ptr<LocalNotificationManagerProtocol> userNotificationCenter,
                       std::shared_ptr<Application> application, std::shared_ptr<AnalyticsProtocol> analytics,
                       std::shared_ptr<Clock> clock);

    // At a milestone `publish` takes the record as today's record, the announcement follows on
    // the event loop, and the result is true; otherwise nothing happens.
    bool checkProgressMilestone(const std::optional<StepRecord>& record,
                                const std::function<void(const StepRecord&)>& publish);
    void notifyProgress(const StepRecord& record, ProgressMilestone milestone);
    // The day-end "Steps_Number" event.
    void logDailyStepCount(std::optional<int> stepCount) const;

private:
    std::shared_ptr<LocalNotificationManagerProtocol> userNotificationCenter_;
    std::shared_ptr<Application> application_;
    std::shared_ptr<AnalyticsProtocol> analytics_;
    std::shared_ptr<Clock> clock_;
};

} // namespace dv
