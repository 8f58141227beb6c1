// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "charts/ChartLayout.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

namespace dv {

// The chart's bars as rows of one role, `bar` (a BarMark). New bars overwrite the rows in place
// and only the difference in number is inserted or removed, so a view keeps its bar items across
// a change of period instead of making every one again.
class ChartBarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the history chart's view model")

public:
    enum Role { barRole = Qt::UserRole + 1 };

    explicit ChartBarModel(QObject* parent = nullptr);

    const QList<BarMark>& bars() const { return bars_; }
    void setBars(const QList<BarMark>& bars);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<BarMark> bars_;
};

} // namespace dv
