// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "charts/BarChart.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantList>
#include <array>
#include <optional>

// The history chart's drawing arithmetic; the screen only draws what this computes.
namespace dv {

struct BarMark {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int y MEMBER y)
    Q_PROPERTY(QList<QColor> colors MEMBER colors)
    Q_PROPERTY(bool labelHidden MEMBER labelHidden)
    Q_PROPERTY(QString accessibilityLabel MEMBER accessibilityLabel)

public:
    QString name;
    int y = 0; // on the value axis, in steps of the current goal's scale
    QList<QColor> colors;
    bool labelHidden = false; // the category label is drawn clear
    QString accessibilityLabel;

    friend bool operator==(const BarMark&, const BarMark&) = default;
};

struct AxisMark {
    Q_GADGET
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)

public:
    int value = 0;
    QString label;

    friend bool operator==(const AxisMark&, const AxisMark&) = default;
};

inline constexpr double fixedBarWidth = 40;
// An automatic bar takes this share of its slot, leaving the rest as the gap to its neighbours.
inline constexpr double automaticBarShare = 0.6;

struct ChartLayout {
    Q_GADGET
    Q_PROPERTY(double cornerRadius MEMBER cornerRadius)
    Q_PROPERTY(QVariantList valueAxis READ valueAxisList)
    Q_PROPERTY(int goalSteps MEMBER goalSteps)

public:
    QList<BarMark> bars;
    std::optional<double> barWidth; // none: the chart's automatic width
    double cornerRadius = 0;
    std::array<AxisMark, 3> valueAxis; // 0, half the goal and the goal, bottom to top
    int goalSteps = 0;                 // the top of the value axis

    QVariantList valueAxisList() const;
    // A bar's width in a plot `plotWidth` wide: the fixed width, or its share of an even slot.
    Q_INVOKABLE double barWidthIn(double plotWidth) const;
    // How high a value on the goal scale stands in a plot `plotHeight` high.
    Q_INVOKABLE double heightOf(int value, double plotHeight) const;
};

// The bars, value axis and label visibility for items drawn on the scale of `goalSteps`.
ChartLayout chartLayout(const QList<BarChart::Item>& items, const BarChart::SectionNames& sections,
                        int goalSteps, bool usesNumericLabels);

// A bar's height: its percent of the goal scale, at least 5 % of it (so empty bars show a stub)
// and at most all of it (a bar beyond its goal reaches the top line).
int barY(double value, int goalSteps);

// In a crowded chart of numbered labels (more than 15 items) only even numbers are shown.
bool hidesCategoryLabel(const QString& name, bool usesNumericLabels, qsizetype itemCount);

} // namespace dv
