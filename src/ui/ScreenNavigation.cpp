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

void ScreenNavigator::push(const QString& screen, std::unique_ptr<QObject> viewModel) {
    QObject* shown = viewModel.get();
    if (shown)
        QJSEngine::setObjectOwnership(shown, QJSEngine::CppOwnership);
    entries_.push_back(Entry{screen, {viewModel.release(), &deleteWhenIdle}});
    emit pushed(screen, shown);
    emit depthChanged();
}

void ScreenNavigator::pushScreen(const QString& screen, QObject* viewModel) {
    if (viewModel)
        viewModel->setParent(nullptr);
    push(screen, std::unique_ptr<QObject>(viewModel));
}

void ScreenNavigator::pop() {
    if (entries_.empty())
        return;
    // The view model goes after the view: the view lets go of its page first, so the page never
    // sees its view model gone while it still binds to it.
    const Entry leaving = std::move(entries_.back());
    entries_.pop_back();
    emit popped();
    emit depthChanged();
}

QString ScreenNavigator::topScreen() const {
    return entries_.empty() ? QString() : entries_.back().screen;
}

QObject* ScreenNavigator::topViewModel() const {
    return entries_.empty() ? nullptr : entries_.back().viewModel.get();
}

} // namespace dv
