// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/HealthTypes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration>

#include <memory>

namespace dv {

class Clock;
class SqliteHealthStore;
class UnitObserving;

// One source of a type, as the Data sources page lists it.
struct HealthSourceRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString deviceKind MEMBER deviceKind)
    Q_PROPERTY(QString details MEMBER details)
    Q_PROPERTY(QString accessibilityLabel MEMBER accessibilityLabel)

public:
    QString name;
    QString deviceKind;  // "Watch", "Phone", "Entered by you", "Other app"
    QString details;     // "Mar 1, 2024 – Mar 15, 2024 · 1 234 samples"
    QString accessibilityLabel;
};

// One day of the merged totals under the list.
struct HealthDayTotalRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString label;  // "Fri, Mar 15"
    QString value;  // "12 345", "3.46 km", "812 kcal"
    double total = 0;  // in the type's canonical unit
};

// The Data sources page: the sources of one type in the store's priority order (the order that
// decides which source counts where samples overlap, the one `sources --priority` sets), and the
// merged totals of the last seven days, which follow a new order at once.
class HealthSourcesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the Health data window")
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY textsChanged)
    Q_PROPERTY(QString totalsTitle READ totalsTitle NOTIFY textsChanged)
    Q_PROPERTY(QStringList typeTitles READ typeTitles NOTIFY textsChanged)
    Q_PROPERTY(QString moveUpText READ moveUpText NOTIFY textsChanged)
    Q_PROPERTY(QString moveDownText READ moveDownText NOTIFY textsChanged)
    Q_PROPERTY(QString defaultOrderText READ defaultOrderText NOTIFY textsChanged)
    Q_PROPERTY(int selectedType READ selectedType WRITE setSelectedType NOTIFY selectedTypeChanged)
    Q_PROPERTY(QVariantList sources READ sourceList NOTIFY sourcesChanged)
    Q_PROPERTY(QVariantList dayTotals READ dayTotalList NOTIFY sourcesChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY sourcesChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY sourcesChanged)

public:
    // The totals end at the clock's now and are shown in the observed unit.
    HealthSourcesViewModel(std::shared_ptr<SqliteHealthStore> store, std::shared_ptr<Clock> clock,
                           std::shared_ptr<UnitObserving> units, QObject* parent = nullptr);

    QString title() const;
    QString explanation() const;
    QString totalsTitle() const;
    QStringList typeTitles() const;
    QString moveUpText() const;
    QString moveDownText() const;
    QString defaultOrderText() const;
    int selectedType() const { return selectedType_; }
    void setSelectedType(int index);
    const QList<HealthSourceRow>& sources() const { return sources_; }
    QVariantList sourceList() const;
    const QList<HealthDayTotalRow>& dayTotals() const { return dayTotals_; }
    QVariantList dayTotalList() const;
    // "No Steps samples yet." while the type has no source; empty otherwise.
    QString emptyText() const;
    QString errorText() const { return errorText_; }

    // Moves a source to another place in the priority order and stores the order. False when
    // either place is outside the list.
    Q_INVOKABLE bool moveSource(int from, int to);
    // Forgets the stored order: what the user typed in, then watches, phones and other apps.
    Q_INVOKABLE void restoreDefaultOrder();
    Q_INVOKABLE void reload();

signals:
    void textsChanged();
    void selectedTypeChanged();
    void sourcesChanged();

private:
    QuantityType type() const;
    void storePriority(const QStringList& names);

    std::shared_ptr<SqliteHealthStore> store_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<UnitObserving> units_;
    int selectedType_ = 0;
    QList<HealthSourceRow> sources_;
    QList<HealthDayTotalRow> dayTotals_;
    QString errorText_;
};

} // namespace dv
