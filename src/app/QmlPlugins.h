// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Each library's QML module is a static plugin, which the linker keeps only in a program that
// names it: one source of every program that loads the app's QML includes this file, once.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(DorezVornUiPlugin)
Q_IMPORT_QML_PLUGIN(DorezVornDomainPlugin)
Q_IMPORT_QML_PLUGIN(DorezVornHostPlugin)
Q_IMPORT_QML_PLUGIN(DorezVornFeaturesPlugin)
Q_IMPORT_QML_PLUGIN(DorezVornPlugin)
