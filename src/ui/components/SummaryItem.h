// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

namespace dv::SummaryItemView {

// One summary row: an icon, a localised title and a formatted value with its unit.
struct Item {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QUrl icon MEMBER icon)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString iconName READ iconName)
    Q_PROPERTY(QString accessibilityLabel READ spokenLabel)

public:
    QString id;
    QUrl icon; // a shared symbol image (symbolImage)
    QString title;
    QString description; // empty when there is no value

    QString iconName() const; // the symbol's name, for SymbolImage
    QString spokenLabel() const;

    friend bool operator==(const Item&, const Item&) = default;
};

// What a screen reader says for a row: "Calories, 812 kcal" (ending in ", " without a value).
QString accessibilityLabel(const Item& item);

} // namespace dv::SummaryItemView
