// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace dv {

// A JSON value whose objects keep their keys in the order they were inserted, written the way
// the command line prints it: {"key": 1, "list": [2, 3]} (a space after each colon and comma).
// Numbers that are whole print without a fraction; NaN and infinities print as null.
class OrderedJson {
public:
    OrderedJson(std::nullptr_t = nullptr);
    OrderedJson(bool value);
    OrderedJson(int value);
    OrderedJson(qint64 value);
    OrderedJson(double value);
    OrderedJson(const QString& value);

    static OrderedJson object();
    static OrderedJson array();

    // On an object: adds the key at the end (a key given twice keeps its first place and the new value).
    OrderedJson& insert(const QString& key, OrderedJson value);
    // On an array: adds the value at the end.
    OrderedJson& append(OrderedJson value);

    QString toText() const;

private:
    enum class Kind { scalar, array, object };
    explicit OrderedJson(Kind kind) : kind_(kind) {}

    Kind kind_ = Kind::scalar;
    QString scalarText_;  // the scalar's JSON text
    QStringList keys_;
    QList<OrderedJson> items_;
};

} // namespace dv
