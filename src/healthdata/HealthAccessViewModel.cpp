// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "healthdata/HealthAccessViewModel.h"

#include "healthdata/HealthDataTexts.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"
#include "ui/VariantList.h"

namespace dv {

namespace {

// Builds the rows of the Access page from the store's answers and writes the user's switches back.
// The rows are a snapshot that reload makes anew at construction, after a change and on a new
// language. A row's index is its position in QuantityType::all(), and setAllowed relies on that
// same order to find the type.
QString statusKey(HKAuthorizationStatus status) {
    switch (status) {
    case HKAuthorizationStatus::notDetermined:
        return QT_TRANSLATE_NOOP("DorezVorn", "Not asked yet");
    case HKAuthorizationStatus::sharingDenied:
        return QT_TRANSLATE_NOOP("DorezVorn", "Denied");
    case HKAuthorizationStatus::sharingAuthorized:
        return QT_TRANSLATE_NOOP("DorezVorn", "Allowed");
    }
    return {};
}

} // namespace

HealthAccessViewModel::HealthAccessViewModel(std::shared_ptr<SqliteHealthStore> store, QObject* parent)
    : QObject(parent), store_(std::move(store)) {
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        // Title and explanation are translated at each read, so a signal is enough for them. The
        // rows hold finished texts and have to be rebuilt.
        emit textsChanged();
        reload();
    });
    reload();
}

QString HealthAccessViewModel::title() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Access"));
}

QString HealthAccessViewModel::explanation() const {
    return L10n::localizedString(
        QT_TRANSLATE_NOOP("DorezVorn", "Dorez Vorn may read these types of health data."));
}

QVariantList HealthAccessViewModel::rowList() const {
    return variantList(rows_);
}

void HealthAccessViewModel::reload() {
    rows_.clear();
    // This also replaces the message that an earlier failed change left behind.
    errorText_ = store_->unavailableReason();
    for (const QuantityType& type : QuantityType::all()) {
        HealthAccessRow row;
        row.status = store_->authorizationStatus(type);
        row.title = L10n::localizedString(typeTitleKey(type));
        row.statusText = L10n::localizedString(statusKey(row.status));
        row.allowed = row.status == HKAuthorizationStatus::sharingAuthorized;
        // Reads, for example, "Steps, Allowed".
        row.accessibilityLabel = row.title + QStringLiteral(", ") + row.statusText;
        rows_.push_back(row);
    }
    emit rowsChanged();
}

void HealthAccessViewModel::setAllowed(int row, bool allowed) {
    // The index comes from QML and is checked while still signed: -1 cast to size_t would become a
    // huge index.
    if (row < 0 || row >= static_cast<int>(QuantityType::all().size()))
        return;
    try {
        store_->setAuthorizationStatus(
            QuantityType::all()[static_cast<std::size_t>(row)],
            allowed ? HKAuthorizationStatus::sharingAuthorized : HKAuthorizationStatus::sharingDenied);
        reload();
    } catch (const HealthStoreFailure& failure) {
        // The order matters. reload puts the switch back to the stored answer but overwrites
        // errorText_, so the failure's message is set after it and needs a rowsChanged of its own.
        reload();
        errorText_ = failure.error().message;
        emit rowsChanged();
    }
}

} // namespace dv
