// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>
#include <QtQmlIntegration>

namespace dv {

// Weights of the rounded face; positions 0 to 3 are used.
enum class WeightTypeRounded { regular = 0, medium = 1, semibold = 2, bold = 3 };

struct VornFonts {
    // The rounded face shipped with the app, `size` pixels high at the default text scale.
    static QFont rounded(qreal size, WeightTypeRounded weight);
};

// The app's text styles.
class Fonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont vornBodyRegular READ vornBodyRegular CONSTANT)
    Q_PROPERTY(QFont vornBodySemibold READ vornBodySemibold CONSTANT)
    Q_PROPERTY(QFont vornTitle3Semibold READ vornTitle3Semibold CONSTANT)
    Q_PROPERTY(QFont vornSubheadlineRegular READ vornSubheadlineRegular CONSTANT)

public:
    // Adds the bundled font files to the application; call once after the application exists.
    static void registerBundledFonts();

    // Every text style is multiplied by the text scale: 1 up to the usual desktop body size
    // (11 pt), then in proportion to the desktop's font, at most 2.
    static qreal textScaleFor(const QFont& desktopFont);
    // Sets the text scale from the application's font, which the platform takes from the desktop,
    // then makes the body text the application's font; call once, before the first screen is built.
    static void followDesktopTextSize();
    static void setTextScale(qreal scale);

    static QFont vornBodyRegular();
    static QFont vornBodySemibold();
    static QFont vornTitle3Semibold();
    static QFont vornSubheadlineRegular();

    // The rounded face for screens: `weight` is a WeightTypeRounded position (0 to 3).
    Q_INVOKABLE static QFont rounded(qreal size, int weight);
};

} // namespace dv
