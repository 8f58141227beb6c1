// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/HealthTypes.h"

#include <QString>

#include <array>
#include <cmath>
#include <limits>

namespace dv {

// Defines the units and quantity types, plus the rule that assigns a sample its source tier. Each
// unit carries a factor to its dimension's base unit, so a conversion multiplies by one factor and
// divides by the other. The quantity types are looked up through two tables, both indexed by the
// kind's raw value, so the enum and the tables have to change together.
HealthUnit HealthUnit::count() { return {Dimension::count, 1.0, "count"}; }
HealthUnit HealthUnit::meter() { return {Dimension::length, 1.0, "m"}; }
HealthUnit HealthUnit::meterWithKiloPrefix() { return {Dimension::length, 1000.0, "km"}; }
HealthUnit HealthUnit::mile() { return {Dimension::length, 1609.344, "mi"}; }
HealthUnit HealthUnit::foot() { return {Dimension::length, 0.3048, "ft"}; }
HealthUnit HealthUnit::kilocalorie() { return {Dimension::energy, 1.0, "kcal"}; }
HealthUnit HealthUnit::largeCalorie() { return {Dimension::energy, 1.0, "Cal"}; }
HealthUnit HealthUnit::kilojoule() { return {Dimension::energy, 1.0 / 4.184, "kJ"}; }

// Matching is exact and case-sensitive: "Cal" gives the large calorie, while "cal" gives none.
std::optional<HealthUnit> HealthUnit::fromString(std::string_view text) {
    static const std::array units{count(),       meter(),        meterWithKiloPrefix(), mile(),
                                  foot(),        kilocalorie(),  largeCalorie(),        kilojoule()};
    for (const HealthUnit& unit : units) {
        if (text == unit.symbol_)
            return unit;
    }
    return std::nullopt;
}

double Quantity::doubleValue(HealthUnit unit) const {
    if (!isCompatible(unit))
        return std::numeric_limits<double>::quiet_NaN();
    // Equality ignores the symbol, so kcal and Cal also take this path and the value comes back
    // without rounding.
    if (unit == unit_)
        return value_;
    // 5 km in miles is 5 * 1000 / 1609.344, about 3.107.
    return value_ * unit_.baseUnits() / unit.baseUnits();
}

namespace {

struct TypeInfo {
    const char* identifier;
    const char* name;
};

// Entries stand in the order of the Kind raw values, because infoOf() uses the raw value as the
// index.
constexpr std::array<TypeInfo, 3> typeInfo{{
    {HKQuantityTypeIdentifierStepCount, "steps"},
    {HKQuantityTypeIdentifierDistanceWalkingRunning, "distance"},
    {HKQuantityTypeIdentifierActiveEnergyBurned, "energy"},
}};

const TypeInfo& infoOf(QuantityType type) { return typeInfo.at(static_cast<std::size_t>(type.raw())); }

// The needle must already be lower case, since only the text is folded, and only for ASCII
// letters.
bool containsIgnoringCase(std::string_view text, std::string_view lowerNeedle) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Adding to i rather than subtracting the sizes keeps the unsigned arithmetic from wrapping
    // when the text is shorter than the needle.
    for (std::size_t i = 0; i + lowerNeedle.size() <= text.size(); ++i) {
        std::size_t j = 0;
        while (j < lowerNeedle.size() && lower(text[i + j]) == lowerNeedle[j])
            ++j;
        if (j == lowerNeedle.size())
            return true;
    }
    return false;
}

} // namespace

// The array is static, so the returned span stays valid; its order must follow the raw values,
// which fromRaw() uses as positions.
std::span<const QuantityType> QuantityType::all() {
    static constexpr std::array types{QuantityType(Kind::stepCount), QuantityType(Kind::distanceWalkingRunning),
                                      QuantityType(Kind::activeEnergyBurned)};
    return types;
}

std::optional<QuantityType> QuantityType::forIdentifier(QStringView identifier) {
    for (const QuantityType& type : all()) {
        if (identifier == QLatin1String(infoOf(type).identifier))
            return type;
    }
    return std::nullopt;
}

std::optional<QuantityType> QuantityType::forName(QStringView name) {
    for (const QuantityType& type : all()) {
        if (name == QLatin1String(infoOf(type).name))
            return type;
    }
    return forIdentifier(name);
}

std::optional<QuantityType> QuantityType::fromRaw(int raw) {
    // Rejects negative values before the cast to size_t would turn them into huge indexes.
    if (raw < 0 || raw >= static_cast<int>(all().size()))
        return std::nullopt;
    return all()[static_cast<std::size_t>(raw)];
}

QString QuantityType::identifier() const { return QString::fromLatin1(infoOf(*this).identifier); }

QString QuantityType::name() const { return QString::fromLatin1(infoOf(*this).name); }

HealthUnit QuantityType::canonicalUnit() const {
    switch (kind_) {
    case Kind::stepCount:
        return HealthUnit::count();
    case Kind::distanceWalkingRunning:
        return HealthUnit::meter();
    case Kind::activeEnergyBurned:
        return HealthUnit::kilocalorie();
    }
    return HealthUnit::count();
}

// The first match wins: a user-entered sample ignores its device, and a model containing both
// words counts as a watch. "iPhone" matches "phone" through case folding; an empty model falls to
// other.
SourceTier tierOfSample(std::string_view deviceModel, bool wasUserEntered) {
    if (wasUserEntered)
        return SourceTier::userEntered;
    if (containsIgnoringCase(deviceModel, "watch"))
        return SourceTier::watch;
    if (containsIgnoringCase(deviceModel, "phone"))
        return SourceTier::phone;
    return SourceTier::other;
}

} // namespace dv
