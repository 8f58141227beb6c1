// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/FileDialogSupport.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>

namespace dv {

namespace {
// Finds out whether Qt Quick's own file dialog can load by compiling its QML in the given engine,
// without creating a dialog, and remembers the result.
Q_LOGGING_CATEGORY(fileDialogLog, "dorezvorn.filedialog")

// The QML Qt Quick loads for its own file dialog.
const QUrl quickFileDialogUrl(
    QStringLiteral("qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/FileDialog.qml"));
} // namespace

FileDialogSupport::FileDialogSupport(QQmlEngine* engine) : engine_(engine) {}

FileDialogSupport* FileDialogSupport::create(QQmlEngine* engine, QJSEngine*) {
    // The QML engine owns the singleton returned here and deletes it.
    return new FileDialogSupport(engine);
}

bool FileDialogSupport::canOpen() {
    if (!canOpen_) {
        // Loading synchronously matters because isReady() is read straight away; a component still
        // loading would count as a failure.
        const QQmlComponent dialog(engine_, quickFileDialogUrl, QQmlComponent::PreferSynchronous);
        canOpen_ = dialog.isReady();
        if (!*canOpen_)
            qCWarning(fileDialogLog).noquote()
                << "the file dialog cannot open:" << dialog.errorString().trimmed();
    }
    return *canOpen_;
}

} // namespace dv
