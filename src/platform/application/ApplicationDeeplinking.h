// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace dv {

// Opens links the app made itself, such as the page of its own settings.
class ApplicationDeeplinking {
public:
    virtual ~ApplicationDeeplinking() = default;
    // Opens the URL the text names when the application can open it; otherwise nothing happens.
    virtual void openDeeplink(const QString& urlText) = 0;
};

} // namespace dv
