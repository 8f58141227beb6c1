// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>

namespace dv {

// The app bundle: its information dictionary, compiled into the binary as a resource.
class Bundle {
public:
    // The resource the main bundle's information dictionary is read from.
    static inline const QString infoDictionaryResource = QStringLiteral(":/bundle/Info.json");

    explicit Bundle(QJsonObject infoDictionary) : infoDictionary_(std::move(infoDictionary)) {}
    // A bundle with the dictionary of a JSON file; an unreadable file gives an empty dictionary.
    static Bundle fromFile(const QString& path);
    // The app's own bundle (a container member).
    static std::shared_ptr<Bundle> main();

    // Undefined when the key is absent.
    QJsonValue object(const QString& infoDictionaryKey) const {
        return infoDictionary_.value(infoDictionaryKey);
    }

    // A sandbox build talks to the test back ends: every debug build, and any build run with
    // DOREZVORN_SANDBOX=1.
    static bool isSandbox();

private:
    QJsonObject infoDictionary_;
};

} // namespace dv
