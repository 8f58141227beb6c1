// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/hostsettings/HostSettingsSections.h"

#include "host/hostsettings/AboutViewModel.h"
#include "host/hostsettings/HostChoiceViewModel.h"
#include "host/hostsettings/LanguageSettings.h"
#include "platform/defaults/KeyValueStore.h"
#include "platform/identity/NewIdentifier.h"
#include "platform/profile/Profile.h"
#include "ui/AppThemeManager.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"
#include "ui/ScreenNavigation.h"

namespace dv {

namespace {

// The stored choice first (empty: the system's), then the shipped languages.
QStringList languageChoices() {
    // The position in this list is the index the screen hands back, so the code that shows the
    // options and the code that stores one must both use this function. Index 0 is the empty code,
    // index 1 the first shipped language.
    return QStringList{QString()} + LocalizationManager::shippedLanguages();
}

// The appearances in the order the screen lists them.
constexpr AppThemeManager::Appearance appearances[] = {AppThemeManager::Appearance::system,
                                                       AppThemeManager::Appearance::light,
                                                       AppThemeManager::Appearance::dark};

QString appearanceTitle(AppThemeManager::Appearance appearance) {
    switch (appearance) {
    case AppThemeManager::Appearance::light:
        // "Light" carries a disambiguation for translators, so it can be translated apart from
        // other uses of the same English word.
        return L10n::localizedString(QT_TRANSLATE_NOOP3("DorezVorn", "Light", "appearance"));
    case AppThemeManager::Appearance::dark:
        return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Dark"));
    case AppThemeManager::Appearance::system:
        // Falls out of the switch to the "System" return below, which also catches a value outside
        // the enum.
        break;
    }
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "System"));
}

SettingsItem navigationRow(const QString& title, const QString& subtitle, std::function<void()> onTap) {
    SettingsItem item;
    item.id = newIdentifier();
    item.title = title;
    item.subtitle = subtitle;
    item.accessoryType = SettingsItem::AccessoryType::disclosureIndicator;
    item.itemType = SettingsItem::ItemType::navigation;
    item.onTap = std::move(onTap);
    return item;
}

} // namespace

// The lambdas capture the shared pointer by value, so the store stays alive as long as the view
// model that holds them.
std::unique_ptr<HostChoiceViewModel> makeLanguageChoiceViewModel(std::shared_ptr<KeyValueStore> defaults) {
    return std::make_unique<HostChoiceViewModel>(HostChoiceViewModel::Source{
        [] { return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Language")); },
        [defaults] {
            // An unshipped stored code comes back as empty here, so the System row is checked in
            // that case instead of no row at all.
            const QString stored = LanguageSettings::storedLanguage(*defaults);
            QList<HostChoice> choices;
            for (const QString& code : languageChoices()) {
                HostChoice choice;
                choice.title = code.isEmpty()
                                   ? L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "System"))
                                   : LanguageSettings::nativeName(code);
                // With "de" stored, the "de" row is checked; with nothing stored, both sides are
                // empty strings at index 0 and System is checked.
                choice.selected = code == stored;
                choices.push_back(choice);
            }
            return choices;
        },
        [defaults](int index) { LanguageSettings::choose(*defaults, languageChoices().value(index)); },
    });
}

// Reads and writes the choice through the shared theme manager, so no store is passed in. The last
// lambda indexes the appearances array without a check of its own and relies on
// HostChoiceViewModel::choose having rejected an index outside 0 to 2.
std::unique_ptr<HostChoiceViewModel> makeAppearanceChoiceViewModel() {
    return std::make_unique<HostChoiceViewModel>(HostChoiceViewModel::Source{
        [] { return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Appearance")); },
        [] {
            const AppThemeManager::Appearance stored = AppThemeManager::shared().appearance();
            QList<HostChoice> choices;
            // Options are added in array order, so row i always stands for appearances[i], which
            // is what the choose lambda looks up.
            for (const AppThemeManager::Appearance appearance : appearances) {
                HostChoice choice;
                choice.title = appearanceTitle(appearance);
                choice.selected = appearance == stored;
                choices.push_back(choice);
            }
            return choices;
        },
        [](int index) { AppThemeManager::shared().setAppearance(appearances[index]); },
    });
}

// The subtitles are a snapshot of the current choices and language, so the sections must be built
// again to show a new one. The tap handlers copy the services, since the reference may be gone by
// the time a row is tapped.
QList<SettingsSection> hostSettingsSections(const HostSettingsServices& services) {
    // Each row names its screen, so the sections need no header of their own.
    const QString stored = LanguageSettings::storedLanguage(*services.defaults);
    SettingsSection preferences;
    preferences.items = {
        navigationRow(L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Language")),
                      stored.isEmpty() ? L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "System"))
                                       : LanguageSettings::nativeName(stored),
                      [services] {
                          // The model is created on the tap, not with the row, so its check mark
                          // reflects the choice stored at that moment.
                          services.open(Screen::hostChoiceView, makeLanguageChoiceViewModel(services.defaults));
                      }),
        navigationRow(L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Appearance")),
                      appearanceTitle(AppThemeManager::shared().appearance()),
                      [services] { services.open(Screen::hostChoiceView, makeAppearanceChoiceViewModel()); }),
    };
    SettingsSection about;
    about.items = {navigationRow(L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "About Dorez Vorn")),
                                 QStringLiteral(DOREZVORN_VERSION), [services] {
                                     services.open(Screen::aboutView,
                                                   std::make_unique<AboutViewModel>(services.profile->directory()));
                                 })};
    return {preferences, about};
}

} // namespace dv
