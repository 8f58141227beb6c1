/*
 * Joins an item's title and description into one text for accessibility.
 */
#include "components/SummaryItem.h"

namespace dv::SummaryItemView {

QString accessibilityLabel(const Item& item) {
    return item.title + QStringLiteral(", ") + item.description;
}

} // namespace dv::SummaryItemView
