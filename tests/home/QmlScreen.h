#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace dv::test {

// One screen of the app's QML module in an offscreen window drawn by the software renderer.
// Every warning logged while it lives fails the running test.
class QmlScreen {
public:
    explicit QmlScreen(QSize size = {390, 844});
    ~QmlScreen();
    QmlScreen(const QmlScreen&) = delete;
    QmlScreen& operator=(const QmlScreen&) = delete;

    // Creates the QML text (which imports DorezVorn) with its required properties, filling the
    // window; null (and a failure) when it does not load.
    QQuickItem* load(const QByteArray& qml, const QVariantMap& properties = {});
    QQuickItem* root() const { return root_.get(); }
    QQuickWindow& window() { return window_; }

    // The visible or hidden item of that objectName; fails the test when there is none.
    QQuickItem* find(const QString& objectName) const;
    // Draws the window as a user sees it.
    QImage grab();
    // Saves the picture under the build folder (for looking at it), by name.
    void savePicture(const QString& name);

private:
    // Set up before the window exists: warnings are recorded, fonts and the software renderer are in place.
    struct Setup {
        Setup();
    } setup_;
    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<QQuickItem> root_;
};

// An item's centre in window coordinates, for QTest mouse events.
QPoint centerOf(const QQuickItem* item);

} // namespace dv::test
