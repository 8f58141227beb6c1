// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "charts/HistoryChartViewModel.h"
#include "settings/EditGoalViewDataSourceable.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration>

namespace dv {

// What the home screen shows and does, whoever drives it: today's progress and its texts, the
// period's summary, the health warning, the period selector, the celebration counter, the taps,
// the screen's appearance, and the view models of the chart and the goal editor.
class HomeViewDataSourceable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a protocol: the home screen's view model implements it")
    // Percent of today's goal, not clamped.
    Q_PROPERTY(double progress READ progress NOTIFY todaysRecordChanged)
    // The ring's gradient start and end, then its track.
    Q_PROPERTY(QList<QColor> ringColors READ ringColors NOTIFY todaysRecordChanged)
    Q_PROPERTY(QString stepsText READ stepsText NOTIFY todaysRecordChanged)
    Q_PROPERTY(QString goalText READ goalText NOTIFY currentGoalChanged)
    Q_PROPERTY(QString stepsAccessibilityText READ stepsAccessibilityText NOTIFY textsChanged)
    Q_PROPERTY(QString dailyGoalAccessibilityText READ dailyGoalAccessibilityText NOTIFY textsChanged)
    // The calories and distance rows, each handed to its delegate as `item`.
    Q_PROPERTY(QAbstractItemModel* summaryReportItems READ summaryReportItemModel CONSTANT)
    Q_PROPERTY(bool showsHealthWarning READ showsHealthWarning NOTIFY isHealthAvailableChanged)
    Q_PROPERTY(bool isHealthAvailable READ isHealthAvailable NOTIFY isHealthAvailableChanged)
    // StepRecord categories as numbers, in the selector's order.
    Q_PROPERTY(QVariantList categories READ categoryList CONSTANT)
    Q_PROPERTY(int selectedCategory READ selectedCategoryValue WRITE setSelectedCategoryValue NOTIFY
                   selectedCategoryChanged)
    Q_PROPERTY(
        int confettiCounter READ confettiCounter WRITE setConfettiCounter NOTIFY confettiCounterChanged)
    // The selector's texts, in the order of `categories`, in the app's language.
    Q_PROPERTY(QStringList categoryTitles READ categoryTitles NOTIFY textsChanged)

public:
    using QObject::QObject;

    virtual double progress() const = 0;
    virtual QList<QColor> ringColors() const = 0;
    virtual QString stepsText() const = 0;
    virtual QString goalText() const = 0;
    virtual QString stepsAccessibilityText() const = 0;
    virtual QString dailyGoalAccessibilityText() const = 0;
    virtual QAbstractItemModel* summaryReportItemModel() = 0;
    bool showsHealthWarning() const { return !isHealthAvailable(); }
    virtual bool isHealthAvailable() const = 0;
    virtual QVariantList categoryList() const = 0;
    virtual int selectedCategoryValue() const = 0;
    // Setting it, even to the same period, reloads the period.
    virtual void setSelectedCategoryValue(int category) = 0;
    virtual int confettiCounter() const = 0;
    virtual void setConfettiCounter(int counter) = 0;
    virtual QStringList categoryTitles() const = 0;

    Q_INVOKABLE virtual void didTapVornAI() = 0;
    Q_INVOKABLE virtual void didTapGoal() = 0;
    Q_INVOKABLE virtual void onAppear() = 0;
    Q_INVOKABLE virtual void onDisappear() = 0;
    // A new chart model for the chart, owned by whoever takes it.
    Q_INVOKABLE virtual dv::HistoryChartViewModel* makeChartViewModel() const = 0;
    // A new goal editor, owned by whoever takes it.
    Q_INVOKABLE virtual dv::EditGoalViewDataSourceable* makeEditGoalViewModel() const = 0;
    // The health warning: opens where access to health data is given.
    Q_INVOKABLE virtual void openHealthAccess() = 0;

signals:
    void todaysRecordChanged();
    void currentGoalChanged();
    void textsChanged();
    void isHealthAvailableChanged();
    void selectedCategoryChanged();
    void confettiCounterChanged();
};

} // namespace dv
