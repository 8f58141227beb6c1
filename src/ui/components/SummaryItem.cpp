// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/components/SummaryItem.h"

#include "ui/components/SymbolImages.h"

namespace dv::SummaryItemView {

// Derives a summary row's spoken text and symbol name from its fields at each call, so neither is
// stored or can fall out of step.
QString accessibilityLabel(const Item& item) {
    return item.title + QStringLiteral(", ") + item.description;
}

QString Item::iconName() const { return symbolName(icon); }

QString Item::spokenLabel() const { return accessibilityLabel(*this); }

} // namespace dv::SummaryItemView
