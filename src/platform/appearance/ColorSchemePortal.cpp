// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/appearance/ColorSchemePortal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>

namespace dv {

// Keeps one colour scheme in step with the desktop's settings portal. The constructor subscribes
// to changes first and then sends an asynchronous Read, so a change between the two is not missed.
// Both routes end in apply(), which unwraps the value, maps it to a ColorScheme and emits a signal
// only when the result differs from the one held.
Q_LOGGING_CATEGORY(lcAppearance, "dorezvorn.appearance")

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// Read answers the value wrapped in one variant more than the signal carries it.
QVariant unwrapped(QVariant value) {
    // Loops because the depth varies with the source: a value under one, two or no variants comes
    // out the same.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

ColorSchemePortal::ColorSchemePortal(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {
    if (!bus_.isConnected())
        return;
    // Naming the service makes the bus deliver only the portal's own signals.
    bus_.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                 SLOT(onSettingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    read << appearanceNamespace << colorSchemeKey;
    // This object is the watcher's parent and the context of the connection, so an answer that
    // comes after its destruction calls nothing.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // An error leaves the scheme as it stands, which a change signal may already have set.
        if (reply.isError()) {
            qCDebug(lcAppearance).noquote() << "no colour-scheme preference from the settings portal:"
                                            << reply.error().message();
            return;
        }
        apply(reply.value().variant());
    });
}

void ColorSchemePortal::onSettingChanged(const QDBusMessage& message) {
    // The signal reports other settings too, so namespace and key are compared; the size is tested
    // first because at() needs a valid index.
    const QVariantList arguments = message.arguments();
    if (arguments.size() == 3 && arguments.at(0).toString() == appearanceNamespace &&
        arguments.at(1).toString() == colorSchemeKey)
        apply(arguments.at(2));
}

void ColorSchemePortal::apply(const QVariant& value) {
    const QVariant scheme = unwrapped(value);
    // The portal sends a uint32; anything else is no preference.
    const bool known = scheme.metaType() == QMetaType::fromType<uint>() && scheme.toUInt() <= 2;
    // The range check makes the cast match an enumerator: a uint 1 gives preferDark, while a uint
    // 3 or a signed 1 gives noPreference.
    const ColorScheme colorScheme = known ? static_cast<ColorScheme>(scheme.toUInt()) : ColorScheme::noPreference;
    if (colorScheme == colorScheme_)
        return;
    // Stored before the signal, so a slot that calls colorScheme() reads the new value.
    colorScheme_ = colorScheme;
    emit colorSchemeChanged(colorScheme);
}

} // namespace dv
