// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/TestProfile.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <chrono>
#include <functional>

namespace dv::test {

// What a run of the real program printed and how it ended (-1 when it crashed or hung).
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program with the environment of the tests plus `extra`, while this process keeps its
// event loop going (it may be the app the program talks to). Qt's notice about a missing runtime
// folder is left out of err. `childSetup` runs in the child before the program starts (limits,
// signal dispositions).
inline ProgramRun runProcess(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& extra = {},
                             const std::function<void()>& childSetup = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    QProcess process;
    process.setProcessEnvironment(environment);
    if (childSetup)
        process.setChildProcessModifier(childSetup);
    process.start(program, arguments);
    waitUntil([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(60));
    const bool finished =
        process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    return {finished ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())
                .remove(QRegularExpression(QStringLiteral("QStandardPaths:[^\n]*\n")))};
}

#ifdef DOREZVORN_EXECUTABLE
// Runs the built `dorez-vorn` (DOREZVORN_EXECUTABLE of the including test target).
inline ProgramRun runDorezVorn(const QStringList& arguments, const QProcessEnvironment& extra = {},
                               const std::function<void()>& childSetup = {}) {
    return runProcess(QStringLiteral(DOREZVORN_EXECUTABLE), arguments, extra, childSetup);
}
#endif

// An environment with one variable set, for runDorezVorn's `extra`.
inline QProcessEnvironment environmentWith(const QString& name, const QString& value) {
    QProcessEnvironment environment;
    environment.insert(name, value);
    return environment;
}

} // namespace dv::test
