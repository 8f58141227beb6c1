// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/hostsettings/HostChoiceViewModel.h"

#include "ui/LocalizationManager.h"
#include "ui/VariantList.h"

namespace dv {

// Caches a title and option list taken from callbacks, and refills both after a valid choice or a
// language change. The callbacks must be set, because calling an empty std::function throws.
HostChoiceViewModel::HostChoiceViewModel(Source source, QObject* parent) : QObject(parent), source_(std::move(source)) {
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, &HostChoiceViewModel::rebuild);
    rebuild();
}

QVariantList HostChoiceViewModel::choiceList() const { return variantList(choices_); }

void HostChoiceViewModel::choose(int index) {
    // The source's choose callback may index an array directly, so a bad index must stop here.
    if (index < 0 || index >= choices_.size())
        return;
    source_.choose(index);
    rebuild();
}

void HostChoiceViewModel::rebuild() {
    title_ = source_.title();
    choices_ = source_.choices();
    emit choicesChanged();
}

} // namespace dv
