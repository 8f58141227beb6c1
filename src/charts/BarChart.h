// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace dv::BarChart {

// One bar of the history chart: everything the chart needs to draw and describe it.
struct Item {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double value MEMBER value)
    Q_PROPERTY(QList<QColor> colors MEMBER colors)
    Q_PROPERTY(QString accessibilityLabelString MEMBER accessibilityLabelString)

public:
    QString id;           // fresh on every rebuild, so a list keyed by it treats rebuilt bars as new
    QString name;         // the short label under the bar
    double value = 0;     // percent of the period's goal; above 100 beyond it
    QList<QColor> colors; // gradient from the bottom (first) to the top (last); empty: no fill
    QString accessibilityLabelString;
};

// The labels of the value axis' three lines; an empty text leaves its line unlabelled.
struct SectionNames {
    Q_GADGET
    Q_PROPERTY(QString bottomSectioName MEMBER bottomSectioName)
    Q_PROPERTY(QString middleSectionName MEMBER middleSectionName)
    Q_PROPERTY(QString topSectionName MEMBER topSectionName)

public:
    QString bottomSectioName;
    QString middleSectionName;
    QString topSectionName;

    friend bool operator==(const SectionNames&, const SectionNames&) = default;
};

} // namespace dv::BarChart
