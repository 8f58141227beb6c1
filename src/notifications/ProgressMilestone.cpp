// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notifications/ProgressMilestone.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dv {

namespace {

// Ties progress towards the goal to notification texts. wholePercentOfGoal() reduces a record to a
// whole number, progressMilestone() looks for a milestone at exactly that number, and bodyKey()
// gives its text key. Both lookups walk the same table.
struct MilestoneText {
    ProgressMilestone milestone;
    const char* bodyKey;  // the English text is the key
};

// A new milestone needs a row here: without one progressMilestone() does not find it and bodyKey()
// returns an empty string. QT_TRANSLATE_NOOP only marks the texts for translation and leaves the
// key as it is.
constexpr std::array milestones{
    MilestoneText{ProgressMilestone::start,
                  QT_TRANSLATE_NOOP("DorezVorn", "Notification benefits of walking")},
    MilestoneText{ProgressMilestone::almostHalfway, QT_TRANSLATE_NOOP("DorezVorn", "Almost halfway through")},
    MilestoneText{ProgressMilestone::half, QT_TRANSLATE_NOOP("DorezVorn", "Half is done")},
    MilestoneText{ProgressMilestone::finishLine, QT_TRANSLATE_NOOP("DorezVorn", "Notification finish line")},
    MilestoneText{ProgressMilestone::closeToGoal,
                  QT_TRANSLATE_NOOP("DorezVorn", "Notification close to the goal")},
    MilestoneText{ProgressMilestone::goalAchieved, QT_TRANSLATE_NOOP("DorezVorn", "You achieved your goal")},
};

} // namespace

std::optional<ProgressMilestone> progressMilestone(int percent) {
    for (const MilestoneText& entry : milestones) {
        // Progress that jumps from 44 to 46 percent matches nothing, as 45 itself was not seen.
        if (static_cast<int>(entry.milestone) == percent)
            return entry.milestone;
    }
    return std::nullopt;
}

int wholePercentOfGoal(const StepRecord& record) {
    if (record.goal == 0)
        return 0;
    // 4,999 steps of 10,000 give 49, so a milestone is not reached early by rounding up.
    const double percent = std::trunc(record.stepCount / record.goal * 100);
    // Far beyond any milestone either way; keeps the conversion defined.
    return static_cast<int>(std::clamp(percent, -1000.0, 1000.0));
}

QString bodyKey(ProgressMilestone milestone) {
    for (const MilestoneText& entry : milestones) {
        if (entry.milestone == milestone)
            return QString::fromUtf8(entry.bodyKey);
    }
    return {};
}

} // namespace dv
