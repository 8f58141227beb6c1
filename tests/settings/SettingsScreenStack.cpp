#include "SettingsScreenStack.h"

#include "support/TestProfile.h"

#include <QQmlComponent>
#include <QSignalSpy>

namespace dv::test {

namespace {

// The settings screens under their navigation names; pushes and pops are immediate so a test
// sees the result at once.
constexpr const char* stackSource = R"(
import QtQuick
import QtQuick.Controls
import DorezVorn

Window {
    color: Theme.screenBackground

    StackView {
        id: stack
        objectName: "stack"
        anchors.fill: parent
        focus: true
        // What the screens are pushed over, as the home screen is in the app.
        initialItem: Item {}

        readonly property var screens: ({
            "SettingsView": settingsView,
            "EditGoalView": editGoalView,
            "EditUnitView": editUnitView,
        })

        Component { id: settingsView; SettingsView {} }
        Component { id: editGoalView; EditGoalView {} }
        Component { id: editUnitView; EditUnitView {} }

        Connections {
            target: Navigation
            function onPushed(screen, viewModel) {
                stack.push(stack.screens[screen], {vm: viewModel}, StackView.Immediate).forceActiveFocus()
            }
            function onPopped() { stack.pop(StackView.Immediate) }
        }
    }
}
)";

} // namespace

QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == objectName)
            return child;
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

SettingsScreenStack::SettingsScreenStack(QSize size) {
    engine_.setOutputWarningsToStandardError(false);
    QObject::connect(&engine_, &QQmlEngine::warnings, &engine_, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            warnings_.append(error.toString());
    });
    QQmlComponent component(&engine_);
    component.setData(stackSource, QUrl(QStringLiteral("qrc:/test/SettingsScreenStack.qml")));
    window_.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!window_) {
        warnings_.append(component.errorString());
        return;
    }
    stack_ = findItem(window_->contentItem(), QStringLiteral("stack"));
    window_->resize(size);
    window_->show();
    window_->requestActivate();
    waitUntil([this] { return window_->isExposed(); });
}

SettingsScreenStack::~SettingsScreenStack() {
    window_.reset();
    processEvents();
}

int SettingsScreenStack::depth() const { return stack_ ? stack_->property("depth").toInt() - 1 : 0; }

QQuickItem* SettingsScreenStack::top() const {
    return stack_ ? stack_->property("currentItem").value<QQuickItem*>() : nullptr;
}

QQuickItem* SettingsScreenStack::find(const QString& objectName) const {
    QQuickItem* screen = top();
    return screen ? findItem(screen, objectName) : nullptr;
}

QString SettingsScreenStack::text(const QString& objectName, QQuickItem* within) const {
    const QQuickItem* item = within ? findItem(within, objectName) : find(objectName);
    return item ? item->property("text").toString() : QString();
}

QImage SettingsScreenStack::grab() {
    QSignalSpy swapped(window_.get(), &QQuickWindow::frameSwapped);
    window_->update();
    waitUntil([&swapped] { return swapped.count() > 0; });
    return window_->grabWindow();
}

} // namespace dv::test
