// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ScreenNavigation.h"

#include <QUrl>

namespace dv {

// The QML file of each screen's page, in the module of its layer.
QUrl pageOf(Screen screen);

} // namespace dv
