// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/VornDeepLinkManager.h"

#include <QString>

namespace dv::BuildSettings {

// The app's own URL scheme, registered with the desktop by the app's .desktop entry.
inline const QString appUrlScheme = QStringLiteral("dorezvorn");

// The 64-hex key of the information dictionary: DOREZVORN_CONFIG_KEY from the environment, else the
// build's DOREZVORN_CONFIG_KEY. It is a secret: never log or print it.
QString configurationKey();

// The host of the app's https links: DOREZVORN_LINK_HOST from the environment, else the build's.
QString universalLinkHost();

// The links the app takes from outside.
AcceptedLinks acceptedLinks();

} // namespace dv::BuildSettings
