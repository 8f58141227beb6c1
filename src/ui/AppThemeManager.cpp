// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AppThemeManager.h"

#include "container/InjectedValues.h"
#include "platform/defaults/KeyValueStore.h"

#include <QJSEngine>

namespace dv {

namespace {

// Positions not listed stay unused by the app and are transparent.
AppThemeManager::Palette makePalette(std::initializer_list<std::pair<VornSemanticColor, QColor>> entries) {
    AppThemeManager::Palette palette;
    // Filled first because a default QColor is invalid rather than transparent. Each entry then
    // lands at its role's numeric value, so the order of the list does not matter, and a role
    // listed twice would keep its last colour.
    palette.fill(QColor(Qt::transparent));
    for (const auto& [role, colour] : entries)
        palette[static_cast<std::size_t>(role)] = colour;
    return palette;
}

} // namespace

AppThemeManager::AppThemeManager(std::shared_ptr<KeyValueStore> defaults) : defaults_(std::move(defaults)) {}

AppThemeManager& AppThemeManager::shared() { return *InjectedValues::appThemeManager().get(); }

AppThemeManager* AppThemeManager::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine could treat the object as its own and delete it while C++ code
    // still uses it.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

const AppThemeManager::Palette& AppThemeManager::lightPalette() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Palette palette = makePalette({
        {VornSemanticColor::accent, QColor(0x2F, 0x80, 0xED)},
        {VornSemanticColor::secondaryText, QColor(0x6B, 0x72, 0x80)},
        {VornSemanticColor::screenBackground, QColor(0xF7, 0xF8, 0xFA)},
        {VornSemanticColor::cellBackground, QColor(0xFF, 0xFF, 0xFF)},
        {VornSemanticColor::backgroundGradientTop, QColor(0xE8, 0xF1, 0xFD)},
        {VornSemanticColor::backgroundGradientBottom, QColor(0xF7, 0xF8, 0xFA)},
        {VornSemanticColor::filledButtonText, QColor(0xFF, 0xFF, 0xFF)},
        {VornSemanticColor::primaryText, QColor(0x11, 0x18, 0x27)},
        {VornSemanticColor::separator, QColor(0xE5, 0xE7, 0xEB)},
    });
    return palette;
}

// Lists the same nine roles as the light palette. A role added to only one of them would be
// transparent in the other appearance.
const AppThemeManager::Palette& AppThemeManager::darkPalette() {
    static const Palette palette = makePalette({
        {VornSemanticColor::accent, QColor(0x4C, 0x9A, 0xFF)},
        {VornSemanticColor::secondaryText, QColor(0x9C, 0xA3, 0xAF)},
        {VornSemanticColor::screenBackground, QColor(0x0B, 0x0F, 0x17)},
        {VornSemanticColor::cellBackground, QColor(0x1C, 0x22, 0x2E)},
        {VornSemanticColor::backgroundGradientTop, QColor(0x13, 0x23, 0x3D)},
        {VornSemanticColor::backgroundGradientBottom, QColor(0x0B, 0x0F, 0x17)},
        {VornSemanticColor::filledButtonText, QColor(0xFF, 0xFF, 0xFF)},
        {VornSemanticColor::primaryText, QColor(0xF3, 0xF4, 0xF6)},
        {VornSemanticColor::separator, QColor(0x2D, 0x34, 0x40)},
    });
    return palette;
}

QColor AppThemeManager::color(VornSemanticColor role) const {
    return (isDark() ? darkPalette() : lightPalette())[static_cast<std::size_t>(role)];
}

QColor AppThemeManager::warningText() const {
    return isDark() ? QColor(0xFD, 0xE6, 0x8A) : QColor(0x8A, 0x4B, 0x00);
}

QColor AppThemeManager::warningBackground() const {
    return isDark() ? QColor(0x45, 0x34, 0x0C) : QColor(0xFF, 0xF1, 0xC7);
}

// The inverse of name(), with an exact comparison: "dark" is found, "Dark" is not.
std::optional<AppThemeManager::Appearance> AppThemeManager::appearanceNamed(const QString& text) {
    for (const Appearance appearance : {Appearance::system, Appearance::light, Appearance::dark}) {
        if (text == name(appearance))
            return appearance;
    }
    return std::nullopt;
}

QString AppThemeManager::name(Appearance appearance) {
    switch (appearance) {
    case Appearance::light:
        return QStringLiteral("light");
    case Appearance::dark:
        return QStringLiteral("dark");
    case Appearance::system:
        break;
    }
    return QStringLiteral("system");
}

// Reads the store on each call and keeps no copy. A missing entry and an unknown text both count
// as system.
AppThemeManager::Appearance AppThemeManager::appearance() const {
    const auto stored = defaults_->string(appearanceKey);
    return stored ? appearanceNamed(*stored).value_or(Appearance::system) : Appearance::system;
}

// A forced appearance wins over the stored one, and system defers to the desktop's scheme. With
// dark stored and light forced the result is false; with dark stored and system forced, the
// desktop decides. A scheme other than preferDark counts as light.
bool AppThemeManager::isDark() const {
    switch (forcedAppearance_.value_or(appearance())) {
    case Appearance::light:
        return false;
    case Appearance::dark:
        return true;
    case Appearance::system:
        break;
    }
    return systemColorScheme_ == ColorScheme::preferDark;
}

template <typename Change>
void AppThemeManager::changing(Change&& change) {
    // Taken before the change and compared after it, so themeChanged is sent only when the
    // resolved result flips. On a desktop that prefers dark, going from system to dark leaves it
    // true and no theme signal follows.
    const bool wasDark = isDark();
    change();
    if (isDark() != wasDark)
        emit themeChanged();
}

void AppThemeManager::setAppearance(Appearance appearance) {
    // Compares with the stored choice, not the forced one. While an appearance is forced, a new
    // choice is still stored and announced, but the colours stay.
    if (appearance == this->appearance())
        return;
    changing([&] { defaults_->set(appearanceKey, name(appearance)); });
    emit appearanceChanged();
}

void AppThemeManager::setForcedAppearance(std::optional<Appearance> appearance) {
    // An empty optional lifts the override and differs from forcing system, which would still hide
    // the stored choice.
    if (appearance == forcedAppearance_)
        return;
    changing([&] { forcedAppearance_ = appearance; });
    emit appearanceChanged();
}

void AppThemeManager::setSystemColorScheme(ColorScheme scheme) {
    // Needs no equality check, since changing() stays silent when the result is the same.
    changing([&] { systemColorScheme_ = scheme; });
}

void AppThemeManager::followColorScheme(const ColorSchemePortal& portal) {
    // Applied by hand first, because the signal connected next reports only later changes. The
    // portal is not kept; Qt drops the connection when either object is destroyed.
    setSystemColorScheme(portal.colorScheme());
    connect(&portal, &ColorSchemePortal::colorSchemeChanged, this, &AppThemeManager::setSystemColorScheme);
}

} // namespace dv
