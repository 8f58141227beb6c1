// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dv {

// The identifiers of the quantity types the store keeps, spelled as the platform spells them.
inline constexpr char HKQuantityTypeIdentifierStepCount[] = "HKQuantityTypeIdentifierStepCount";
inline constexpr char HKQuantityTypeIdentifierDistanceWalkingRunning[] = "HKQuantityTypeIdentifierDistanceWalkingRunning";
inline constexpr char HKQuantityTypeIdentifierActiveEnergyBurned[] = "HKQuantityTypeIdentifierActiveEnergyBurned";
// The metadata key that marks a sample typed in by the user (its stored text, as exports carry it).
inline constexpr char HKMetadataKeyWasUserEntered[] = "HKWasUserEntered";

// The user's answer about reading one type; raw values as on the platform.
enum class HKAuthorizationStatus { notDetermined = 0, sharingDenied = 1, sharingAuthorized = 2 };

// Whether asking for access would show the access sheet.
enum class HKAuthorizationRequestStatus { unknown = 0, shouldRequest = 1, unnecessary = 2 };

// How often background delivery may wake the app for new samples of a type.
enum class UpdateFrequency { immediate = 1, hourly = 2, daily = 3, weekly = 4 };

// What a statistics query computes per bucket; only the cumulative sum is offered.
enum class StatisticsOptions { none = 0, cumulativeSum = 16 };

// The length of one statistics bucket; the calendar applies months, then days, then hours.
struct DateComponents {
    int month = 0;
    int day = 0;
    int hour = 0;
};

struct HealthError {
    enum class Code {
        healthDataUnavailable,
        authorizationNotDetermined,
        userCanceled,
        invalidArgument,
        databaseError,
    };
    Code code = Code::databaseError;
    QString message;
};

// Thrown by the store's own operations (writes, sources, stored answers); the platform surface of
// HealthStore reports errors through its completions instead.
class HealthStoreFailure : public std::runtime_error {
public:
    explicit HealthStoreFailure(HealthError error)
        : std::runtime_error(error.message.toStdString()), error_(std::move(error)) {}
    const HealthError& error() const { return error_; }

private:
    HealthError error_;
};

// A unit of count, length or energy. Conversions go through the dimension's base unit
// (count, metre, kilocalorie).
class HealthUnit {
public:
    enum class Dimension { count, length, energy };

    static HealthUnit count();
    static HealthUnit meter();
    static HealthUnit meterWithKiloPrefix();  // kilometre
    static HealthUnit mile();
    static HealthUnit foot();
    static HealthUnit kilocalorie();
    static HealthUnit largeCalorie();  // "Cal", the food calorie: one kilocalorie
    static HealthUnit kilojoule();

    // "count", "m", "km", "mi", "ft", "kcal", "Cal", "kJ"; anything else: none.
    static std::optional<HealthUnit> fromString(std::string_view text);

    Dimension dimension() const { return dimension_; }
    // How many base units one of this unit is.
    double baseUnits() const { return baseUnits_; }
    QString unitString() const { return QString::fromLatin1(symbol_); }

    friend bool operator==(const HealthUnit& a, const HealthUnit& b) {
        return a.dimension_ == b.dimension_ && a.baseUnits_ == b.baseUnits_;
    }

private:
    constexpr HealthUnit(Dimension dimension, double baseUnits, const char* symbol)
        : dimension_(dimension), baseUnits_(baseUnits), symbol_(symbol) {}

    Dimension dimension_;
    double baseUnits_;
    const char* symbol_;
};

class Quantity {
public:
    Quantity(HealthUnit unit, double value) : unit_(unit), value_(value) {}

    bool isCompatible(HealthUnit unit) const { return unit.dimension() == unit_.dimension(); }
    // The value in another unit of the same dimension; NaN for a unit of another dimension.
    double doubleValue(HealthUnit unit) const;

private:
    HealthUnit unit_;
    double value_;
};

// One of the three quantity types the store keeps. The kind's raw value is stored in the database.
class QuantityType {
public:
    enum class Kind { stepCount = 0, distanceWalkingRunning = 1, activeEnergyBurned = 2 };

    constexpr explicit QuantityType(Kind kind) : kind_(kind) {}

    static std::span<const QuantityType> all();
    static std::optional<QuantityType> forIdentifier(QStringView identifier);
    // The short name the command line uses ("steps", "distance", "energy"), or the identifier.
    static std::optional<QuantityType> forName(QStringView name);
    static std::optional<QuantityType> fromRaw(int raw);

    Kind kind() const { return kind_; }
    int raw() const { return static_cast<int>(kind_); }
    QString identifier() const;
    QString name() const;
    // Samples are stored in this unit: count, metre or kilocalorie.
    HealthUnit canonicalUnit() const;

    friend auto operator<=>(const QuantityType&, const QuantityType&) = default;

private:
    Kind kind_;
};

// One measurement as the store keeps it: the value is in the type's canonical unit, times are
// milliseconds since the epoch, texts are UTF-8.
struct QuantitySample {
    QuantityType type{QuantityType::Kind::stepCount};
    qint64 startMs = 0;
    qint64 endMs = 0;
    double value = 0;
    std::string sourceName;
    std::string deviceModel;  // as the device reports it ("Watch", "iPhone"); may be empty
    bool wasUserEntered = false;
};

// How a source ranks by default: what the user typed in first, then watches, phones, the rest.
enum class SourceTier { userEntered = 0, watch = 1, phone = 2, other = 3 };

SourceTier tierOfSample(std::string_view deviceModel, bool wasUserEntered);

// One source of a type's samples, as the store ranks it.
struct SourceSummary {
    QString name;
    SourceTier tier = SourceTier::other;
    QDateTime firstSample;
    QDateTime lastSample;    // the end of its latest sample of this type
    qint64 sampleCount = 0;  // of this type
    bool pinned = false;  // placed by a stored priority rather than by the default order
};

inline qint64 toMsecs(const QDateTime& date) { return date.toMSecsSinceEpoch(); }
inline QDateTime fromMsecs(qint64 msecs) { return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC); }

} // namespace dv
