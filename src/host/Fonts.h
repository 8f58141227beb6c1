#pragma once

#include <QFont>
#include <QObject>
#include <QtQmlIntegration>

namespace dv {

// Weights of the rounded face; positions 0 to 3 are used.
enum class WeightTypeRounded { regular = 0, medium = 1, semibold = 2, bold = 3 };

struct VornFonts {
    // The rounded face shipped with the app at the given point size.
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

    static QFont vornBodyRegular();
    static QFont vornBodySemibold();
    static QFont vornTitle3Semibold();
    static QFont vornSubheadlineRegular();
    // The rounded face for QML: `weight` is a WeightTypeRounded position, clamped to 0-3.
    Q_INVOKABLE QFont rounded(qreal size, int weight) const;
};

} // namespace dv
