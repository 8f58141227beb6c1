// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/ChartBarModel.h"

namespace dv {

// Serves the chart's bars to Qt views as a flat list. setBars moves the stored rows to the new
// list in three steps: cut the surplus from the end, overwrite rows that differ, append what is
// missing. Each step is announced by its model signal.
ChartBarModel::ChartBarModel(QObject* parent) : QAbstractListModel(parent) {}

void ChartBarModel::setBars(const QList<BarMark>& bars) {
    const qsizetype kept = std::min(bars_.size(), bars.size());
    if (bars.size() < bars_.size()) {
        beginRemoveRows({}, static_cast<int>(kept), static_cast<int>(bars_.size() - 1));
        bars_.resize(kept);
        endRemoveRows();
    }
    qsizetype first = kept;
    qsizetype last = -1;
    for (qsizetype row = 0; row < kept; ++row) {
        if (bars_[row] == bars[row])
            continue;
        bars_[row] = bars[row];
        first = std::min(first, row);
        last = row;
    }
    // One signal spans the first to the last changed row: changes in rows 1 and 4 report 1 to 4.
    // With no change, last stays -1.
    if (last >= 0)
        emit dataChanged(index(static_cast<int>(first)), index(static_cast<int>(last)), {barRole});
    if (bars.size() > kept) {
        beginInsertRows({}, static_cast<int>(kept), static_cast<int>(bars.size() - 1));
        bars_.append(bars.sliced(kept));
        endInsertRows();
    }
}

int ChartBarModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(bars_.size());
}

QVariant ChartBarModel::data(const QModelIndex& index, int role) const {
    if (role != barRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return QVariant::fromValue(bars_[index.row()]);
}

QHash<int, QByteArray> ChartBarModel::roleNames() const { return {{barRole, "bar"}}; }

} // namespace dv
