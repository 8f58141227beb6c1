// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The host's settings sections: Language (stored, applied at once and at launch) and About.
#include "support/LanguageScope.h"
#include "support/ProgramRun.h"
#include "support/TestProfile.h"

#include "activity/UserDefaults.h"
#include "app/ScreenPages.h"
#include "container/InjectedValues.h"
#include "host/VornAppsSettings.h"
#include "host/hostsettings/AboutViewModel.h"
#include "host/hostsettings/HostChoiceViewModel.h"
#include "host/hostsettings/HostSettingsSections.h"
#include "host/hostsettings/LanguageSettings.h"
#include "platform/profile/Profile.h"
#include "ui/AppThemeManager.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"
#include "ui/ScreenNavigation.h"

#include <QCoreApplication>
#include <QPointer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dv {
namespace {

using ::testing::ElementsAre;

// Drives the host's settings through their view models: a test chooses an option by its position,
// then checks the shared managers, the stored defaults and the rows on show. Titles are flattened
// to strings with " *" after the selected one, so a single list comparison covers order, wording
// and selection. Language and appearance sit in shared managers that outlast a test, so the
// fixture puts both back at the end.
QStringList titles(const HostChoiceViewModel& model) {
    QStringList list;
    for (const HostChoice& choice : model.choices())
        list << choice.title + (choice.selected ? " *" : "");
    return list;
}

class HostSettingsTest : public ::testing::Test {
protected:
    // The destructor body runs before the profile member is destroyed, so both resets happen while
    // the test's profile still exists. Without them a test that ends in German or dark would hand
    // that state to the next one in the process.
    ~HostSettingsTest() override {
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        AppThemeManager::shared().setAppearance(AppThemeManager::Appearance::system);
    }
    test::TestProfile profile;
};

TEST_F(HostSettingsTest, LanguagesAreNamedInThemselvesAndAChoiceIsAppliedAndStored) {
    // The order matters as well as the content, because choose() takes a position in the list
    // built from it.
    EXPECT_THAT(LocalizationManager::shippedLanguages(), ElementsAre("en", "ar", "de", "fr", "he"));
    const auto language = makeLanguageChoiceViewModel(InjectedValues::keyValueStore().get());
    EXPECT_EQ(language->title(), "Language");
    EXPECT_THAT(titles(*language), ElementsAre("System *", "English", "العربية", "Deutsch", "Français", "עברית"));

    // Row 0 is the system's language, so the shipped languages are shifted by one: row 3 is the
    // entry at index 2, "de".
    language->choose(3);
    EXPECT_EQ(LocalizationManager::shared().languageCode(), "de");
    EXPECT_EQ(InjectedValues::userDefaults().get()->string(LanguageSettings::storedKey), "de");
    EXPECT_EQ(language->title(), "Sprache") << "the open screen is translated at once";
    EXPECT_THAT(titles(*language), ElementsAre("System", "English", "العربية", "Deutsch *", "Français", "עברית"));

    // A new run starts in the stored language.
    LocalizationManager::shared().setLanguage(QStringLiteral("en"));
    // The language was just set to English, so German can only come back from the store here.
    LanguageSettings::applyStoredLanguage(*InjectedValues::keyValueStore().get());
    EXPECT_EQ(LocalizationManager::shared().languageCode(), "de");

    // A language asked for on the command line outranks the stored one until the user chooses.
    LocalizationManager::shared().overrideLanguage(QStringLiteral("fr"));
    // The store still holds "de" from the earlier choice, so "fr" below shows that the override
    // wins and not that the store is empty.
    LanguageSettings::applyStoredLanguage(*InjectedValues::keyValueStore().get());
    EXPECT_EQ(LocalizationManager::shared().languageCode(), "fr");
    language->choose(1);
    EXPECT_EQ(LocalizationManager::shared().languageCode(), "en");
    EXPECT_EQ(LocalizationManager::shared().languageOverride(), "");

    // Choosing the system's language removes the stored value instead of storing a code for it.
    language->choose(0);
    EXPECT_EQ(InjectedValues::userDefaults().get()->string(LanguageSettings::storedKey), std::nullopt);
    EXPECT_THAT(titles(*language).first().toStdString(), ::testing::EndsWith("*"));

    // A stored language that is not shipped counts as the system's.
    InjectedValues::userDefaults().get()->set(LanguageSettings::storedKey, QStringLiteral("xx"));
    EXPECT_EQ(LanguageSettings::storedLanguage(*InjectedValues::keyValueStore().get()), "");
}

TEST_F(HostSettingsTest, AppearanceChoicesAreAppliedStoredForTheNextRunAndTranslatedApartFromTheGoal) {
    const auto appearance = makeAppearanceChoiceViewModel();
    EXPECT_EQ(appearance->title(), "Appearance");
    EXPECT_THAT(titles(*appearance), ElementsAre("System *", "Light", "Dark"));

    // Positions are 0 for system, 1 for light and 2 for dark.
    appearance->choose(2);
    EXPECT_EQ(AppThemeManager::shared().appearance(), AppThemeManager::Appearance::dark);
    EXPECT_TRUE(AppThemeManager::shared().isDark());
    EXPECT_THAT(titles(*appearance), ElementsAre("System", "Light", "Dark *"));
    {
        // The same view model is read again inside this block, so its titles must follow the
        // current language and not the one it was made in.
        test::LanguageScope german(QStringLiteral("de"));
        EXPECT_THAT(titles(*appearance), ElementsAre("System", "Hell", "Dunkel *"));
        // The plain key "Light" belongs to the goal and gives "Leicht", while the appearance row
        // says "Hell"; sharing one key would make one of the two wrong.
        EXPECT_EQ(L10n::localizedString("Light"), "Leicht") << "the light goal keeps its own word";
    }

    // Another run of the program on the profile reads the choice.
    const test::ProgramRun run = test::runDorezVorn({"--profile", profile.directory(), "defaults", "read", "appearance"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The command prints the value followed by its type, and trimming drops the line end.
    EXPECT_EQ(run.out.trimmed(), "dark (string)");

    appearance->choose(1);
    EXPECT_FALSE(AppThemeManager::shared().isDark());
    // The store holds the word and not the row number, so the order of the rows is not part of the
    // stored format.
    EXPECT_EQ(InjectedValues::userDefaults().get()->string(AppThemeManager::appearanceKey), "light");
    appearance->choose(3);  // no such option: nothing changes
    EXPECT_EQ(AppThemeManager::shared().appearance(), AppThemeManager::Appearance::light);
}

TEST_F(HostSettingsTest, TheHostSectionsFollowTheAppsAndOpenTheirScreens) {
    // With no app sections supplied, what remains is the host's own two: preferences at 0 and
    // About at 1.
    VornAppsSettingsCoordinator frame([] { return QList<HostAppSection>{}; }, HostSettingsServices::fromContainer());
    // The size is asserted first because the at() calls below need both sections to exist.
    ASSERT_EQ(frame.sections().size(), 2);
    const QList<SettingsItem> preferences = frame.sections().at(0).items;
    ASSERT_EQ(preferences.size(), 2);
    EXPECT_EQ(preferences.at(0).title, "Language");
    EXPECT_EQ(preferences.at(0).subtitle, "System");
    EXPECT_EQ(preferences.at(1).title, "Appearance");
    EXPECT_EQ(preferences.at(1).subtitle, "System");
    EXPECT_EQ(frame.sections().at(1).items.at(0).title, "About Dorez Vorn");

    const auto navigator = std::dynamic_pointer_cast<ScreenNavigator>(InjectedValues::navigation().get());
    ASSERT_TRUE(navigator);
    frame.tapItem(frame.sections().at(0).items.at(0).id);
    EXPECT_EQ(navigator->topScreen(), Screen::hostChoiceView);
    qobject_cast<HostChoiceViewModel*>(navigator->topViewModel())->choose(3);
    // The sections are fetched anew for each check; the preferences list copied above keeps its
    // English titles.
    EXPECT_EQ(frame.sections().at(0).items.at(0).title, "Sprache") << "the settings screen below follows the language";
    EXPECT_EQ(frame.sections().at(0).items.at(0).subtitle, "Deutsch");

    frame.tapItem(frame.sections().at(0).items.at(1).id);
    // Both choice screens share this screen value, so it can't tell language from appearance; the
    // subtitle check after the choice does.
    EXPECT_EQ(navigator->topScreen(), Screen::hostChoiceView);
    qobject_cast<HostChoiceViewModel*>(navigator->topViewModel())->choose(2);
    EXPECT_EQ(frame.sections().at(0).items.at(1).subtitle, "Dunkel") << "the row names the new choice";

    frame.tapItem(frame.sections().at(1).items.at(0).id);
    EXPECT_EQ(navigator->topScreen(), Screen::aboutView);
}

TEST_F(HostSettingsTest, OpenSettingsScreensGoWithTheNavigationThatHoldsThem) {
    // The test uses a navigator of its own, so that resetting this pointer can end its life.
    auto navigator = std::make_shared<ScreenNavigator>(pageOf, nullptr);
    HostSettingsServices services = HostSettingsServices::fromContainer();
    services.navigation = navigator;
    auto opened = std::make_unique<VornAppsSettingsCoordinator>([] { return QList<HostAppSection>{}; }, services);
    // The weak pointer has to be taken before the move below, which leaves opened empty. It turns
    // null by itself when the coordinator is destroyed.
    const QPointer<VornAppsSettingsCoordinator> frame = opened.get();
    services.open(Screen::settingsView, std::move(opened));
    frame->tapItem(frame->sections().at(0).items.at(0).id);
    // The settings screen and the language screen opened from it are both on the stack, so the
    // reset has to release a nested pair.
    ASSERT_EQ(navigator->depth(), 2);

    // The services value is still alive here, so its navigation member must not own the navigator
    // either, or the frame would survive.
    navigator.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the stack deletes its models later
    EXPECT_TRUE(frame.isNull()) << "the screens hold no strong reference back to the navigation";
}

TEST_F(HostSettingsTest, AboutShowsTheVersionTheProfileAndTheBundledLicences) {
    AboutViewModel about(InjectedValues::profile().get()->directory());
    ASSERT_EQ(about.rows().size(), 2);
    EXPECT_EQ(about.rows().at(0).title, "Version");
    // The pattern has to match the whole text: three numbers with dots between them and no suffix.
    EXPECT_THAT(about.rows().at(0).value.toStdString(), ::testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_EQ(about.rows().at(1).value, profile.directory());
    EXPECT_EQ(about.licences().at(0).value, "SIL Open Font License 1.1");
    EXPECT_TRUE(about.fontLicenceText().startsWith("Copyright 2011 The Comfortaa Project Authors"));
}

} // namespace
} // namespace dv
