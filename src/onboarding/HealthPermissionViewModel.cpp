// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onboarding/HealthPermissionViewModel.h"

#include "health/HealthKitRoles.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"
#include "ui/components/BundledResources.h"

namespace dv {

// Supplies the health permission screen with its texts, video address and button state, and passes
// its two actions on to the permission manager and to a callback. The texts are looked up at each
// read, not stored, so forwarding languageChanged as textsChanged is enough to have QML show them
// in the new language.
HealthPermissionViewModel::HealthPermissionViewModel(std::shared_ptr<HealthKitPermissioning> permissionManager,
                                                     std::function<void()> cancelHealthPermission, QObject* parent)
    : HealthPermissionDataSourceable(parent), permissionManager_(std::move(permissionManager)),
      playerItem_(bundledResourceUrl(tutorialVideoResource)),
      cancelHealthPermission_(std::move(cancelHealthPermission)) {
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &HealthPermissionViewModel::textsChanged);
}

QString HealthPermissionViewModel::titleText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Health Data Access Needed"));
}

QString HealthPermissionViewModel::descriptionText() const {
    // The two sentences are translated separately and joined by a blank line, so each needs its
    // own entry in the translations.
    return L10n::localizedString(QT_TRANSLATE_NOOP(
               "DorezVorn",
               "We need to access your steps count in order to provide you the best experience possible.")) +
           QStringLiteral("\n\n") +
           L10n::localizedString(QT_TRANSLATE_NOOP(
               "DorezVorn", "Tap “Turn On All” and then “Allow” when the next screen is presented 👉"));
}

QString HealthPermissionViewModel::buttonText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Proceed"));
}

QString HealthPermissionViewModel::cancelText() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Cancel"));
}

void HealthPermissionViewModel::requestAccess() {
    if (isButtonDisabled_)
        return;
    // The flag is set and announced before the request goes out, so a second tap returns above and
    // cannot ask again.
    isButtonDisabled_ = true;
    emit isButtonDisabledChanged();
    permissionManager_->requestPermission();
}

void HealthPermissionViewModel::cancel() {
    // Calling an empty std::function throws, so a screen made without a callback ignores cancel.
    if (cancelHealthPermission_)
        cancelHealthPermission_();
}

} // namespace dv
