// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>

// The small analytics package: a proxy that forwards every call to its trackers, and the trackers.
namespace dv::VornAnalytics {

// A value that events and user properties can carry: String, Int, Double, Float, Bool, Date,
// arrays of these, UUID. Only these types convert, so anything else fails to compile.
class AnalyticsProperty {
public:
    // Implicit on purpose: `{name, 10000}` reads as a property dictionary entry.
    AnalyticsProperty(const QString& value) : value_(value) {}
    AnalyticsProperty(const char* value) : value_(QString::fromUtf8(value)) {}
    AnalyticsProperty(int value) : value_(value) {}
    AnalyticsProperty(long value) : value_(qint64(value)) {}
    AnalyticsProperty(long long value) : value_(qint64(value)) {}
    AnalyticsProperty(double value) : value_(value) {}
    AnalyticsProperty(float value) : value_(value) {}
    AnalyticsProperty(bool value) : value_(value) {}
    AnalyticsProperty(const QDateTime& value) : value_(value) {}
    AnalyticsProperty(const QUuid& value) : value_(value) {}
    AnalyticsProperty(const QList<AnalyticsProperty>& values);

    // The property a dynamic value holds, or none when its type is not one of the above (an
    // array is a QVariantList or a QStringList).
    static std::optional<AnalyticsProperty> fromVariant(const QVariant& value);

    const QVariant& value() const { return value_; }

    friend bool operator==(const AnalyticsProperty& a, const AnalyticsProperty& b) { return a.value_ == b.value_; }

protected:
    explicit AnalyticsProperty(QVariant value, std::nullptr_t) : value_(std::move(value)) {}

private:
    QVariant value_;
};

// Property names to values.
using AnalyticsProperties = std::map<QString, AnalyticsProperty>;

enum class AnalyticsTracker { firebase };

// Every " " and then every "/" becomes "_"; nothing else changes.
QString sanitizedName(const QString& name);

// The text a user property is set to: a String itself, an Int in decimal digits, a Double or
// Float in its shortest decimal form ("1.5", "3.0"), a Bool "true" or "false", a Date as
// "2024-03-15 10:30:00 +0000", a UUID in upper case. None for an array.
std::optional<QString> userPropertyText(const AnalyticsProperty& property);

// What a tracker does.
class VornAnalyticsProtocol {
public:
    virtual ~VornAnalyticsProtocol() = default;
    virtual void trackEvent(const QString& name, const std::optional<AnalyticsProperties>& properties) = 0;
    // Parameters added to every later event; none clears them.
    virtual void setDefaultParameters(const std::optional<AnalyticsProperties>& properties) = 0;
    virtual void setUserProperties(const AnalyticsProperties& properties) = 0;
};

// What a tracker may do beyond that. No tracker of the app does.
class VornAnalyticsExtendedProtocol : public VornAnalyticsProtocol {
public:
    virtual void setExtendedProperties(const AnalyticsProperties& properties) = 0;
    virtual void applicationDidLaunch() = 0;
};

class FireAnalytics;

class VornAnalyticsProxyProtocol {
public:
    virtual ~VornAnalyticsProxyProtocol() = default;
    // The first tracker of the kind, or none.
    virtual std::shared_ptr<FireAnalytics> tracker(AnalyticsTracker kind) const = 0;
};

} // namespace dv::VornAnalytics
