// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The host's screens reached from the app's window as a user does: the AI button opens the
// insights sheet, the settings screen opens Language, Appearance and About; Escape and the back
// control return.
#include "support/HealthFixture.h"
#include "support/LanguageScope.h"
#include "support/ScreenHarness.h"

#include "activity/UserDefaults.h"
#include "host/OnboardingContainerViewController.h"
#include "ui/AppThemeManager.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::HealthFixture;
using test::ScreenHarness;
using test::waitUntil;

// The visible settings row with that title; null when there is none.
QQuickItem* settingsRow(QQuickItem* item, const QString& title) {
    // A hidden item ends the search for its whole subtree, so rows inside a hidden parent are not
    // found either.
    if (!item || !item->isVisible())
        return nullptr;
    // The names carry a suffix after "settingsRow", so the prefix picks out rows and the title
    // picks the one wanted. An item is tested before its children, and the first match ends the
    // search.
    if (item->objectName().startsWith(QLatin1String("settingsRow")) && item->property("title").toString() == title)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = settingsRow(child, title))
            return found;
    }
    return nullptr;
}

// Holds the app's window over a health fixture, in English. The helpers build on each other:
// openHome() loads the window, openSettings() needs the home screen in front, and openRow() needs
// the settings.
class HostScreensTest : public ::testing::Test {
protected:
    HostScreensTest() {
        QAccessible::setActive(true);
        // Stored before openHome() loads the window, which is then expected to come up on the home
        // page and not on a welcome.
        health.defaults().set(OnboardingContainerViewController::welcomeShownKey, true);
    }
    // The shared theme manager would carry a chosen dark appearance into the next test. This body
    // runs before the members are destroyed, so the fixture is still there while the choice is set
    // back.
    ~HostScreensTest() override { AppThemeManager::shared().setAppearance(AppThemeManager::Appearance::system); }

    // The home screen of the app's window.
    void openHome() {
        ASSERT_NE(screen.loadWindow(), nullptr);
        ASSERT_NE(screen.waitFor("homePage"), nullptr);
    }
    // With DOREZVORN_SCREENSHOT_DIR set, keeps the window as drawn now as NAME-light.png or NAME-dark.png.
    void snapshot(const char* name) {
        // Unset or empty means no picture, and the test runs on without waiting.
        const QByteArray dir = qgetenv("DOREZVORN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        QQuickItem* stack = screen.find(QStringLiteral("navigationStack"));
        waitUntil([&] { return stack && !stack->property("busy").toBool(); });  // the push has settled
        const char* palette = AppThemeManager::shared().isDark() ? "dark" : "light";
        // For example insights-light.png. A second picture of the same name in the same palette
        // replaces the first.
        screen.grab().save(QStringLiteral("%1/%2-%3.png").arg(QString::fromLocal8Bit(dir), QLatin1String(name), QLatin1String(palette)));
    }
    void openSettings() {
        screen.click(screen.waitFor("settingsButton"));
        ASSERT_NE(screen.waitFor("settingsView"), nullptr);
    }
    // Opens the settings row of that title from the keyboard and waits for the screen it pushes.
    QQuickItem* openRow(const QString& title, const QString& screenName) {
        QQuickItem* row = nullptr;
        // The settings may still be on their way in, so the lookup is repeated, and the lambda
        // leaves the match in row for the code after the wait.
        waitUntil([&] { return (row = settingsRow(screen.window()->contentItem(), title)) != nullptr; });
        // On failure the rows that do exist are listed, hidden ones too, which tells a changed
        // title from a row that is not visible.
        if (!row) {
            QStringList shown;
            for (QQuickItem* item : screen.window()->contentItem()->findChildren<QQuickItem*>())
                if (item->objectName().startsWith(QLatin1String("settingsRow")))
                    shown << item->objectName() + "=" + item->property("title").toString() + (item->isVisible() ? "" : " (hidden)");
            ADD_FAILURE() << "no settings row " << title.toStdString() << " among " << shown.join(", ").toStdString();
            return nullptr;
        }
        row->forceActiveFocus(Qt::TabFocusReason);
        screen.key(Qt::Key_Return);
        // The result can be null, so callers assert on it before using the screen.
        return screen.waitFor(screenName);
    }

    // Declared first, so English is in force before the fixture and the window are made and until
    // they are gone. The tests find rows by their English titles.
    test::LanguageScope english{QStringLiteral("en")};
    HealthFixture health;
    ScreenHarness screen;
};

TEST_F(HostScreensTest, TheAIButtonOpensTheInsightsSheetAndEscapeReturns) {
    openHome();
    screen.click(screen.find("vornAIButton"));
    QQuickItem* sheet = screen.waitFor("insightsSheet");
    ASSERT_NE(sheet, nullptr);
    // The cover is waited for, not checked at once, because the home page can still be found while
    // the sheet moves in.
    EXPECT_TRUE(waitUntil([&] { return screen.find("homePage") == nullptr; })) << "the sheet covers the home screen";
    EXPECT_EQ(ScreenHarness::text(screen.find("screenTitle")), "Vorn AI");
    // Numbered from 0, so this waits for a fifth question.
    ASSERT_NE(screen.waitFor("insightQuestion4"), nullptr);
    EXPECT_NE(screen.find("backButton"), nullptr) << "a pushed screen has the back control";
    snapshot("insights");

    screen.key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return screen.find("insightsSheet") == nullptr; }));
    EXPECT_NE(screen.find("homePage"), nullptr);
}

TEST_F(HostScreensTest, SettingsOpenLanguageAndAboutAndTheBackControlReturns) {
    openHome();
    openSettings();

    QQuickItem* language = openRow("Language", "hostChoiceView");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->property("title").toString(), "Language");
    QAccessibleInterface* system = ScreenHarness::accessible(screen.find("hostChoice0"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->text(QAccessible::Name), "System");
    EXPECT_TRUE(system->state().selected);
    // The language is named in its own tongue even though the app runs in English.
    EXPECT_EQ(ScreenHarness::accessible(screen.find("hostChoice3"))->text(QAccessible::Name), "Deutsch");
    snapshot("language");
    screen.key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return screen.find("hostChoiceView") == nullptr; }));
    EXPECT_NE(screen.find("settingsView"), nullptr);

    ASSERT_NE(openRow("About Dorez Vorn", "aboutView"), nullptr);
    // "Version, " is exactly nine characters, so the label is compared and the number after it may
    // change.
    EXPECT_EQ(ScreenHarness::accessible(screen.find("aboutRow0"))->text(QAccessible::Name).left(9), "Version, ");
    EXPECT_EQ(ScreenHarness::accessible(screen.find("licenceRow0"))->role(), QAccessible::StaticText);
    snapshot("about");
    // Tab is sent after the settings are gone, so focus cannot wander through the rows of the
    // covered screen.
    ASSERT_TRUE(waitUntil([&] { return screen.find("settingsView") == nullptr; })) << "About covers the settings";
    // The licence text at the end is reached by Tab, which scrolls it into view.
    QQuickItem* licenceText = screen.find("fontLicence");
    ASSERT_NE(licenceText, nullptr);
    QStringList chain;
    // Stops as soon as the text has focus and gives up after ten presses. The names gathered on
    // the way show in the failure where the focus went instead.
    for (int tab = 0; tab < 10 && !licenceText->hasActiveFocus(); ++tab) {
        screen.key(Qt::Key_Tab);
        chain << (screen.window()->activeFocusItem() ? screen.window()->activeFocusItem()->objectName() : "-");
    }
    EXPECT_TRUE(licenceText->hasActiveFocus()) << chain.join(",").toStdString();
    EXPECT_GT(screen.find("aboutList")->property("contentY").toReal(), 0) << "the list scrolled to the focused text";
    // The language screen was left with Escape, so this one is left by the back control to try
    // both ways.
    screen.click(screen.find("backButton"));
    EXPECT_TRUE(waitUntil([&] { return screen.find("aboutView") == nullptr; }));
    EXPECT_NE(screen.find("settingsView"), nullptr);
}

TEST_F(HostScreensTest, TheAppearanceChoiceIsMadeFromTheKeyboardStoredAndNamedOnItsRow) {
    openHome();
    openSettings();
    QQuickItem* row = settingsRow(screen.window()->contentItem(), "Appearance");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->property("subtitle").toString(), "System");

    ASSERT_NE(openRow("Appearance", "hostChoiceView"), nullptr);
    const QStringList names = {"System", "Light", "Dark"};
    for (int i = 0; i < names.size(); ++i) {
        QAccessibleInterface* choice = ScreenHarness::accessible(screen.find(QStringLiteral("hostChoice%1").arg(i)));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->text(QAccessible::Name), names[i]);
        // The selected flag is a one-bit field, so it is turned into a bool before the comparison.
        // At the start the first choice, System, is the selected one.
        EXPECT_EQ(bool(choice->state().selected), i == 0);
    }

    snapshot("appearance");
    QQuickItem* dark = screen.find("hostChoice2");
    dark->forceActiveFocus(Qt::TabFocusReason);
    screen.key(Qt::Key_Space);
    // One key press has to reach three places: the manager's setting, the palette in use and the
    // stored default, which is the word "dark".
    EXPECT_EQ(AppThemeManager::shared().appearance(), AppThemeManager::Appearance::dark);
    EXPECT_TRUE(AppThemeManager::shared().isDark());
    EXPECT_EQ(health.defaults().string(AppThemeManager::appearanceKey), "dark");
    EXPECT_TRUE(ScreenHarness::accessible(dark)->state().selected);
    // Selecting Dark must also release System, as the choices exclude each other.
    EXPECT_FALSE(ScreenHarness::accessible(screen.find("hostChoice0"))->state().selected);
    EXPECT_TRUE(dark->hasActiveFocus()) << "the keyboard stays on the chosen row";
    snapshot("appearance");

    // Choosing does not close the screen, so it takes Escape to get back to the settings.
    screen.key(Qt::Key_Escape);
    ASSERT_NE(screen.waitFor("settingsView"), nullptr);
    // The row is looked up again now that the settings are back, so the check does not depend on
    // the earlier pointer still being valid.
    row = settingsRow(screen.window()->contentItem(), "Appearance");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->property("subtitle").toString(), "Dark");
    snapshot("settings");
}

} // namespace
} // namespace dv
