// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace dv::StoredKeys {

// Every key the app persists in the user-defaults store.
inline const QString selectedGoal = QStringLiteral("selectedGoal");                            // String
inline const QString selectedUnit = QStringLiteral("selectedUnit");                            // String
inline const QString appleHealthReadingEnabled = QStringLiteral("appleHealthReadingEnabled");  // Bool
inline const QString haptics = QStringLiteral("haptics");                                      // Bool
inline const QString notifications = QStringLiteral("notifications");                          // Int 0, 1, 2
inline const QString progressdate = QStringLiteral("progressdate");                            // Date
inline const QString confettiShown = QStringLiteral("confettiShown");                          // Bool

} // namespace dv::StoredKeys
