// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsScreenStack.h"

namespace dv::test {

namespace {

// The container's navigation drawn over an empty first screen, as the app's root does; pushes are
// immediate so a test sees the result at once.
constexpr const char* stackSource = R"(
import QtQuick
import DorezVorn

Rectangle {
    color: Theme.screenBackground

    NavigationStack {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        focus: true
        model: Navigation
        pushOperation: NavigationStack.Immediate
        // What the screens are pushed over, as the home screen is in the app.
        initialItem: Item {}
    }
}
)";

} // namespace

// The harness member is declared before the stack pointer and so is constructed first, which this
// initializer relies on: it loads the QML through the harness and then looks up the stack by its
// objectName.
SettingsScreenStack::SettingsScreenStack(QSize size)
    : stack_(ScreenHarness::findIn(harness_.loadItem(stackSource, {}, size), QStringLiteral("stack"))) {}

// The stack's own depth counts its initial item, so one is taken off: with settings and an editor
// open, 3 becomes 2. Without a stack the answer is 0.
int SettingsScreenStack::depth() const { return stack_ ? stack_->property("depth").toInt() - 1 : 0; }

// With no screen pushed this is the plain initial item, not null.
QQuickItem* SettingsScreenStack::top() const {
    return stack_ ? stack_->property("currentItem").value<QQuickItem*>() : nullptr;
}

QQuickItem* SettingsScreenStack::find(const QString& objectName) const {
    return ScreenHarness::findIn(top(), objectName);
}

// Rows share names such as "rowTitle", so a caller passes the row as `within` to read that row's
// text and not another's.
QString SettingsScreenStack::text(const QString& objectName, QQuickItem* within) const {
    return ScreenHarness::text(within ? ScreenHarness::findIn(within, objectName) : find(objectName));
}

} // namespace dv::test
