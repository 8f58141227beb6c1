// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppWindow.h"
#include "app/CompositionRoot.h"
#include "app/cli/Commands.h"
#include "healthdata/HealthDataWindow.h"
#include "ui/Fonts.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace dv {

// Opens the Health data window on the page named by the one optional argument, the access page by
// default, and runs the event loop until the window reports that it closed. Wrong arguments throw
// UsageError before fonts, engine or window are set up.
int runHealthCommand(CommandContext& context) {
    const QStringList& args = context.arguments;
    std::optional<HealthDataWindow::Page> page = HealthDataWindow::Page::access;
    // pageNamed runs only for exactly one argument and its result replaces the default; an empty
    // result ends here, so *page below holds a value.
    if (args.size() > 1 || (args.size() == 1 && !(page = HealthDataWindow::pageNamed(args.at(0)))))
        throw UsageError{QStringLiteral("usage: health [access|sources|import]")};
    Fonts::registerBundledFonts();
    Fonts::followDesktopTextSize();
    QQmlApplicationEngine engine;
    // The window refers to the engine, so it is declared after it and destroyed first.
    HealthDataWindow window(engine, healthDataServices());
    if (!window.open(*page)) {
        context.err << "dorez-vorn health: the Health data window could not be opened\n";
        return 1;
    }
    QObject::connect(&window, &HealthDataWindow::closed, qApp, &QCoreApplication::quit);
    if (!context.screenshotPath.isEmpty())
        saveScreenshotAndQuit(window.window(), context.screenshotPath);
    return QGuiApplication::exec();
}

} // namespace dv
