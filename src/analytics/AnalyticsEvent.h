// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace dv {

// Every event the app knows, in declaration order; eventName() gives the name sent. Rows without
// a sender in the app still belong to the vocabulary.
enum class AnalyticsEvent {
    iPadLandscapeFull,
    iPadLandscapeHalf,
    iPadLandscapeOneThird,
    iPadLandscapeTwoThirds,
    iPadPortraitFull,
    iPadPortraitOneThird,
    iPadPortraitTwoThirds,
    sirishortcutSaveInput,
    settingsOpenSirishortcuts,
    homeTapSettings,
    homeTapVornAI,
    homeTapGoal,
    goalAchieved,
    stepsNumber,
    homeStart,
    homeEnd,
    dailyGoalTapLight,
    dailyGoalTapRecommended,
    dailyGoalTapHigh,
    dailyGoalStart,
    dailyGoalEnd,
    onboardingTapAllowSettings,
    settingsTapJoinUs,
    settingsTapDailyGoal,
    settingsTapAppIcon,
    settingsTapUnits,
    settingsSwitchOnHaptics,
    settingsSwitchOnAppleHealth,
    settingsSwitchOffAppleHealth,
    settingsSwitchOnNotifications,
    settingsSwitchOffNotifications,
    settingsStart,
    settingsEnd,
    didTapVornAccountCell,
    categoryTapSelected,
};

inline constexpr int analyticsEventCount = static_cast<int>(AnalyticsEvent::categoryTapSelected) + 1;

// The name sent, such as "Home_Tap_Goal" or "iPad_Landscape_1/3" (the tracker turns "/" into "_").
QString eventName(AnalyticsEvent event);

// The parameters events carry; parameterName() gives the name sent.
enum class AnalyticsParameter {
    adid,
    adjustAdGroup,
    adjustCampaign,
    adjustCreative,
    adjustNetwork,
    vornid,
    appStoreCountry,
    feature,
    gender,
    idfv,
    stepNumber,
};

QString parameterName(AnalyticsParameter parameter);

} // namespace dv
