// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/Bundle.h"

#include <QString>
#include <concepts>

// Reads the raw values of the information dictionary; only Constants.cpp and its tests use it.
namespace dv::Constants::APIConstants::BuildConfiguration {

enum class Error {
    missingKey = 0,
    invalidValue = 1,
};

// The description printed in warnings, as the platform words an error without a text of its own.
QString localizedDescription(Error error);

// The key's value in the main bundle's information dictionary; throws Error when the key is
// absent or its value is not text.
template <typename T>
requires std::constructible_from<T, QString> T value(const QString& key) {
    const QJsonValue object = Bundle::main()->object(key);
    if (object.isUndefined())
        throw Error::missingKey;
    if (!object.isString())
        throw Error::invalidValue;
    return T(object.toString());
}

} // namespace dv::Constants::APIConstants::BuildConfiguration
