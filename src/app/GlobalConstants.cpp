#include "app/GlobalConstants.h"

#include "container/InjectedValues.h"
#include "platform/application/Application.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QScreen>
#include <QWindow>

namespace dv {

namespace {

UserInterfaceIdiom currentIdiom() {
    return InjectedValues::application().get()->userInterfaceIdiom();
}

} // namespace

bool GlobalConstants::isIPad() {
    return currentIdiom() != UserInterfaceIdiom::phone;
}

bool GlobalConstants::isSplitOrSlideOver() {
    const QScreen* mainScreen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                    ? QGuiApplication::primaryScreen()
                                    : nullptr;
    if (!mainScreen)
        return false;
    QWindow window;
    window.setGeometry(mainScreen->geometry());
    return window.screen() && window.geometry() != window.screen()->geometry();
}

SystemHelper& SystemHelper::shared() {
    static auto* helper = new SystemHelper(); // lives for the process
    return *helper;
}

SystemHelper* SystemHelper::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

bool SystemHelper::isTablet() const {
    return currentIdiom() == UserInterfaceIdiom::pad;
}

} // namespace dv
