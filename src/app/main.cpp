// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppWindow.h"
#include "app/CompositionRoot.h"
#include "app/cli/CommandLine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

#include "app/QmlPlugins.h"

// Turns the process arguments into options, then takes one of three ways: documentation is printed
// with no application object, other subcommands run under QCoreApplication, and the app window or
// a subcommand that opens one runs under QGuiApplication. In the last two, applyGlobalOptions
// comes after the application object is made and before the command or window starts.
int main(int argc, char* argv[]) {
    dv::fillInjectedValues();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    dv::GlobalOptions options;
    try {
        options = dv::parseGlobalOptions(arguments);
    } catch (const dv::UsageError& error) {
        std::fprintf(stderr, "dorez-vorn: %s\n", qPrintable(error.message));
        return 2;
    }

    if (dv::onlyPrintsDocumentation(options))
        return dv::runCommand(options);

    QCoreApplication::setOrganizationName(QStringLiteral("Dorez Vorn"));
    QCoreApplication::setApplicationName(QStringLiteral("dorez-vorn"));
    // Wayland compositors match the window to the installed desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(DOREZVORN_APP_ID));

    // Subcommands touch no window system, except those that open a window.
    if (!options.command.isEmpty() && !dv::commandOpensWindow(options.command)) {
        QCoreApplication app(argc, argv);
        dv::applyGlobalOptions(options);
        return dv::runCommand(options);
    }

    // Qt Quick takes its graphics API only before the first window is made, so this is settled
    // ahead of any window code. Software rendering lets the offscreen platform draw without a GPU.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    dv::applyGlobalOptions(options);
    return options.command.isEmpty() ? dv::runAppWindow(options) : dv::runCommand(options);
}
