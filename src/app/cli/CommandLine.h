// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/AppThemeManager.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QUrl>

#include <optional>

namespace dv {

enum class UserInterfaceIdiom;

// What every subcommand gets: its own arguments and the two output streams. Global options
// (--profile, --now) are already applied to the container when a command runs.
struct CommandContext {
    QStringList arguments;
    QTextStream& out;
    QTextStream& err;
    QString screenshotPath;  // --screenshot, for commands that open a window
};

// Thrown by commands for a wrong argument: reported as one line on stderr with exit status 2.
struct UsageError {
    QString message;
};

// The options that apply to the whole process, taken off the front of the arguments.
struct GlobalOptions {
    QString profileDirectory;      // empty: the user's data folder
    std::optional<QDateTime> now;  // --now ISO-8601
    QString screenshotPath;        // render the window to this PNG and exit
    std::optional<UserInterfaceIdiom> idiom;  // --idiom phone|tablet|desktop
    std::optional<QUrl> launchLink;           // --link URL: a link for the window to open
    QString screen;                // --screen NAME: a home period or a screen over home (screenshots)
    std::optional<AppThemeManager::Appearance> appearance;  // --appearance light|dark, for this run
    QString language;              // --language CODE: the app's language for this run
    bool showVersion = false;      // --version
    QString command;               // empty: open the app window
    QStringList commandArguments;
};

// What --screen takes: the home screen's periods, and the screens its buttons open.
inline const QString insightsStartScreen = QStringLiteral("insights");
inline const QStringList startScreenNames{QStringLiteral("today"),    QStringLiteral("week"),
                                          QStringLiteral("month"),    QStringLiteral("year"),
                                          QStringLiteral("settings"), QStringLiteral("goal-editor"),
                                          insightsStartScreen};

// Parses global options; throws UsageError.
GlobalOptions parseGlobalOptions(const QStringList& arguments);

// Applies the global options to the container (profile folder, clock, device idiom) and the theme.
void applyGlobalOptions(const GlobalOptions& options);

// True for a subcommand that opens a window (it needs the window system).
bool commandOpensWindow(const QString& name);

// True when the run only prints the program's documentation or version (no application object needed).
bool onlyPrintsDocumentation(const GlobalOptions& options);

// Runs a subcommand and returns the process exit status.
int runCommand(const GlobalOptions& options);

// ISO 8601 date and time, in the user's zone unless it carries an offset or "Z"; throws UsageError.
QDateTime parseCommandLineTime(const QString& text, const QString& option);

} // namespace dv
