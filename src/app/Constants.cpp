// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Constants.h"

#include "app/BuildConfiguration.h"
#include "app/BuildSettings.h"
#include "host/EncryptionManager.h"

#include <QHash>
#include <cstdio>

namespace dv::Constants {

namespace {

// The text in quotes with quotes, backslashes and control characters escaped, as a debug print shows it.
QString debugDescription(const QString& text) {
    static const QHash<QChar, QString> escapes{
        {u'"', QStringLiteral("\\\"")}, {u'\\', QStringLiteral("\\\\")}, {u'\n', QStringLiteral("\\n")},
        {u'\r', QStringLiteral("\\r")}, {u'\t', QStringLiteral("\\t")},  {u'\0', QStringLiteral("\\0")},
    };
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (const auto escape = escapes.constFind(c); escape != escapes.constEnd())
            quoted += *escape;
        else if (c.category() == QChar::Other_Control)
            quoted += QStringLiteral("\\u{%1}").arg(c.unicode(), 0, 16);
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

void debugPrint(const QString& text) {
    // NUL has already been escaped to text, so fputs cannot stop early at one inside the message.
    std::fputs(qPrintable(debugDescription(text) + QLatin1Char('\n')), stdout);
    // Standard output is buffered when it goes to a pipe or file; flushing makes the warning
    // appear at once.
    std::fflush(stdout);
}

} // namespace

QString displayName() {
    const QJsonValue name = Bundle::main()->object(QStringLiteral("CFBundleDisplayName"));
    return name.isString() ? name.toString() : QStringLiteral("Dorez Vorn");
}

namespace APIConstants {

namespace BuildConfiguration {

QString localizedDescription(Error error) {
    // The number is the enum's value: a missing key ends in "error 0.)", a value that is not text
    // in "error 1.)".
    return QStringLiteral(
               "The operation couldn\u2019t be completed. (iOS_StepsVorn.BuildConfiguration.Error error %1.)")
        .arg(static_cast<int>(error));
}

} // namespace BuildConfiguration

// Fails in two stages with different warnings: the dictionary lookup throws, while deciphering
// gives back an empty optional. Callers see the same empty string for both, so only the printed
// line tells them apart.
QString configurationValue(const QString& key) {
    QString stored;
    try {
        stored = BuildConfiguration::value<QString>(key);
    } catch (BuildConfiguration::Error error) {
        debugPrint(QStringLiteral("⚠️ Retreiving %1 failed, error: %2")
                       .arg(key, BuildConfiguration::localizedDescription(error)));
        // Leaves before deciphering, as there is no stored text to work on.
        return {};
    }
    if (auto value = EncryptionManager::decrypt(BuildSettings::configurationKey(), stored))
        return *value;
    debugPrint(QStringLiteral("⚠️ %1 not found").arg(key));
    return {};
}

} // namespace APIConstants

} // namespace dv::Constants
