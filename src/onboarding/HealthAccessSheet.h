// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/AuthorizationPrompter.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQmlIntegration>

#include <deque>

class QQmlEngine;
class QJSEngine;

namespace dv {

// The app's health-access sheet. A prompt from the health store (on a store thread) becomes a
// request the window shows as a dialog, one at a time; the user's switches become the answers
// per type. The QML singleton is the container's prompter when the app runs with its sheet.
class HealthAccessSheet : public QObject, public AuthorizationPrompter {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool presented READ isPresented NOTIFY presentedChanged)
    // One row per asked type, in the order asked.
    Q_PROPERTY(QStringList titles READ titles NOTIFY requestChanged)
    Q_PROPERTY(QList<bool> switches READ switches NOTIFY switchesChanged)

public:
    // No default: QML must make the singleton through create(), never a second sheet of its own.
    explicit HealthAccessSheet(QObject* parent);

    static HealthAccessSheet* create(QQmlEngine*, QJSEngine*);

    void prompt(const std::vector<QuantityType>& types, AnswerHandler answer) override;

    bool isPresented() const { return !requests_.empty(); }
    QStringList titles() const;
    QList<bool> switches() const { return switches_; }

    // "Steps", "Walking + Running Distance", "Active Energy".
    static QString title(QuantityType type);

    Q_INVOKABLE void setSwitch(int row, bool on);
    Q_INVOKABLE void turnOnAll();
    // "Allow": reading is allowed for the types switched on and denied for the others.
    Q_INVOKABLE void allow();
    // "Don't Allow": every asked type is denied.
    Q_INVOKABLE void dontAllow();

signals:
    void presentedChanged();
    void requestChanged();
    void switchesChanged();

private:
    struct Request {
        std::vector<QuantityType> types;
        AnswerHandler answer;
    };

    void enqueue(Request request);
    void answer(const std::vector<bool>& allowed);
    void showFront();

    std::deque<Request> requests_;
    QList<bool> switches_;
};

} // namespace dv
