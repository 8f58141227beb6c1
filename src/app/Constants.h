// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>

namespace dv::Constants {

// The app's name for people: the information dictionary's "CFBundleDisplayName" when it is text,
// else "Dorez Vorn".
QString displayName();

namespace APIConstants {

// The keys of the enciphered configuration values the host library needs at start-up.
inline const QString oneSignalIdKey = QStringLiteral("VORNOneSignalID");
inline const QString adjustTokenKey = QStringLiteral("VORNAdjustToken");
inline const QString adjustEventTokenKey = QStringLiteral("VORNAdjustEventToken");
inline const QString appIdKey = QStringLiteral("VORNAppID");
inline const QString supabaseKeyKey = QStringLiteral("VornSupabaseBaseKey");
inline const QString supabaseDebugKeyKey = QStringLiteral("VornSupabaseBaseKeyDebug");
inline const QString analyticsServerBaseUrlKey = QStringLiteral("VORNAppsAnalyticsServerBaseURL");
inline const std::array configurationKeys{
    oneSignalIdKey, adjustTokenKey,      adjustEventTokenKey,      appIdKey,
    supabaseKeyKey, supabaseDebugKeyKey, analyticsServerBaseUrlKey};

// The key's deciphered value. A missing, non-text or undecipherable value prints one warning on
// standard output, naming the key but never a value, and gives "". Nothing is cached.
QString configurationValue(const QString& key);

} // namespace APIConstants

} // namespace dv::Constants
