// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/OrderedJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <cmath>

namespace dv {

// Builds JSON text piece by piece. Scalars are turned into finished JSON text on construction,
// while arrays and objects hold child values that toText joins recursively. An object keeps keys_
// and items_ as parallel lists, so both must grow together. Containers start from object() or
// array(); insert and append assert the matching kind and return the value itself for chaining.
OrderedJson::OrderedJson(std::nullptr_t) : scalarText_(QStringLiteral("null")) {}

OrderedJson::OrderedJson(bool value) : scalarText_(value ? QStringLiteral("true") : QStringLiteral("false")) {}

OrderedJson::OrderedJson(int value) : scalarText_(QString::number(value)) {}

OrderedJson::OrderedJson(qint64 value) : scalarText_(QString::number(value)) {}

OrderedJson::OrderedJson(double value) {
    // Below this limit a double holds whole numbers exactly, so the cast to qint64 loses nothing
    // and 3.0 prints as 3. Other finite values get the shortest text that reads back as the same
    // double.
    constexpr double exactIntegers = 9007199254740992.0;  // 2^53
    if (!std::isfinite(value))
        scalarText_ = QStringLiteral("null");
    else if (value == std::trunc(value) && std::abs(value) < exactIntegers)
        scalarText_ = QString::number(static_cast<qint64>(value));
    else
        scalarText_ = QString::number(value, 'g', QLocale::FloatingPointShortest);
}

OrderedJson::OrderedJson(const QString& value) {
    // Qt's writer does the escaping; the brackets of the one-element array are cut off.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    scalarText_ = QString::fromUtf8(text.mid(1, text.size() - 2));
}

OrderedJson OrderedJson::object() { return OrderedJson(Kind::object); }

OrderedJson OrderedJson::array() { return OrderedJson(Kind::array); }

OrderedJson& OrderedJson::insert(const QString& key, OrderedJson value) {
    Q_ASSERT(kind_ == Kind::object);
    const qsizetype index = keys_.indexOf(key);
    if (index >= 0) {
        items_[index] = std::move(value);
    } else {
        keys_.append(key);
        items_.append(std::move(value));
    }
    return *this;
}

OrderedJson& OrderedJson::append(OrderedJson value) {
    Q_ASSERT(kind_ == Kind::array);
    items_.append(std::move(value));
    return *this;
}

QString OrderedJson::toText() const {
    switch (kind_) {
    case Kind::scalar:
        return scalarText_;
    case Kind::array: {
        QStringList parts;
        for (const OrderedJson& item : items_)
            parts.append(item.toText());
        return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case Kind::object: {
        QStringList parts;
        // Keys pass through the QString constructor, so they are quoted and escaped like string
        // values. An object without keys prints as {}.
        for (qsizetype i = 0; i < keys_.size(); ++i)
            parts.append(OrderedJson(keys_.at(i)).toText() + QStringLiteral(": ") + items_.at(i).toText());
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    }
    return {};
}

} // namespace dv
