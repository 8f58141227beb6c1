// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace dv {

// One entry of a list in the manual: an option, a command, a variable, a file or an exit status.
struct ManualItem {
    QString term;
    QString text;
};

struct ManualSection {
    QString title;
    QString text; // a paragraph before the items, may be empty
    QList<ManualItem> items;
};

// The command line's documentation. `dorez-vorn help` prints it as text and the build makes the
// manual page dorez-vorn(1) from it, so the two cannot tell different stories.
struct Manual {
    QString summary;      // the page's one-line description
    QStringList synopsis; // the usage lines, without the program name
    QList<ManualSection> sections;
};

// The program's manual: the options, every command of `commands()`, the environment, the files
// of the profile and the exit statuses.
Manual programManual();

// Plain text for a terminal, lines wrapped at `width` columns.
QString manualAsText(const Manual& manual, int width = 80);

// The manual page source (man(7) macros) of section 1, for `version` released on `date`.
QString manualAsRoff(const Manual& manual, const QString& version, const QString& date);

} // namespace dv
