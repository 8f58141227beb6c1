// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace dv {

class KeyValueStore;

// The app's language as the host settings choose it: the system's, or one the app ships, stored
// under "appLanguage" in the user-defaults store (absent: the system's).
namespace LanguageSettings {

inline const QString storedKey = QStringLiteral("appLanguage");

// The stored choice; empty for the system's language (also when the stored one is not shipped).
QString storedLanguage(const KeyValueStore& defaults);
// Stores the choice (empty: the system's) and switches the running app to it at once.
void choose(KeyValueStore& defaults, const QString& code);
// Switches to the stored choice (or to the command line's, while it holds); at launch, before any
// screen is built.
void applyStoredLanguage(const KeyValueStore& defaults);
// The language's name in itself, starting with a capital: "English", "Deutsch".
QString nativeName(const QString& code);

} // namespace LanguageSettings

} // namespace dv
