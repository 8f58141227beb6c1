#pragma once

#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <memory>

namespace dv::test {

// The item of that name in the item tree under `root` (Repeater delegates included).
QQuickItem* findItem(QQuickItem* root, const QString& objectName);

// The settings screens in a window's navigation stack driven by the container's `Navigation`,
// the way the app's root shows them. Create it after the test's profile. Collects every QML
// warning of its engine.
class SettingsScreenStack {
public:
    explicit SettingsScreenStack(QSize size = QSize(390, 844));
    ~SettingsScreenStack();

    QQuickWindow* window() const { return window_.get(); }
    // The screens pushed over the stack's first item.
    int depth() const;
    // The screen on top of the stack.
    QQuickItem* top() const;
    // The item of that name on the top screen; null when there is none.
    QQuickItem* find(const QString& objectName) const;
    // The text shown by the named item (a Text's `text`), searched within `within` when given.
    QString text(const QString& objectName, QQuickItem* within = nullptr) const;
    QStringList warnings() const { return warnings_; }

    // The window as drawn, after the next frame.
    QImage grab();

private:
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    QPointer<QQuickItem> stack_;
    QStringList warnings_;
};

} // namespace dv::test
