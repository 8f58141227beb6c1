// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QVariant>
#include <QVariantList>

namespace dv {

// A list of gadgets as a QML property hands it out: each value wrapped in a QVariant, so views
// read the fields by name.
template <typename T>
QVariantList variantList(const QList<T>& values) {
    QVariantList list;
    list.reserve(values.size());
    for (const T& value : values)
        list.append(QVariant::fromValue(value));
    return list;
}

} // namespace dv
