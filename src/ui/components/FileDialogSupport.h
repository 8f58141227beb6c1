// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtQmlIntegration>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace dv {

// Where the platform offers no file dialog, Qt Quick shows its own, which is QML of its own with
// modules of its own (Qt.labs.folderlistmodel among them). Opening it when that QML failed to load
// ends the process, so screens ask here before they open a file dialog.
class FileDialogSupport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FileDialogSupport(QQmlEngine* engine);
    static FileDialogSupport* create(QQmlEngine* engine, QJSEngine*);

    // Whether Qt's own file dialog loads in this engine; the first answer is kept, and a failure is
    // written once to the log with Qt's reason.
    Q_INVOKABLE bool canOpen();

private:
    QQmlEngine* engine_;
    std::optional<bool> canOpen_;
};

} // namespace dv
