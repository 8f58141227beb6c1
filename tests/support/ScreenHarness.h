// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QByteArray>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace dv {
class SceneDelegate;
}

namespace dv::test {

// Loads the app's QML offscreen the way the app does, for screen tests: the whole window, or one
// component in a window of its own. Every QML warning and console message is collected; `expectNoWarnings`
// (run by the destructor too) fails the test on any. Tests make the container first (a TestProfile
// or a HealthFixture: temporary profile, fixed clock and zone).
class ScreenHarness {
public:
    static inline const QSize phone{390, 844};
    static inline const QSize tablet{1024, 768};

    ScreenHarness();
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    // The app's window, shown and exposed at the size, connected to a scene as the app does: the
    // host's welcome page on a new profile, else the app's UI. The properties are the window's
    // initial ones (see startScreenProperties).
    QQuickWindow* loadWindow(QSize size = phone, const QVariantMap& initialProperties = {});
    // QML text (its imports included) whose root is an Item, made with the initial properties
    // (required ones among them) and shown filling a window of the size.
    QQuickItem* loadItem(const QByteArray& qml, const QVariantMap& initialProperties = {}, QSize size = phone);

    QQmlEngine& engine() { return *engine_; }
    QQuickWindow* window() const { return window_; }

    // The visible item of that objectName anywhere in the window; null when there is none.
    QQuickItem* find(const QString& objectName) const;
    // The item of that objectName, visible or hidden; fails the test when there is none.
    QQuickItem* item(const QString& objectName) const;
    // The item of that objectName under `root` (itself included), visible or hidden; null when none.
    static QQuickItem* findIn(QQuickItem* root, const QString& objectName);
    // Waits until a visible item of that objectName exists.
    QQuickItem* waitFor(const QString& objectName) const;
    // The item's text property.
    static QString text(const QQuickItem* item);

    // The screen reader's view of an item (null for items without accessible properties).
    static QAccessibleInterface* accessible(QQuickItem* item);
    // Runs the item's accessible press action, as a screen reader would.
    static bool press(QQuickItem* item);

    // A left click at the item's centre.
    void click(QQuickItem* item);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The window as drawn now (after a rendered frame).
    QImage grab();
    // Saves the window as drawn under the test's working folder (screens/NAME.png), to look at.
    void savePicture(const QString& name);

    // Every QML warning and console message so far.
    const QStringList& warnings() const { return warnings_; }
    // Forgets the warnings that contain the text (a known, harmless message of a back end).
    void allowWarning(const QString& text);
    void expectNoWarnings();

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> ownWindow_;
    std::unique_ptr<QObject> root_;
    std::unique_ptr<SceneDelegate> scene_;
    QQuickWindow* window_ = nullptr;
    QStringList warnings_;
    QStringList allowed_;
    QtMessageHandler previousHandler_ = nullptr;
};

} // namespace dv::test
