/*
 * Loads QML text into a window, finds its items by name, draws pictures of it and turns logged
 * warnings into test failures. Setup starts the recording before the engine and window exist, load
 * fills the window, and the destructor restores the message handler and checks the log. The log
 * and the previous handler are shared by the whole program, so one screen at a time may live: a
 * second would keep the recorder as its own predecessor and call it endlessly.
 */
#include "home/QmlScreen.h"

#include "host/Fonts.h"

#include <QAccessible>
#include <QDir>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QSGRendererInterface>
#include <QStringList>
#include <gtest/gtest.h>

// The app's QML module is a static plugin.
Q_IMPORT_QML_PLUGIN(DorezVornPlugin)

namespace dv::test {

namespace {

QStringList& loggedWarnings() {
    static QStringList warnings;
    return warnings;
}

QtMessageHandler& previousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Critical and fatal messages are recorded too. Everything is passed on, so the normal output
    // stays complete.
    if (type != QtDebugMsg && type != QtInfoMsg)
        loggedWarnings().append(message);
    if (previousHandler())
        previousHandler()(type, context, message);
}

QQuickItem* findItem(QQuickItem* item, const QString& objectName) {
    if (!item)
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    // Follows visual children, depth first, so with duplicate names the first in that order wins.
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

QmlScreen::Setup::Setup() {
    loggedWarnings().clear();
    previousHandler() = qInstallMessageHandler(&recordWarnings);
    // Runs once per program. Qt needs the graphics API chosen before the first window is created.
    static const bool onceForTheProgram = [] {
        Fonts::registerBundledFonts();
        QAccessible::setActive(true);
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(onceForTheProgram);
}

QmlScreen::QmlScreen(QSize size) {
    window_.resize(size);
    window_.setColor(Qt::white);
}

QmlScreen::~QmlScreen() {
    // Destroyed before the handler is restored, so warnings from tearing down the items count as
    // well.
    root_.reset();
    qInstallMessageHandler(previousHandler());
    EXPECT_TRUE(loggedWarnings().isEmpty()) << loggedWarnings().join(QLatin1Char('\n')).toStdString();
}

QQuickItem* QmlScreen::load(const QByteArray& qml, const QVariantMap& properties) {
    QQmlComponent component(&engine_);
    component.setData(qml, QUrl());
    if (!component.isReady()) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    QObject* object = component.createWithInitialProperties(properties);
    if (!object) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    root_.reset(qobject_cast<QQuickItem*>(object));
    if (!root_) {
        // The failed cast left root_ empty, so nothing else owns the object.
        delete object;
        ADD_FAILURE() << "not an item";
        return nullptr;
    }
    root_->setParentItem(window_.contentItem());
    root_->setSize(window_.size());
    window_.show();
    return root_.get();
}

QQuickItem* QmlScreen::find(const QString& objectName) const {
    QQuickItem* item = findItem(root_.get(), objectName);
    if (!item)
        ADD_FAILURE() << "no item " << objectName.toStdString();
    return item;
}

QImage QmlScreen::grab() { return window_.grabWindow(); }

void QmlScreen::savePicture(const QString& name) {
    const QString folder = QDir::current().filePath(QStringLiteral("screens"));
    QDir().mkpath(folder);
    grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QPoint centerOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace dv::test
