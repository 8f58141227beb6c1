// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/TestProfile.h"

#include <QGuiApplication>
#include <QWindow>

namespace dv::test {

// A window of the app that has the focus while this lives: the app is active.
class FocusedWindow {
public:
    FocusedWindow() {
        window_.show();
        window_.requestActivate();
        focused_ = waitUntil([this] { return QGuiApplication::focusWindow() == &window_; });
    }
    bool hasFocus() const { return focused_; }

private:
    QWindow window_;
    bool focused_ = false;
};

} // namespace dv::test
