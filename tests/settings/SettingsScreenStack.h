// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/ScreenHarness.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>

namespace dv::test {

// The screens of the container's `Navigation` in a navigation stack, the way the
// app's root shows them. Create it after the test's profile.
class SettingsScreenStack {
public:
    explicit SettingsScreenStack(QSize size = ScreenHarness::phone);

    QQuickWindow* window() const { return harness_.window(); }
    // The screens pushed over the stack's first item.
    int depth() const;
    // The screen on top of the stack.
    QQuickItem* top() const;
    // The item of that name on the top screen; null when there is none.
    QQuickItem* find(const QString& objectName) const;
    // The text shown by the named item (a Text's `text`), searched within `within` when given.
    QString text(const QString& objectName, QQuickItem* within = nullptr) const;
    QStringList warnings() const { return harness_.warnings(); }

    // The window as drawn now.
    QImage grab() { return harness_.grab(); }

private:
    ScreenHarness harness_;
    QPointer<QQuickItem> stack_;
};

} // namespace dv::test
