// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/VornAnalytics.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace dv::VornAnalytics {

namespace {

// The shortest text that reads back as the same number: plain decimals with at least one digit
// after the point from 0.0001 up to the last integer the type holds exactly, an exponent beyond.
template <typename Real>
QString shortestDecimalText(Real value) {
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    const Real magnitude = std::fabs(value);
    // Zero is named separately because it lies below the 0.0001 limit. The upper limit is 2^53 for
    // double and 2^24 for float, so 16777216 is plain as a double but gets an exponent as a float.
    const bool plain = magnitude == 0 || (magnitude >= Real(1e-4) && magnitude < std::ldexp(Real(1), std::numeric_limits<Real>::digits));
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back exactly and ignores
    // the locale. It adds no terminating zero, hence the explicit length below.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // Fixed format writes 3.0 as "3", which becomes "3.0". Exponent texts such as "1e+16" stay as
    // they are.
    if (plain && !text.contains('.'))
        text += QStringLiteral(".0");
    return text;
}

bool isArray(const QVariant& value) {
    const int type = value.metaType().id();
    return type == QMetaType::QVariantList || type == QMetaType::QStringList;
}

} // namespace

AnalyticsProperty::AnalyticsProperty(const QList<AnalyticsProperty>& values) {
    QVariantList list;
    // Unwraps each element, so the list holds plain variants and a nested array becomes a nested
    // QVariantList.
    for (const AnalyticsProperty& value : values)
        list.append(value.value_);
    value_ = list;
}

// Decides by the outer type alone and keeps the variant as it is; the elements of a list are not
// looked at.
std::optional<AnalyticsProperty> AnalyticsProperty::fromVariant(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::QDateTime:
    case QMetaType::QUuid:
        return AnalyticsProperty(value, nullptr);
    default:
        return isArray(value) ? std::optional(AnalyticsProperty(value, nullptr)) : std::nullopt;
    }
}

QString sanitizedName(const QString& name) {
    QString sanitized = name;
    sanitized.replace(' ', '_');
    sanitized.replace('/', '_');
    return sanitized;
}

std::optional<QString> userPropertyText(const AnalyticsProperty& property) {
    const QVariant& value = property.value();
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return shortestDecimalText(value.toDouble());
    case QMetaType::Float:
        // Stays in float: widened to double first, 0.1f would read "0.10000000149011612" instead
        // of "0.1".
        return shortestDecimalText(value.toFloat());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDateTime:
        // The "+0000" is fixed text and holds because of toUTC(): 12:30 at two hours ahead of UTC
        // is written as 10:30. Fractions of a second are dropped.
        return value.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
    case QMetaType::QUuid:
        return value.toUuid().toString(QUuid::WithoutBraces).toUpper();
    default:
        return std::nullopt;
    }
}

} // namespace dv::VornAnalytics
