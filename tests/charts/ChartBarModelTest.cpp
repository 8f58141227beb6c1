// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "charts/ChartBarModel.h"

#include "support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace dv;

namespace {

// Bars built from the same name are equal in every field, so any row reported as changed in these
// tests differs by its name alone.
QList<BarMark> barsNamed(const QStringList& names) {
    QList<BarMark> bars;
    for (const QString& name : names)
        bars.append(BarMark{name, 500, {}, false, name});
    return bars;
}

// The rows a signal spoke of, as [first, last]; none for no signal.
using Rows = std::optional<std::pair<int, int>>;

Rows rowsOf(const QSignalSpy& spy, int firstArgument) {
    if (spy.isEmpty())
        return std::nullopt;
    // More than one signal of a kind is a failure: each update has to report its rows as a single
    // range.
    EXPECT_EQ(spy.size(), 1);
    const QList<QVariant>& arguments = spy.constFirst();
    // dataChanged carries two model indexes starting at argument 0, whereas rowsInserted and
    // rowsRemoved carry a parent first and then two integers. Callers therefore pass 0 or 1, and
    // the lambda reads either form.
    const auto row = [](const QVariant& value) {
        return value.canConvert<QModelIndex>() ? value.value<QModelIndex>().row() : value.toInt();
    };
    return std::pair{row(arguments.at(firstArgument)), row(arguments.at(firstArgument + 1))};
}

// An unset range means that the signal must not be sent at all.
struct UpdateCase {
    QStringList before;
    QStringList after;
    Rows removed;
    Rows changed;
    Rows inserted;
};

class ChartBarUpdates : public ::testing::TestWithParam<UpdateCase> {};

} // namespace

// New bars overwrite the rows they share with the old ones and only the difference is inserted
// or removed, so a view keeps its bar items.
TEST_P(ChartBarUpdates, KeepTheSharedRowsAndChangeOnlyTheDifference) {
    const UpdateCase c = GetParam();
    ChartBarModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    model.setBars(barsNamed(c.before));
    // The spies are attached after the first setBars, so filling the model is not counted.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.setBars(barsNamed(c.after));

    EXPECT_EQ(rowsOf(removed, 1), c.removed);
    EXPECT_EQ(rowsOf(changed, 0), c.changed);
    EXPECT_EQ(rowsOf(inserted, 1), c.inserted);
    EXPECT_TRUE(reset.isEmpty());
    ASSERT_EQ(model.rowCount(), c.after.size());
    // Signals could be right while the stored bars are stale, so the rows are read back as well.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QVariant bar = model.data(model.index(row), ChartBarModel::barRole);
        EXPECT_EQ(bar.value<BarMark>().name, c.after[row]) << row;
    }
}

// Going from Mon, Tue, Wed to 01 overwrites row 0 and removes rows 1 to 2. With Mon, x, y, Thu
// just the middle rows 1 to 2 are reported, since the outer ones are equal; identical lists send
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Periods, ChartBarUpdates,
    ::testing::Values(
        UpdateCase{{"Mon", "Tue"}, {"Mon", "Tue", "Wed", "Thu"}, {}, {}, std::pair{2, 3}},
        UpdateCase{{"Mon", "Tue", "Wed"}, {"01"}, std::pair{1, 2}, std::pair{0, 0}, {}},
        UpdateCase{{"Mon", "Tue", "Wed", "Thu"}, {"Mon", "x", "y", "Thu"}, {}, std::pair{1, 2}, {}},
        UpdateCase{{"Mon", "Tue"}, {"Jan", "Feb", "Mar"}, {}, std::pair{0, 1}, std::pair{2, 2}},
        UpdateCase{{"Mon", "Tue"}, {"Mon", "Tue"}, {}, {}, {}},
        UpdateCase{{}, {"Mon"}, {}, {}, std::pair{0, 0}},
        UpdateCase{{"Mon"}, {}, std::pair{0, 0}, {}, {}}));
