// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/appearance/ColorSchemePortal.h"

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

#include <array>
#include <memory>
#include <optional>

class QQmlEngine;
class QJSEngine;

namespace dv {

class KeyValueStore;

// Colours by role. The value is the role's position in the palette.
enum class VornSemanticColor {
    accent = 0,
    secondaryText = 8,
    screenBackground = 9,
    cellBackground = 11,
    backgroundGradientTop = 13,
    backgroundGradientBottom = 14,
    filledButtonText = 20,
    primaryText = 21,
    separator = 23,
};

// The app's colours in a light and a dark palette. The palette follows the user's appearance
// choice, stored in the profile's defaults; "system" (the default) follows the desktop's
// colour-scheme preference and is light when the desktop states none. A forced appearance (the
// command line's --appearance) wins over both for the run.
class AppThemeManager : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(Appearance appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(bool appearanceForced READ isAppearanceForced NOTIFY appearanceChanged)
    Q_PROPERTY(bool dark READ isDark NOTIFY themeChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY themeChanged)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY themeChanged)
    Q_PROPERTY(QColor screenBackground READ screenBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor cellBackground READ cellBackground NOTIFY themeChanged)
    Q_PROPERTY(QColor backgroundGradientTop READ backgroundGradientTop NOTIFY themeChanged)
    Q_PROPERTY(QColor backgroundGradientBottom READ backgroundGradientBottom NOTIFY themeChanged)
    Q_PROPERTY(QColor filledButtonText READ filledButtonText NOTIFY themeChanged)
    Q_PROPERTY(QColor primaryText READ primaryText NOTIFY themeChanged)
    Q_PROPERTY(QColor separator READ separator NOTIFY themeChanged)
    Q_PROPERTY(QColor warningText READ warningText NOTIFY themeChanged)
    Q_PROPERTY(QColor warningBackground READ warningBackground NOTIFY themeChanged)

public:
    enum class Appearance { system, light, dark };
    Q_ENUM(Appearance)

    // The defaults key of the user's choice: "system", "light" or "dark".
    static inline const QString appearanceKey = QStringLiteral("appearance");

    static constexpr int paletteSize = 24;
    using Palette = std::array<QColor, paletteSize>;

    // Keeps the user's choice in the defaults store.
    explicit AppThemeManager(std::shared_ptr<KeyValueStore> defaults);

    // The registry's theme manager; valid until the registry is reset.
    static AppThemeManager& shared();
    // The QML singleton is the shared instance.
    static AppThemeManager* create(QQmlEngine*, QJSEngine*);

    QColor color(VornSemanticColor role) const;
    // The same colour, for code that draws without the view layer (the window tint).
    QColor uiColor(VornSemanticColor role) const { return color(role); }

    // The user's choice in the profile's defaults; system when absent or unknown.
    Appearance appearance() const;
    // Stores the choice; the palette follows unless an appearance is forced for the run.
    void setAppearance(Appearance appearance);
    // For this run only, over the stored choice; none returns to the stored choice.
    void setForcedAppearance(std::optional<Appearance> appearance);
    bool isAppearanceForced() const { return forcedAppearance_.has_value(); }
    // What the desktop prefers; only consulted when the appearance is "system".
    void setSystemColorScheme(ColorScheme scheme);
    // Takes the portal's scheme now and at every change.
    void followColorScheme(const ColorSchemePortal& portal);

    // The palette in use is the dark one.
    bool isDark() const;

    // "system", "light", "dark"; none for any other name.
    static std::optional<Appearance> appearanceNamed(const QString& text);
    static QString name(Appearance appearance);

    QColor accent() const { return color(VornSemanticColor::accent); }
    QColor secondaryText() const { return color(VornSemanticColor::secondaryText); }
    QColor screenBackground() const { return color(VornSemanticColor::screenBackground); }
    QColor cellBackground() const { return color(VornSemanticColor::cellBackground); }
    QColor backgroundGradientTop() const { return color(VornSemanticColor::backgroundGradientTop); }
    QColor backgroundGradientBottom() const { return color(VornSemanticColor::backgroundGradientBottom); }
    QColor filledButtonText() const { return color(VornSemanticColor::filledButtonText); }
    QColor primaryText() const { return color(VornSemanticColor::primaryText); }
    QColor separator() const { return color(VornSemanticColor::separator); }

    // The app's own named colours ("WarningText", "WarningBackground"), outside the palette.
    QColor warningText() const;
    QColor warningBackground() const;

    static const Palette& lightPalette();
    static const Palette& darkPalette();

signals:
    void appearanceChanged();
    void themeChanged();

private:
    // Runs a change and announces the palette when it flipped.
    template <typename Change>
    void changing(Change&& change);

    const std::shared_ptr<KeyValueStore> defaults_;
    std::optional<Appearance> forcedAppearance_;
    ColorScheme systemColorScheme_ = ColorScheme::noPreference;
};

} // namespace dv
