// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/ChartLayout.h"

#include "charts/ChartMath.h"
#include "ui/VariantList.h"

#include <algorithm>
#include <limits>

namespace dv {

namespace {

// A whole number written with an optional sign and ASCII digits only; none beyond the Int range.
std::optional<int> wholeNumber(const QString& text) {
    qsizetype position = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        position = 1;
    // Empty text and a lone sign have no digits and are not numbers.
    if (position == text.size())
        return std::nullopt;
    int value = 0;
    for (; position < text.size(); ++position) {
        const char16_t c = text[position].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Tests before multiplying, since signed overflow is undefined. With 214748364 read so
        // far, a next digit 7 still fits, while 8 gives a limit of 214748363 and is refused.
        if (value > (std::numeric_limits<int>::max() - (c - u'0')) / 10)
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

} // namespace

// On a scale of 10000, 50 percent gives 5000, 2 percent gives 200 and is raised to 500, and 130
// percent gives 13000 and is cut to 10000.
int barY(double value, int goalSteps) {
    const int y = truncatedInt(value * goalSteps / 100);
    const int floor = truncatedInt(goalSteps * 0.05);
    return std::max(floor, std::min(y, goalSteps));
}

bool hidesCategoryLabel(const QString& name, bool usesNumericLabels, qsizetype itemCount) {
    if (!usesNumericLabels || itemCount <= 15)
        return false;
    const std::optional<int> number = wholeNumber(name);
    // Names that are not whole numbers stay visible. The remainder of a negative odd number is -1,
    // so the test is against 0 and not 1.
    return number && *number % 2 != 0;
}

ChartLayout chartLayout(const QList<BarChart::Item>& items, const BarChart::SectionNames& sections,
                        int goalSteps, bool usesNumericLabels) {
    ChartLayout layout;
    layout.bars.reserve(items.size());
    for (const BarChart::Item& item : items) {
        layout.bars.append({item.name, barY(item.value, goalSteps), item.colors,
                            hidesCategoryLabel(item.name, usesNumericLabels, items.size()),
                            item.accessibilityLabelString});
    }
    // With five or more bars barWidth stays empty, which makes barWidthIn use the automatic share.
    if (items.size() < 5)
        layout.barWidth = fixedBarWidth;
    layout.cornerRadius = items.size() < 16 ? 4 : 2;
    layout.goalSteps = goalSteps;
    layout.valueAxis = {AxisMark{0, sections.bottomSectioName},
                        AxisMark{goalSteps / 2, sections.middleSectionName},
                        AxisMark{goalSteps, sections.topSectionName}};
    return layout;
}

QVariantList ChartLayout::valueAxisList() const {
    return variantList(QList<AxisMark>(valueAxis.begin(), valueAxis.end()));
}

double ChartLayout::barWidthIn(double plotWidth) const {
    if (bars.isEmpty() || plotWidth <= 0)
        return 0;
    // Three bars in a plot 90 wide have slots of 30, so the fixed 40 shrinks to 30. Ten automatic
    // bars in 300 are 18 wide each.
    const double slot = plotWidth / bars.size();
    return barWidth ? std::min(*barWidth, slot) : slot * automaticBarShare;
}

double ChartLayout::heightOf(int value, double plotHeight) const {
    if (goalSteps <= 0 || plotHeight <= 0)
        return 0;
    // Multiplying by the double plotHeight first keeps the division from being an integer one:
    // 5000 of 10000 in a plot 200 high stands at 100.
    return plotHeight * std::clamp(value, 0, goalSteps) / goalSteps;
}

} // namespace dv
