// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>
#include <memory>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace dv {

// Opens a screen on top of the current one, the way a navigation stack pushes a view.
class ScreenNavigating {
public:
    virtual ~ScreenNavigating() = default;
    // `screen` names the view ("EditGoalView"); the view model drives it and lives as long as it.
    virtual void push(const QString& screen, std::unique_ptr<QObject> viewModel) = 0;
};

// The window's stack of pushed screens. The window shows the top entry and pops it when the
// screen closes; each view model is destroyed with its screen.
class ScreenNavigator : public QObject, public ScreenNavigating {
    Q_OBJECT
    QML_NAMED_ELEMENT(Navigation)
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)

public:
    // No default constructor: Qt 6.4 would build the QML singleton with it instead of `create`,
    // and QML would listen to a navigator of its own.
    explicit ScreenNavigator(QObject* parent) : QObject(parent) {}

    // The QML singleton is the container's navigator.
    static ScreenNavigator* create(QQmlEngine*, QJSEngine*);

    void push(const QString& screen, std::unique_ptr<QObject> viewModel) override;
    // For screens that open another one with a view model from their own factory
    // (`makeEditGoalViewModel()`): the stack takes the view model over.
    Q_INVOKABLE void pushScreen(const QString& screen, QObject* viewModel);
    // Closes the top screen; nothing happens when no screen is pushed.
    Q_INVOKABLE void pop();

    int depth() const { return static_cast<int>(entries_.size()); }
    QString topScreen() const;
    QObject* topViewModel() const;

signals:
    void pushed(const QString& screen, QObject* viewModel);
    void popped();
    void depthChanged();

private:
    struct Entry {
        QString screen;
        std::unique_ptr<QObject, void (*)(QObject*)> viewModel;
    };
    std::vector<Entry> entries_;
};

} // namespace dv
