// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BuildSettings.h"

#include <QtGlobal>

namespace dv::BuildSettings {

namespace {

// Settles the build's settings whenever they are asked for: an environment variable wins over the
// compiled-in value, and one that is set but empty counts as unset. The accepted links combine the
// fixed scheme with the host found this way.
QString environmentOr(const char* name, const char* buildValue) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromLatin1(buildValue) : value;
}

} // namespace

QString configurationKey() {
    return environmentOr("DOREZVORN_CONFIG_KEY", DOREZVORN_BUILD_CONFIG_KEY);
}

QString universalLinkHost() {
    return environmentOr("DOREZVORN_LINK_HOST", DOREZVORN_BUILD_LINK_HOST);
}

AcceptedLinks acceptedLinks() {
    return {appUrlScheme, universalLinkHost()};
}

} // namespace dv::BuildSettings
