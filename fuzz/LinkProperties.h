// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/RecordingLinks.h"

#include <QUrl>

namespace dv::fuzz {

// The app's deep-link manager and umbrella in the container, recording what reaches them.
class LinkProperties {
public:
    LinkProperties();

    // Hands the link to the manager every way one arrives (opened by the desktop or a program,
    // queued until the UI is in place, a universal link, a notification's link) and checks that
    // only the app's own links reach its routing or the umbrella.
    void deliver(const QUrl& url);

private:
    test::RecordingLinks links_;
};

// The app's scheme, or https on the app's link host on the standard port without user
// information; written out here rather than through the manager's own check, which is under test.
bool isAppsOwnLink(const QUrl& url);

} // namespace dv::fuzz
