// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/Goal.h"
#include "activity/UserDefaults.h"
#include "support/TestProfile.h"
#include "ui/AppThemeManager.h"
#include "ui/Fonts.h"
#include "ui/L10n.h"
#include "ui/LocalizationManager.h"
#include "ui/VornStyle.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace dv;

// Checks the services that all screens draw on: the language, the colour theme, the bundled font
// and the style constants. The language and theme managers are shared objects reached through
// shared(), so what one test sets is still set when the next one runs. The tests that change them
// therefore end by choosing English or by clearing the forced appearance, and a new test has to do
// the same. Many checks compare two ways to the same value, such as a theme role and its palette
// entry, so both have to be changed together.
TEST(Localization, SwitchingLanguageRetranslatesAndNotifies) {
    auto& manager = LocalizationManager::shared();
    // The spy counts only signals sent after it is made, so it has to come before the first
    // change.
    QSignalSpy changed(&manager, &LocalizationManager::languageChanged);
    manager.setLanguage("de");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(L10n::localizedString("Recommended"), "Empfohlen");
    // The goal's id is translated text, Hoch here and High in English, so it is not a key that
    // stays the same across languages.
    EXPECT_EQ(id(Goal::high), "Hoch");
    // A text without a translation comes back as it was passed in, so a gap shows the source text
    // and not an empty label.
    EXPECT_EQ(L10n::localizedString("Not translated at all"), "Not translated at all");
    EXPECT_FALSE(manager.isRightToLeft());

    manager.setLanguage("ar");
    EXPECT_TRUE(manager.isRightToLeft());
    // Qt mirrors layouts by the application's direction, so the manager has to pass the change on
    // as well as report it.
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(L10n::localizedString("Recommended"), "موصى به");

    // Leaving Arabic shows that the direction is also set back, not only turned on.
    manager.setLanguage("en");
    EXPECT_FALSE(manager.isRightToLeft());
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(id(Goal::high), "High");
}

TEST(Theme, RolesSitAtTheirPalettePositionsInBothAppearances) {
    test::TestProfile profile;
    auto& theme = AppThemeManager::shared();
    for (bool dark : {false, true}) {
        theme.setForcedAppearance(dark ? AppThemeManager::Appearance::dark : AppThemeManager::Appearance::light);
        const auto& palette = dark ? AppThemeManager::darkPalette() : AppThemeManager::lightPalette();
        // Each number is an index into the palette array, so a colour inserted in the middle
        // shifts the later roles and fails here. Only the first element names std::pair; the
        // list's type is deduced from it.
        for (auto [role, position] : {std::pair{VornSemanticColor::accent, 0}, {VornSemanticColor::secondaryText, 8},
                                      {VornSemanticColor::screenBackground, 9}, {VornSemanticColor::cellBackground, 11},
                                      {VornSemanticColor::backgroundGradientTop, 13},
                                      {VornSemanticColor::backgroundGradientBottom, 14},
                                      {VornSemanticColor::filledButtonText, 20}, {VornSemanticColor::primaryText, 21},
                                      {VornSemanticColor::separator, 23}}) {
            EXPECT_EQ(theme.color(role), palette[static_cast<size_t>(position)]);
            EXPECT_EQ(theme.uiColor(role), theme.color(role));
            // The comparisons above would also hold for a colour that cannot be seen.
            EXPECT_NE(theme.color(role).alpha(), 0) << position;
        }
    }
    // Position 21 is the primary text. With two identical palettes the loop above could not tell
    // whether the appearance had any effect.
    EXPECT_NE(AppThemeManager::lightPalette()[21], AppThemeManager::darkPalette()[21]);
    theme.setForcedAppearance(std::nullopt);
}

TEST(Fonts, TheRoundedFaceIsBundled) {
    // Must come before the checks: QFontInfo reports the family Qt really resolved, which is a
    // substitute when the wanted one is not available.
    Fonts::registerBundledFonts();
    EXPECT_EQ(QFontInfo(VornFonts::rounded(20, WeightTypeRounded::bold)).family(), "Comfortaa");
    EXPECT_EQ(QFontInfo(Fonts::vornBodyRegular()).family(), "Comfortaa");
}

TEST(Fonts, ScreensGetTheRoundedFaceByWeightPosition) {
    Fonts fonts;
    // The second argument is the weight's position, from regular at 0 to bold at 3.
    EXPECT_EQ(fonts.rounded(60, 0), VornFonts::rounded(60, WeightTypeRounded::regular));
    EXPECT_EQ(fonts.rounded(8, 3), VornFonts::rounded(8, WeightTypeRounded::bold));
    // Positions outside the four weights take the nearest one instead of reading past them.
    EXPECT_EQ(fonts.rounded(17, 9), VornFonts::rounded(17, WeightTypeRounded::bold));
    EXPECT_EQ(fonts.rounded(17, -1), VornFonts::rounded(17, WeightTypeRounded::regular));
}

TEST(Theme, WarningColoursAreReadableInBothAppearances) {
    auto& theme = AppThemeManager::shared();
    for (bool dark : {false, true}) {
        theme.setForcedAppearance(dark ? AppThemeManager::Appearance::dark : AppThemeManager::Appearance::light);
        const double text = theme.warningText().lightnessF();
        const double background = theme.warningBackground().lightnessF();
        // Lightness runs from 0 to 1, so the two must lie almost half the scale apart. The
        // absolute value allows dark text on light as well as light on dark.
        EXPECT_GT(std::abs(text - background), 0.45) << dark;
    }
    theme.setForcedAppearance(std::nullopt);
}

TEST(StyleKit, TheNewerSystemLookIsOffAndTheGrayIsOpaqueMidGray) {
    EXPECT_FALSE(isIOS26);
    VornColors colors;
    // The flag exists as a C++ constant and as a property read by name, and the two must agree.
    EXPECT_FALSE(colors.property("isIOS26").toBool());
    const QColor gray = VornColors::gray(VornColorProfile::first);
    EXPECT_EQ(gray.alpha(), 255);
    EXPECT_EQ(colors.gray(0), gray);
    // Readable on both palettes' backgrounds: neither near black nor near white.
    EXPECT_GT(gray.lightness(), 100);
    // Lightness runs from 0 to 255 here, so the two bounds leave 101 to 179.
    EXPECT_LT(gray.lightness(), 180);
}

TEST(Localization, TheCurrentLanguageCodeFollowsTheAppsLanguage) {
    auto& manager = LocalizationManager::shared();
    manager.setLanguage("de");
    EXPECT_EQ(UserDefaults::getCurrentLanguageCode(), "de");
    manager.setLanguage("en");
    // The second change shows that the code is not kept from the first call.
    EXPECT_EQ(UserDefaults::getCurrentLanguageCode(), "en");
}
