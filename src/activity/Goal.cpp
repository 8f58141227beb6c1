// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/Goal.h"

#include "ui/L10n.h"

namespace dv {

// Maps a goal to its step text, stored raw value and title, and finds the goal again from a raw
// value.
QString dailyStepsText(Goal goal) { return QString::number(dailySteps(goal)); }

QString rawValue(Goal goal) {
    switch (goal) {
    case Goal::light:
        return QStringLiteral("light");
    case Goal::recommended:
        return QStringLiteral("recommended");
    case Goal::high:
        return QStringLiteral("high");
    }
    return {};
}

// Compares with what rawValue() writes, so reading and storing stay in step; "Light" or an empty
// text matches no goal.
std::optional<Goal> goalFromRawValue(const QString& raw) {
    for (Goal goal : allGoals) {
        if (rawValue(goal) == raw)
            return goal;
    }
    return std::nullopt;
}

QString titleKey(Goal goal) {
    switch (goal) {
    case Goal::light:
        // The macro only marks the text for translation and returns it unchanged; id() does the
        // lookup.
        return QT_TRANSLATE_NOOP("DorezVorn", "Light");
    case Goal::recommended:
        return QT_TRANSLATE_NOOP("DorezVorn", "Recommended");
    case Goal::high:
        return QT_TRANSLATE_NOOP("DorezVorn", "High");
    }
    return {};
}

QString id(Goal goal) { return L10n::localizedString(titleKey(goal)); }

} // namespace dv
