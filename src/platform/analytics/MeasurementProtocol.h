// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <optional>

// The limits of the GA4 Measurement Protocol that the uploader speaks. An event outside them
// would be refused or silently cut by the server, so it is kept out of the upload instead.
namespace dv::MeasurementProtocol {

inline constexpr int maxEventsPerRequest = 25;
inline constexpr int maxNameLength = 40;  // event and parameter names
inline constexpr int maxParametersPerEvent = 25;
inline constexpr int maxParameterValueLength = 100;
inline constexpr int maxUserProperties = 25;
inline constexpr int maxUserPropertyNameLength = 24;
inline constexpr int maxUserPropertyValueLength = 36;
inline constexpr int maxUserIdLength = 256;

inline constexpr char defaultEndpoint[] = "https://www.google-analytics.com/mp/collect";

// Why the protocol would refuse this event; none when it can be sent.
std::optional<QString> eventProblem(const QString& name, const QVariantMap& parameters);

// Why the protocol would refuse this user property; none when it can be sent.
std::optional<QString> userPropertyProblem(const QString& name, const QString& value);

// A parameter value as the protocol carries it: text or a number, a Bool as 1 or 0. None for any
// other kind of value.
std::optional<QJsonValue> parameterValue(const QVariant& value);

// The parameters as they are recorded: each value as the protocol carries it, or, for a value it
// cannot carry, a readable form (such an event is never sent).
QJsonObject recordedParameters(const QVariantMap& parameters);

} // namespace dv::MeasurementProtocol
