// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ScreenNavigation.h"

#include "container/InjectedValues.h"

#include <QJSEngine>

namespace dv {

namespace {

// A view may still be finishing its closing transition when its entry goes.
void deleteWhenIdle(QObject* object) {
    object->deleteLater();
}

} // namespace

ScreenNavigator* ScreenNavigator::create(QQmlEngine*, QJSEngine*) {
    auto* navigator = dynamic_cast<ScreenNavigator*>(InjectedValues::navigation().get().get());
    if (navigator)
        QJSEngine::setObjectOwnership(navigator, QJSEngine::CppOwnership);
    return navigator;
}

void ScreenNavigator::push(Screen screen, std::unique_ptr<QObject> viewModel) {
    if (QObject* shown = viewModel.get())
        QJSEngine::setObjectOwnership(shown, QJSEngine::CppOwnership);
    const int row = depth();
    beginInsertRows({}, row, row);
    entries_.push_back(Entry{screen, {viewModel.release(), &deleteWhenIdle}});
    endInsertRows();
    emit depthChanged();
}

void ScreenNavigator::pushScreen(Screen screen, QObject* viewModel) {
    if (viewModel)
        viewModel->setParent(nullptr);
    push(screen, std::unique_ptr<QObject>(viewModel));
}

void ScreenNavigator::pop() {
    if (entries_.empty())
        return;
    // The view model goes after the page: the stack lets go of the page as the row goes, so the
    // page never sees its view model gone while it still binds to it.
    const int row = depth() - 1;
    beginRemoveRows({}, row, row);
    const Entry leaving = std::move(entries_.back());
    entries_.pop_back();
    endRemoveRows();
    emit depthChanged();
}

std::optional<Screen> ScreenNavigator::topScreen() const {
    return entries_.empty() ? std::nullopt : std::optional(entries_.back().screen);
}

QObject* ScreenNavigator::topViewModel() const {
    return entries_.empty() ? nullptr : entries_.back().viewModel.get();
}

int ScreenNavigator::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : depth();
}

QVariant ScreenNavigator::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& entry = entries_.at(static_cast<std::size_t>(index.row()));
    switch (role) {
    case screenRole:
        return QVariant::fromValue(entry.screen);
    case pageRole:
        return pageOf_(entry.screen);
    case viewModelRole:
        return QVariant::fromValue(entry.viewModel.get());
    default:
        return {};
    }
}

QHash<int, QByteArray> ScreenNavigator::roleNames() const {
    return {{screenRole, "screen"}, {pageRole, "page"}, {viewModelRole, "viewModel"}};
}

} // namespace dv
