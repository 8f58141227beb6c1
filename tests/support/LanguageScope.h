// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/LocalizationManager.h"

#include <QString>

namespace dv::test {

// Switches the app's language for one test and back to English afterwards.
class LanguageScope {
public:
    explicit LanguageScope(const QString& code) { LocalizationManager::shared().setLanguage(code); }
    ~LanguageScope() { LocalizationManager::shared().setLanguage(QStringLiteral("en")); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

} // namespace dv::test
