// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>
#include <optional>

namespace dv {

// Something the user started elsewhere and continues in the app; here, an https link of the app's
// link host handed over by the desktop or another program.
struct UserActivity {
    std::optional<QUrl> webpageURL;
};

} // namespace dv
