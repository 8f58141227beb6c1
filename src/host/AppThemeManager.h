/*
 * Declares the app's theme: colours looked up by role, with a light and a dark palette and a flag
 * for which is in use. The named getters pass their role to color(), so QML properties and C++
 * callers get the same value, while the two warning colours stand apart from the roles. All
 * properties share themeChanged, so one signal makes every bound colour refresh together. The
 * constructor is private, and callers reach the instance through shared() or, from QML, create().
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

// Forward declarations are enough, as create() only takes pointers to these types.
class QQmlEngine;
class QJSEngine;

#include <array>

namespace dv {

// Colours by role. The value is the role's position in the palette.
enum class VornSemanticColor {
    // The numbers are written out because the roles in use skip positions. Renumbering one would
    // make it name a different palette entry.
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

// The app's colours in a light and a dark palette.
class AppThemeManager : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY themeChanged)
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
    // Must stay above the highest role: separator is 23, so 24 entries just hold it.
    static constexpr int paletteSize = 24;
    using Palette = std::array<QColor, paletteSize>;

    // The instance whose signal other classes connect to, such as RingAppearance; a second one
    // would change without them hearing it.
    static AppThemeManager& shared();
    // The QML singleton is the shared instance.
    static AppThemeManager* create(QQmlEngine*, QJSEngine*);

    QColor color(VornSemanticColor role) const;
    // The same colour, for code that draws without the view layer (the window tint).
    QColor uiColor(VornSemanticColor role) const { return color(role); }

    bool isDark() const { return dark_; }
    void setDark(bool dark);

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
    void themeChanged();

private:
    AppThemeManager() = default;
    // Light until setDark says otherwise.
    bool dark_ = false;
};

} // namespace dv
