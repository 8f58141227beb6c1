// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVariant>

namespace dv {

// A list of gadgets that a view shows while it changes: each row hands its value to the delegate
// as `item`. Setting a list of the same length changes only the rows that differ, so the
// delegates stay and only their bindings follow.
template <typename T> class GadgetListModel : public QAbstractListModel {
public:
    static constexpr int itemRole = Qt::UserRole + 1;

    explicit GadgetListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    const QList<T>& values() const { return values_; }

    void set(QList<T> values) {
        if (values.size() != values_.size()) {
            beginResetModel();
            values_ = std::move(values);
            endResetModel();
            return;
        }
        for (qsizetype row = 0; row < values.size(); ++row) {
            if (values.at(row) == values_.at(row))
                continue;
            values_[row] = values.at(row);
            const QModelIndex changed = index(static_cast<int>(row));
            emit dataChanged(changed, changed, {itemRole});
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(values_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != itemRole ||
            !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return QVariant::fromValue(values_.at(index.row()));
    }

    QHash<int, QByteArray> roleNames() const override { return {{itemRole, "item"}}; }

private:
    QList<T> values_;
};

} // namespace dv
