// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/analytics/MeasurementProtocol.h"

#include <QRegularExpression>

#include <cmath>

namespace dv::MeasurementProtocol {

namespace {

// Letters, digits and underscores, starting with a letter; the reserved prefixes are the
// protocol's own.
std::optional<QString> nameProblem(const QString& name, int maxLength) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    // The limit comes from the caller, 40 for event and parameter names and 24 for user
    // properties; a name of exactly that length passes.
    if (name.size() > maxLength)
        return QStringLiteral("is longer than %1 characters").arg(maxLength);
    // This also turns away an empty name, as the pattern needs at least one letter.
    if (!pattern.match(name).hasMatch())
        return QStringLiteral("must start with a letter and hold only letters, digits and underscores");
    // Case is ignored, so Google_x is refused like google_x.
    for (const char* prefix : {"firebase_", "google_", "ga_"}) {
        if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive))
            return QStringLiteral("starts with the reserved prefix %1").arg(QLatin1String(prefix));
    }
    return std::nullopt;
}

} // namespace

std::optional<QJsonValue> parameterValue(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return QJsonValue(value.toString());
    case QMetaType::Bool:
        return QJsonValue(value.toBool() ? 1 : 0);
    // These all fit a signed 64-bit number. ULong and ULongLong are not listed and end in the
    // default.
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QJsonValue(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // JSON has no form for NaN or infinity, so such a number counts as a value that cannot be
        // carried.
        return std::isfinite(number) ? std::optional<QJsonValue>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QJsonObject recordedParameters(const QVariantMap& parameters) {
    QJsonObject object;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        const auto value = parameterValue(it.value());
        // eventProblem() judges values with the same parameterValue(), so a value that needs this
        // text fallback is also one it reports. A type with no text form gives an empty string.
        object.insert(it.key(), value ? *value : QJsonValue(it.value().toString()));
    }
    return object;
}

// Stops at the first problem found and joins fragments into one phrase, such as "the event name is
// longer than 40 characters".
std::optional<QString> eventProblem(const QString& name, const QVariantMap& parameters) {
    if (const auto problem = nameProblem(name, maxNameLength))
        return QStringLiteral("the event name %1").arg(*problem);
    if (parameters.size() > maxParametersPerEvent)
        return QStringLiteral("it has %1 parameters; at most %2 are sent").arg(parameters.size()).arg(maxParametersPerEvent);
    // The map is walked in key order, so with several bad parameters the one whose name sorts
    // first is reported.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        if (const auto problem = nameProblem(it.key(), maxNameLength))
            return QStringLiteral("the parameter name \"%1\" %2").arg(it.key(), *problem);
        const auto value = parameterValue(it.value());
        if (!value)
            return QStringLiteral("the parameter \"%1\" holds a %2; only text and numbers are sent")
                .arg(it.key(), QString::fromLatin1(it.value().metaType().name()));
        // Only text has a length limit. The size counts UTF-16 units, so a character outside the
        // basic plane, such as an emoji, counts as two.
        if (value->isString() && value->toString().size() > maxParameterValueLength)
            return QStringLiteral("the value of parameter \"%1\" is longer than %2 characters")
                .arg(it.key())
                .arg(maxParameterValueLength);
    }
    return std::nullopt;
}

// Judges one property by itself; how many properties a user has is not counted here.
std::optional<QString> userPropertyProblem(const QString& name, const QString& value) {
    if (const auto problem = nameProblem(name, maxUserPropertyNameLength))
        return QStringLiteral("the name %1").arg(*problem);
    if (value.size() > maxUserPropertyValueLength)
        return QStringLiteral("the value is longer than %1 characters").arg(maxUserPropertyValueLength);
    return std::nullopt;
}

} // namespace dv::MeasurementProtocol
