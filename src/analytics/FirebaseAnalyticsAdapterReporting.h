// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariantMap>

namespace dv {

// How the host library reports its own events straight to the analytics client.
class FirebaseAnalyticsAdapterReporting {
public:
    virtual ~FirebaseAnalyticsAdapterReporting() = default;
    virtual void logEvent(const QString& name, const QVariantMap& parameters) = 0;
};

} // namespace dv
