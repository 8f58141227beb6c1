// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/GadgetListModel.h"

#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace dv {

// One row of an editor that offers a fixed list of choices.
struct ChoiceRow {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString accessibilityLabel MEMBER accessibilityLabel)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QString title;
    QString detail; // the second line; empty: none
    QString accessibilityLabel;
    bool isSelected = false; // shows the check mark

    friend bool operator==(const ChoiceRow&, const ChoiceRow&) = default;
};

// What the goal and unit editors share: a title, one row per choice in a fixed order, and the
// dismissal once a choice has been applied. Texts follow the app's language, and the rows' model
// follows every change of the rows while the editor shows.
class ChoiceListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the editors' shared part")
    Q_PROPERTY(QString title READ title NOTIFY rowsChanged)
    // One row per choice, each handed to its delegate as `item` (a ChoiceRow).
    Q_PROPERTY(QAbstractItemModel* rows READ rowModel CONSTANT)
    Q_PROPERTY(bool shouldDismiss READ shouldDismiss NOTIFY shouldDismissChanged)

public:
    explicit ChoiceListViewModel(QObject* parent = nullptr);

    virtual QString title() const = 0;
    virtual QList<ChoiceRow> rows() const = 0;
    QAbstractItemModel* rowModel() { return &rowModel_; }
    // True once a choice has been applied; it never goes back.
    bool shouldDismiss() const { return shouldDismiss_; }

    // The row's choice is applied; a row outside the list does nothing.
    Q_INVOKABLE void selectRow(int row);

signals:
    // The rows' texts or checks changed; the rows' model follows.
    void rowsChanged();
    void shouldDismissChanged();

protected:
    virtual int choiceCount() const = 0;
    virtual void selectChoice(int index) = 0;
    void dismiss();

private:
    GadgetListModel<ChoiceRow> rowModel_;
    bool shouldDismiss_ = false;
};

} // namespace dv
