// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "container/InjectedValues.h"
#include "ui/ScreenNavigation.h"

#include <QList>
#include <memory>
#include <vector>

namespace dv::test {

// Keeps every pushed screen with its view model, in order.
class RecordingNavigation : public ScreenNavigating {
public:
    void push(Screen screen, std::unique_ptr<QObject> viewModel) override {
        screens.append(screen);
        viewModels.push_back(std::move(viewModel));
    }

    // Gives null when nothing was pushed or when the last view model is of another type. The
    // pointer is borrowed from the list and dangles once that entry is removed.
    template <typename T> T* last() const {
        return viewModels.empty() ? nullptr : qobject_cast<T*>(viewModels.back().get());
    }

    QList<Screen> screens;
    std::vector<std::unique_ptr<QObject>> viewModels;
};

// The container and the caller share one object, so a test can read what the code under test
// pushed.
inline std::shared_ptr<RecordingNavigation> installRecordingNavigation() {
    auto navigation = std::make_shared<RecordingNavigation>();
    InjectedValues::navigation().set(navigation);
    return navigation;
}

} // namespace dv::test
