// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "healthdata/HealthDataWindowModel.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>

#include <optional>

class QQmlEngine;

namespace dv {

class Application;

// The Health data window: the platform's own window where the user reviews what this app may
// read, orders the sources of each type and imports exports. One at a time; opening it again
// raises it on the asked page. While it has the focus the app counts as in the background, so
// the app re-checks its health permission when the user comes back.
class HealthDataWindow : public QObject {
    Q_OBJECT

public:
    enum class Page { access = 0, sources = 1, import = 2 };

    // The page named "access", "sources" or "import"; none for any other name.
    static std::optional<Page> pageNamed(const QString& name);

    HealthDataWindow(QQmlEngine& engine, HealthDataServices services, QObject* parent = nullptr);
    ~HealthDataWindow() override;

    // Opens the window, or raises it, on the page. False when the window could not be made.
    bool open(Page page);
    // The open window; null while none is open.
    QQuickWindow* window() const { return window_; }
    HealthDataWindowModel* model() const;

    // Opens the window for the health app's URL, and on its Access page for the app's settings page.
    void followRequests(Application& application);

signals:
    void closed();

private:
    QQmlEngine& engine_;
    HealthDataServices services_;
    QPointer<QQuickWindow> window_;
    QPointer<HealthDataWindowModel> model_;
};

} // namespace dv
