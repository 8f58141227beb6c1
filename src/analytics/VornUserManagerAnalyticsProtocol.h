// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariantMap>

#include <map>
#include <optional>

namespace dv {

// One of the host library's own analytics events; the raw value is the event name.
struct VornUserManagerAnalyticsEvents {
    QString rawValue;
};

// The keys of the values the host reports about the user's profile.
enum class VornUserProfileProperty {
    advertisingId,
    campaign,
    creative,
    network,
    adGroup,
    cloudInitDuration,
    storeCountry,
    storeFront,
    error,
    backendUserId,
};

using VornUserProfileValues = std::map<VornUserProfileProperty, QString>;

// The host library's analytics sink: the host reports its own events and the user's profile
// values through it.
class VornUserManagerAnalyticsProtocol {
public:
    virtual ~VornUserManagerAnalyticsProtocol() = default;

    virtual void trackEvent(const VornUserManagerAnalyticsEvents& event) = 0;
    virtual void trackEvent(const VornUserManagerAnalyticsEvents& event, const VornUserProfileValues& values) = 0;
    virtual void setExtendedProperties(const VornUserProfileValues& values) = 0;
    virtual void setDefaultParameters(const VornUserProfileValues& values) = 0;
    virtual void setUserProperties(const VornUserProfileValues& values) = 0;
    virtual void trackEvent(const QString& name, const std::optional<QVariantMap>& properties) = 0;
    virtual void setUserProfile(const QVariantMap& properties) = 0;
};

} // namespace dv
