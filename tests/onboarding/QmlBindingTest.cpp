// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "container/InjectedValues.h"
#include "settings/EditGoalViewModel.h"
#include "settings/EditUnitViewModel.h"
#include "host/VornAppsSettings.h"
#include "platform/application/Application.h"
#include "support/FakeHealthPermission.h"
#include "support/PrivateSessionBus.h"
#include "support/TestProfile.h"
#include "ui/ScreenNavigation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include "app/QmlPlugins.h"

namespace dv {
namespace {

// What the screens will bind to, read the way QML reads it.
constexpr const char* bindings = R"(
import QtQuick
import DorezVorn

Item {
    property InitialViewModel flow: InitialViewModel {}
    // The editors come from C++, as the settings push them.
    required property EditGoalViewModel goals
    required property EditUnitViewModel units
    property DenyPermissionsViewModel denied: DenyPermissionsViewModel {}
    property var permissionScreen: flow.makeHealthPermissionViewModel()
    property var settings: flow.makeSettingsCoordinator()

    property bool asksPermission: flow.currentState === InitialViewState.State.requestPermission
    property string permissionTitle: permissionScreen.titleText
    property bool buttonDisabled: permissionScreen.isButtonDisabled
    property url video: permissionScreen.playerItem
    // The editor's rows, each read from its delegate's `item` as the editor's list reads them.
    Instantiator {
        id: goalRows
        model: goals.rows
        delegate: QtObject { required property var item }
    }
    readonly property var recommended: goalRows.count > 1 ? goalRows.objectAt(1).item : undefined
    property string recommendedRow: recommended.title + "|" + recommended.detail + "|" + recommended.isSelected
    property string unitsTitle: units.title
    property bool goalsDismissed: goals.shouldDismiss
    property url picture: denied.image

    function tapProceed() { permissionScreen.requestAccess() }
    function chooseLight() { goals.selectRow(0) }
    function openSettings() { settings.openSettings() }
}
)";

TEST(QmlBindingTest, ScreensCanBindToTheViewModels) {
    test::TestProfile profile;
    // The QML creates InitialViewModel and DenyPermissionsViewModel without arguments, so the
    // permission and the application must be in the container before the component is created.
    const auto permission = test::installFakeHealthPermission(HKAuthorizationStatus::notDetermined);
    const auto application = std::make_shared<Application>(test::noSessionBus());
    // Fixes the kind of device, because the picture checked below depends on it.
    application->setUserInterfaceIdiom(UserInterfaceIdiom::phone);
    InjectedValues::application().set(application);
    // Lives on the stack, owned by the test. Both editors are declared before the engine and the
    // root object, so they are destroyed after the bindings that read them.
    EditGoalViewModel goals(InjectedValues::goalManager().get(), InjectedValues::analytics().get());
    EditUnitViewModel units(InjectedValues::unitManager().get());
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(bindings, QUrl("qrc:/test/Bindings.qml"));
    // The two editors are required properties, so they have to be supplied at creation; setting
    // them afterwards would be too late and root would be null.
    const std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{"goals", QVariant::fromValue(&goals)}, {"units", QVariant::fromValue(&units)}}));
    // A type that is not registered or a syntax error in the text shows up here, with the QML
    // engine's own message.
    ASSERT_TRUE(root) << qPrintable(component.errorString());

    EXPECT_TRUE(root->property("asksPermission").toBool());
    EXPECT_EQ(root->property("permissionTitle").toString(), "Health Data Access Needed");
    EXPECT_EQ(root->property("video").toUrl(), QUrl("qrc:/video/01_Steps_InApp_Tutor.mp4"));
    EXPECT_EQ(root->property("recommendedRow").toString(), "Recommended|10\u00a0000 steps per day|true");
    EXPECT_EQ(root->property("unitsTitle").toString(), "Units");
    EXPECT_EQ(root->property("picture").toUrl(), QUrl("qrc:/pictures/iPhoneShowingAppSettings.png"));

    EXPECT_CALL(*permission, requestPermission());
    // Calls the QML function by name, and the bound property must have followed by the time it
    // returns.
    QMetaObject::invokeMethod(root.get(), "tapProceed");
    EXPECT_TRUE(root->property("buttonDisabled").toBool());

    QMetaObject::invokeMethod(root.get(), "chooseLight");
    EXPECT_TRUE(root->property("goalsDismissed").toBool());
    // Choosing row 0 must take the mark off row 1. The string is bound to the delegate's item, so
    // the change from true to false shows that the list passes the update on to rows already
    // built.
    EXPECT_EQ(root->property("recommendedRow").toString(), "Recommended|10\u00a0000 steps per day|false");

    permission->publish(HKAuthorizationStatus::sharingAuthorized);
    // The status is delivered through the event loop, so the binding still has its old value until
    // the events have run.
    test::processEvents();
    EXPECT_FALSE(root->property("asksPermission").toBool());

    QMetaObject::invokeMethod(root.get(), "openSettings");
    // The container hands out the navigation under a more general type; the cast gives access to
    // the stack of screens, where the settings opened from QML must now be on top.
    const auto navigator = std::dynamic_pointer_cast<ScreenNavigator>(InjectedValues::navigation().get());
    ASSERT_TRUE(navigator);
    EXPECT_EQ(navigator->topScreen(), Screen::settingsView);
    // Confirms that the screen came with the view model it needs; a wrong type gives null and
    // stops the test before sections() is read.
    const auto* frame = qobject_cast<VornAppsSettingsCoordinator*>(navigator->topViewModel());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->sections().at(0).items.size(), 5);
}

} // namespace
} // namespace dv
