// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ScreenHarness.h"

#include "app/AppWindow.h"
#include "app/SceneDelegate.h"
#include "support/TestProfile.h"
#include "ui/Fonts.h"

#include <QAccessibleActionInterface>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

namespace dv::test {

namespace {

ScreenHarness*& currentHarness() {
    static ScreenHarness* harness = nullptr;
    return harness;
}

// The item of that objectName under `item` (itself included); with `visibleOnly`, hidden
// items and what they hold are passed over.
QQuickItem* findUnder(QQuickItem* item, const QString& objectName, bool visibleOnly) {
    if (!item || (visibleOnly && !item->isVisible()))
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findUnder(child, objectName, visibleOnly))
            return found;
    }
    return nullptr;
}

bool waitForExposed(QQuickWindow* window) {
    return waitUntil([window] { return window->isExposed(); });
}

// The software renderer keeps the texture of a picture QML's picture cache holds, and deletes it
// only in a frame drawn after the cache let the picture go; at exit neither happens, and the
// texture and its pixels are lost with the render context. Empties the cache, then draws that frame.
void releaseCachedPictures() {
    QQuickWindow window;
    window.releaseResources();
    window.grabWindow();
}

} // namespace

ScreenHarness::ScreenHarness() : engine_(std::make_unique<QQmlApplicationEngine>()) {
    static const bool onceForTheProgram = [] {
        Fonts::registerBundledFonts();
        // Screen readers' view of the items, and pictures that do not depend on a GPU.
        QAccessible::setActive(true);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(onceForTheProgram);
    engine_->setOutputWarningsToStandardError(false);
    QObject::connect(engine_.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            warnings_ << error.toString();
    });
    currentHarness() = this;
    previousHandler_ = qInstallMessageHandler(&ScreenHarness::handleMessage);
}

ScreenHarness::~ScreenHarness() {
    scene_.reset();
    root_.reset();
    ownWindow_.reset();
    // Items a Loader or the screen stack let go of are deleted later; they must go before their engine,
    // or a running animation of theirs writes through a dead engine.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine_.reset();
    releaseCachedPictures();
    qInstallMessageHandler(previousHandler_);
    currentHarness() = nullptr;
    expectNoWarnings();
}

void ScreenHarness::handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    ScreenHarness* harness = currentHarness();
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    // Console messages and the engine's own warnings that do not arrive through `warnings`.
    if (harness && type != QtDebugMsg && type != QtInfoMsg && (category == "qml" || category == "js" || category.startsWith("qt.qml")))
        harness->warnings_ << message;
    else if (harness && harness->previousHandler_)
        harness->previousHandler_(type, context, message);
}

QQuickWindow* ScreenHarness::loadWindow(QSize size, const QVariantMap& initialProperties) {
    auto* engine = static_cast<QQmlApplicationEngine*>(engine_.get());
    engine->setInitialProperties(initialProperties);
    engine->load(QUrl(QString::fromLatin1(mainQmlUrl)));
    if (engine->rootObjects().isEmpty()) {
        ADD_FAILURE() << "the window did not load: " << warnings_.join('\n').toStdString();
        return nullptr;
    }
    window_ = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
    if (!window_)
        return nullptr;
    window_->resize(size);
    scene_ = std::make_unique<SceneDelegate>();
    scene_->willConnect(window_, {});
    window_->show();
    window_->requestActivate();
    EXPECT_TRUE(waitForExposed(window_));
    return window_;
}

QQuickItem* ScreenHarness::loadItem(const QByteArray& qml, const QVariantMap& initialProperties, QSize size) {
    QQmlComponent component(engine_.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/screen-test.qml")));
    if (component.status() != QQmlComponent::Ready) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    ownWindow_ = std::make_unique<QQuickWindow>();
    window_ = ownWindow_.get();
    window_->resize(size);
    QObject* object = component.createWithInitialProperties(initialProperties);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        ADD_FAILURE() << "not an item: " << component.errorString().toStdString();
        delete object;
        return nullptr;
    }
    root_.reset(item);
    item->setParentItem(window_->contentItem());
    item->setSize(size);
    QObject::connect(window_, &QQuickWindow::widthChanged, item, [item](int width) { item->setWidth(width); });
    QObject::connect(window_, &QQuickWindow::heightChanged, item, [item](int height) { item->setHeight(height); });
    window_->show();
    window_->requestActivate();
    EXPECT_TRUE(waitForExposed(window_));
    item->forceActiveFocus();
    return item;
}

QQuickItem* ScreenHarness::find(const QString& objectName) const {
    return window_ ? findUnder(window_->contentItem(), objectName, true) : nullptr;
}

QQuickItem* ScreenHarness::findIn(QQuickItem* root, const QString& objectName) {
    return findUnder(root, objectName, false);
}

QQuickItem* ScreenHarness::item(const QString& objectName) const {
    QQuickItem* found = window_ ? findIn(window_->contentItem(), objectName) : nullptr;
    if (!found)
        ADD_FAILURE() << "no item " << objectName.toStdString();
    return found;
}

QQuickItem* ScreenHarness::waitFor(const QString& objectName) const {
    QQuickItem* found = nullptr;
    waitUntil([&] { return (found = find(objectName)) != nullptr; });
    return found;
}

QString ScreenHarness::text(const QQuickItem* item) {
    return item ? item->property("text").toString() : QString();
}

QAccessibleInterface* ScreenHarness::accessible(QQuickItem* item) {
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

bool ScreenHarness::press(QQuickItem* item) {
    QAccessibleInterface* interface = accessible(item);
    if (!interface || !interface->actionInterface())
        return false;
    interface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

void ScreenHarness::click(QQuickItem* item) {
    if (!item || !window_) {
        ADD_FAILURE() << "nothing to click";
        return;
    }
    // Positioners place their children when the window polishes; a click before that misses.
    EXPECT_TRUE(QQuickTest::qWaitForPolish(window_));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void ScreenHarness::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_, key, modifiers);
}

QImage ScreenHarness::grab() {
    if (!window_)
        return {};
    window_->update();
    processEvents();
    return window_->grabWindow();
}

void ScreenHarness::savePicture(const QString& name) {
    const QString folder = QDir::current().filePath(QStringLiteral("screens"));
    QDir().mkpath(folder);
    grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void ScreenHarness::allowWarning(const QString& text) {
    allowed_ << text;
}

void ScreenHarness::expectNoWarnings() {
    QStringList unexpected;
    for (const QString& warning : warnings_) {
        const bool known = std::any_of(allowed_.begin(), allowed_.end(),
                                       [&](const QString& text) { return warning.contains(text); });
        if (!known)
            unexpected << warning;
    }
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join('\n').toStdString();
    warnings_.clear();
}

} // namespace dv::test
