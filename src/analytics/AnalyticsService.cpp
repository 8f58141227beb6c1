// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/AnalyticsService.h"

#include "analytics/VornAnalyticsProxy.h"
#include "platform/analytics/AnalyticsLog.h"

#include <QDebug>

namespace dv {

namespace {

// Translates typed events, host profile values and loosely typed maps into the names and
// properties the analytics proxy takes, then forwards them. Enum keys become names through lookup
// functions. Dynamic maps go through castToProperties(), which keeps values that fit and turns the
// rest into text, printing a warning for each.
VornAnalytics::AnalyticsProperties profileProperties(const VornUserProfileValues& values) {
    VornAnalytics::AnalyticsProperties properties;
    for (const auto& [key, value] : values)
        properties.emplace(profilePropertyName(key), value);
    return properties;
}

// Declared ahead because it and describedEntries() call each other for nested collections.
QString describedValue(const QVariant& value, bool quoteText);

QString describedEntries(const QVariantMap& map) {
    // An empty map reads "[:]", which sets it apart from an empty list, "[]".
    if (map.isEmpty())
        return QStringLiteral("[:]");
    QStringList entries;
    // A QVariantMap runs in key order, so the text is stable: b = 2 and a = "x" give ["a": "x",
    // "b": 2].
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        entries << QStringLiteral("\"%1\": %2").arg(it.key(), describedValue(it.value(), true));
    return QLatin1Char('[') + entries.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// The value as print() shows it: collections bracketed, text inside them quoted.
QString describedValue(const QVariant& value, bool quoteText) {
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("nil");
    case QMetaType::QVariantMap:
        return describedEntries(value.toMap());
    // A hash has no fixed order; copying it into a map sorts the keys, so equal hashes give equal
    // text.
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        QVariantMap map;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            map.insert(it.key(), it.value());
        return describedEntries(map);
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QStringList items;
        // toList() also converts a QStringList, so both types share this branch; nested lists
        // recurse.
        for (const QVariant& item : value.toList())
            items << describedValue(item, true);
        return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case QMetaType::QString:
        return quoteText ? QLatin1Char('"') + value.toString() + QLatin1Char('"') : value.toString();
    default:
        break;
    }
    // Numbers and booleans end here, as do other types that Qt can convert to text.
    if (value.canConvert<QString>())
        return value.toString();
    QString text;
    {
        QDebug debug(&text);  // writes into the text when it goes out of scope
        debug.noquote().nospace();
        // debugStream() returns false for a type without a debug operator; the type's name then
        // stands in for the value.
        if (!value.metaType().debugStream(debug, value.constData()))
            debug << value.typeName();
    }
    return text;
}

// The type's name without its namespace: "QVariantMap", "QPoint".
QString unqualifiedTypeName(const QVariant& value) {
    // An invalid variant has no type to name, so it gets the same word describedValue() uses.
    if (!value.isValid())
        return QStringLiteral("nil");
    const QString name = QString::fromLatin1(value.typeName());
    const qsizetype generic = name.indexOf(QLatin1Char('<'));
    // Looks for the last "::" before any "<", so that a namespace inside template arguments is not
    // cut at: "a::B<c::D>" gives "B<c::D>", not "D>".
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"), generic < 0 ? -1 : generic);
    return scope < 0 ? name : name.mid(scope + 2);
}

// Each value that is an AnalyticsProperty passes unchanged; any other is replaced by its text,
// with a warning naming the operation.
VornAnalytics::AnalyticsProperties castToProperties(const QVariantMap& values, const QString& operation) {
    VornAnalytics::AnalyticsProperties properties;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (const auto property = AnalyticsProperty::fromVariant(it.value())) {
            properties.emplace(it.key(), *property);
            continue;
        }
        const QString text = describedValue(it.value(), false);
        // Passing all three texts to one arg() call fills them in a single pass, so a "%1" inside
        // the value's text is not replaced.
        printAnalyticsWarning(QStringLiteral("Analytics %1 warning: Unable to cast %2 of type %3 to AnalyticsProperty")
                                  .arg(operation, text, unqualifiedTypeName(it.value())));
        // The key is still sent, with the text in place of the value.
        properties.emplace(it.key(), text);
    }
    return properties;
}

} // namespace

QString profilePropertyName(VornUserProfileProperty property) {
    switch (property) {
    case VornUserProfileProperty::advertisingId:
        return QStringLiteral("ADID");
    case VornUserProfileProperty::campaign:
        return QStringLiteral("Campaign");
    case VornUserProfileProperty::creative:
        return QStringLiteral("Creative");
    case VornUserProfileProperty::network:
        return QStringLiteral("Network");
    case VornUserProfileProperty::adGroup:
        return QStringLiteral("AdGroup");
    case VornUserProfileProperty::cloudInitDuration:
        return QStringLiteral("Cloud_Init_Duration");
    case VornUserProfileProperty::storeCountry:
        return QStringLiteral("AppStore_Country");
    case VornUserProfileProperty::storeFront:
        return QStringLiteral("StoreFront");
    case VornUserProfileProperty::error:
        return QStringLiteral("Error");
    case VornUserProfileProperty::backendUserId:
        return QStringLiteral("sb_user_id");
    }
    // Reached only by a value outside the enum; a new property needs its own case above, or it
    // would be sent under an empty name.
    return QString();
}

// Shares ownership of the proxy, which must not be null: the forwarding methods use it without a
// check.
AnalyticsService::AnalyticsService(std::shared_ptr<VornAnalytics::VornAnalyticsExtendedProtocol> analytics)
    : analytics_(std::move(analytics)) {}

void AnalyticsService::trackEvent(AnalyticsEvent event, const std::optional<AnalyticsParameters>& parameters) {
    // Absent parameters stay absent, while a present but empty map is passed on as an empty map,
    // so the proxy can tell them apart.
    std::optional<VornAnalytics::AnalyticsProperties> properties;
    if (parameters) {
        properties.emplace();
        for (const auto& [parameter, value] : *parameters)
            properties->emplace(parameterName(parameter), value);
    }
    analytics_->trackEvent(eventName(event), properties);
}

void AnalyticsService::applicationDidLaunch() { analytics_->applicationDidLaunch(); }

// The host's event already carries its name, so eventName() is not involved.
void AnalyticsService::trackEvent(const VornUserManagerAnalyticsEvents& event) {
    analytics_->trackEvent(event.rawValue, std::nullopt);
}

void AnalyticsService::trackEvent(const VornUserManagerAnalyticsEvents& event, const VornUserProfileValues& values) {
    analytics_->trackEvent(event.rawValue, profileProperties(values));
}

void AnalyticsService::setExtendedProperties(const VornUserProfileValues& values) {
    analytics_->setExtendedProperties(profileProperties(values));
}

void AnalyticsService::setDefaultParameters(const VornUserProfileValues& values) {
    analytics_->setDefaultParameters(profileProperties(values));
}

void AnalyticsService::setUserProperties(const VornUserProfileValues& values) {
    analytics_->setUserProperties(profileProperties(values));
}

void AnalyticsService::trackEvent(const QString& name, const std::optional<QVariantMap>& properties) {
    // The operation name only labels the warnings; a missing map stays missing instead of becoming
    // an empty one.
    analytics_->trackEvent(name, properties ? std::optional(castToProperties(*properties, QStringLiteral("trackEvent")))
                                            : std::nullopt);
}

// Reaches the same proxy call as setUserProperties(), but with the caller's own keys instead of
// names from profilePropertyName().
void AnalyticsService::setUserProfile(const QVariantMap& properties) {
    analytics_->setUserProperties(castToProperties(properties, QStringLiteral("setUserProfile")));
}

} // namespace dv
