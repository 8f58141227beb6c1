// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/AnalyticsEvent.h"

#include <array>

namespace dv {

// Maps the app's typed analytics events and parameters to the strings they are sent under.
// eventName() indexes a table by the enumerator's position, so the table must list its names in
// exactly the order of AnalyticsEvent: a new event goes into both at the same place.
// parameterName() uses a switch instead and does not depend on order.
QString eventName(AnalyticsEvent event) {
    // The size follows from the last enumerator. One name too many fails to compile, while one too
    // few leaves a null pointer at the end, which becomes a null string.
    static constexpr std::array<const char*, analyticsEventCount> names{
        "iPad_Landscape_Full",
        "iPad_Landscape_1/2",
        "iPad_Landscape_1/3",
        "iPad_Landscape_2/3",
        "iPad_Portrait_Full",
        "iPad_Portrait_1/3",
        "iPad_Portrait_2/3",
        "Sirishortcut_save_input",
        "Settings_open_Sirishortcuts",
        "Home_Tap_Settings",
        "Home_Tap_Vorn_AI",
        "Home_Tap_Goal",
        "Goal_Achieved",
        "Steps_Number",
        "Home_Start",
        "Home_End",
        "DailyGoal_Tap_Light",
        "DailyGoal_Tap_Recommended",
        "DailyGoal_Tap_High",
        "DailyGoal_Start",
        "DailyGoal_End",
        "Onboarding_Tap_AllowSettings",
        "Settings_Tap_JoinUs",
        "Settings_Tap_DailyGoal",
        "Settings_Tap_AppIcon",
        "Settings_Tap_Units",
        "Settings_SwitchON_Haptics",
        "Settings_SwitchON_AppleHealth",
        "Settings_SwitchOFF_AppleHealth",
        "Settings_SwitchON_Notifications",
        "Settings_SwitchOFF_Notifications",
        "Settings_Start",
        "Settings_End",
        "Did_Tap_Vorn_Account_Cell",
        "Category_Tap_Selected",
    };
    // at() throws std::out_of_range for a position past the table, such as that of an enumerator
    // added after categoryTapSelected, on which analyticsEventCount rests.
    return QString::fromLatin1(names.at(static_cast<std::size_t>(event)));
}

QString parameterName(AnalyticsParameter parameter) {
    switch (parameter) {
    case AnalyticsParameter::adid:
        return QStringLiteral("ADID");
    case AnalyticsParameter::adjustAdGroup:
        return QStringLiteral("AdGroup");
    case AnalyticsParameter::adjustCampaign:
        return QStringLiteral("Campaign");
    case AnalyticsParameter::adjustCreative:
        return QStringLiteral("Creative");
    case AnalyticsParameter::adjustNetwork:
        return QStringLiteral("Network");
    case AnalyticsParameter::vornid:
        return QStringLiteral("VornID");
    case AnalyticsParameter::appStoreCountry:
        return QStringLiteral("AppStore_Country");
    case AnalyticsParameter::feature:
        return QStringLiteral("Feature");
    case AnalyticsParameter::gender:
        return QStringLiteral("Gender");
    case AnalyticsParameter::idfv:
        return QStringLiteral("idfv");
    case AnalyticsParameter::stepNumber:
        return QStringLiteral("Steps_Number");
    }
    // Reached only with a value that names no enumerator; the result is a null string.
    return QString();
}

} // namespace dv
