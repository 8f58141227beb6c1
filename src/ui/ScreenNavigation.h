// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QUrl>
#include <QtQmlIntegration>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QJSEngine;

namespace dv {

namespace Screens {
Q_NAMESPACE
QML_ELEMENT

// Every screen that is pushed over the window's first one. QML reads them as
// Screens.Screen.editGoalView.
enum class Screen {
    settingsView,
    editGoalView,
    editUnitView,
    insightsSheet,
    hostChoiceView,
    aboutView,
};
Q_ENUM_NS(Screen)

} // namespace Screens

using Screens::Screen;

// The QML file that shows the screen; each takes its view model as `vm`.
// The QML file of a screen's page; the app knows where its layers keep them.
using PageOf = std::function<QUrl(Screen)>;

// Opens a screen on top of the current one, the way a navigation stack pushes a view.
class ScreenNavigating {
public:
    virtual ~ScreenNavigating() = default;
    // The view model drives the screen and lives as long as it.
    virtual void push(Screen screen, std::unique_ptr<QObject> viewModel) = 0;
};

// The window's stack of pushed screens, the one record of what is open: a row per screen, oldest
// first, with its page and view model. The window's navigation stack only draws these rows, so
// the two cannot disagree. Popping a row destroys its view model.
class ScreenNavigator : public QAbstractListModel, public ScreenNavigating {
    Q_OBJECT
    QML_NAMED_ELEMENT(Navigation)
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)

public:
    enum Role { screenRole = Qt::UserRole + 1, pageRole, viewModelRole };

    // No default constructor: Qt 6.4 would build the QML singleton with it instead of `create`,
    // and QML would listen to a navigator of its own.
    ScreenNavigator(PageOf pageOf, QObject* parent) : QAbstractListModel(parent), pageOf_(std::move(pageOf)) {}

    // The QML singleton is the container's navigator.
    static ScreenNavigator* create(QQmlEngine*, QJSEngine*);

    void push(Screen screen, std::unique_ptr<QObject> viewModel) override;
    // For screens that open another one with a view model from their own factory
    // (`makeEditGoalViewModel()`): the stack takes the view model over.
    Q_INVOKABLE void pushScreen(dv::Screens::Screen screen, QObject* viewModel);
    // Closes the top screen (the back control, Escape, a screen's own dismissal); nothing happens
    // when no screen is pushed.
    Q_INVOKABLE void pop();

    int depth() const { return static_cast<int>(entries_.size()); }
    std::optional<Screen> topScreen() const;
    QObject* topViewModel() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void depthChanged();

private:
    struct Entry {
        Screen screen;
        std::unique_ptr<QObject, void (*)(QObject*)> viewModel;
    };
    const PageOf pageOf_;
    std::vector<Entry> entries_;
};

} // namespace dv
