// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onboarding/DenyPermissionsViewModel.h"

#include "analytics/AnalyticsProtocol.h"
#include "container/InjectedValues.h"
#include "ui/AppThemeManager.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"
#include "ui/components/BundledResources.h"

namespace dv {

// Supplies the texts, picture and button of the screen that asks for motion and fitness access,
// and opens the settings when the button is tapped. The link, colour and picture are set once on
// construction, while the texts are fetched again whenever the language changes.
DenyPermissionsViewModel::DenyPermissionsViewModel(UserInterfaceIdiom interfaceIdiom,
                                                   std::shared_ptr<ApplicationDeeplinking> applicationDeeplink,
                                                   std::shared_ptr<AnalyticsProtocol> analytics, QObject* parent)
    : QObject(parent), interfaceIdiom_(interfaceIdiom), applicationDeeplink_(std::move(applicationDeeplink)),
      analytics_(std::move(analytics)) {
    localizeTexts();
    deeplinkString_ = Application::openSettingsURLString;
    buttonColor_ = AppThemeManager::shared().accent();
    // On a tablet this gives :/pictures/iPadShowingAppSettings.png.
    image_ =
        bundledResourceUrl(QStringLiteral(":/pictures/%1.png").arg(settingsPictureName(interfaceIdiom_)));
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        // The texts must be replaced before the signal, because whoever handles it reads them
        // again.
        localizeTexts();
        emit textsChanged();
    });
}

// Takes the collaborators from the injected values; the application object supplies both the
// device idiom and the link opener.
DenyPermissionsViewModel::DenyPermissionsViewModel(QObject* parent)
    : DenyPermissionsViewModel(InjectedValues::application().get()->userInterfaceIdiom(),
                               InjectedValues::application().get(), InjectedValues::analytics().get(), parent) {}

void DenyPermissionsViewModel::localizeTexts() {
    titleText_ = L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Motion & Fitness Needed"));
    descriptionText_ = L10n::localizedString(
        QT_TRANSLATE_NOOP("DorezVorn", "This feature requires motion and fitness data."));
    buttonText_ = L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Allow"));
}

// The tap is recorded before the settings open and the user may leave the app.
void DenyPermissionsViewModel::allow() {
    analytics_->trackEvent(AnalyticsEvent::onboardingTapAllowSettings);
    applicationDeeplink_->openDeeplink(deeplinkString_);
}

// Every idiom other than pad gets the phone picture.
QString DenyPermissionsViewModel::settingsPictureName(UserInterfaceIdiom idiom) {
    return idiom == UserInterfaceIdiom::pad ? QStringLiteral("iPadShowingAppSettings")
                                            : QStringLiteral("iPhoneShowingAppSettings");
}

} // namespace dv
