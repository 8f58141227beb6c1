// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingNavigation.h"
#include "app/ScreenPages.h"
#include "host/VornAppsSettings.h"
#include "support/TestProfile.h"
#include "ui/ScreenNavigation.h"

#include <QAbstractItemModelTester>
#include <QMetaEnum>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace dv {
namespace {

// Checks the settings frame, the button that opens it and the navigator that holds pushed screens,
// without the app's real section. Small helpers make items and sections whose ids and headers
// derive from a title, so a test can address a row or read the order from text alone. The frame
// calls a provider function for its sections at construction and on each refresh, and it finds row
// actions by id in the latest build. The navigator tests cover the rows of its model, the life of
// its view models and the loading of each screen's page.
SettingsItem namedItem(const QString& title, std::function<void()> onTap = {},
                       std::function<void(bool)> onSwitchToggle = {}) {
    SettingsItem item;
    item.id = title + QStringLiteral("-id");
    item.title = title;
    item.onTap = std::move(onTap);
    item.onSwitchToggle = std::move(onSwitchToggle);
    return item;
}

// The title serves as both the header and the only row, so order can be checked by headers alone.
HostAppSection sectionAt(int position, const QString& title) {
    HostAppSection appSection;
    appSection.position = position;
    appSection.section.header = title;
    appSection.section.items = {namedItem(title)};
    return appSection;
}

// The host's own sections have no header and show up as empty strings, so they still count in a
// comparison.
QStringList headers(const VornAppsSettingsCoordinator& frame) {
    QStringList list;
    for (const SettingsSection& section : frame.sections())
        list.append(section.header);
    return list;
}

TEST(SettingsFrameTest, SectionsAreOrderedByPositionAndRebuiltOnRefresh) {
    int builds = 0;
    VornAppsSettingsCoordinator frame([&builds] {
        ++builds;
        // Positions 3, 1, 3 give "account", "app", "app 2": equal positions have to keep the order
        // in which the provider listed them.
        return QList<HostAppSection>{sectionAt(3, "app"), sectionAt(1, "account"), sectionAt(3, "app 2")};
    }, HostSettingsServices::fromContainer());
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(headers(frame), (QStringList{"account", "app", "app 2", "", ""}))
        << "the host's own sections follow the app's";

    QSignalSpy changes(&frame, &VornAppsSettingsCoordinator::sectionsChanged);
    frame.refreshSections();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(changes.count(), 1);

    // What a view binds to.
    const QVariantList sections = frame.sectionList();
    // Three sections from the provider and two from the host.
    ASSERT_EQ(sections.size(), 5);
    const auto first = sections.at(0).value<SettingsSection>();
    EXPECT_EQ(first.header, "account");
    ASSERT_EQ(first.itemList().size(), 1);
    EXPECT_EQ(first.itemList().at(0).value<SettingsItem>().title, "account");
}

TEST(SettingsFrameTest, ARowShowsASwitchForToggleItemsAndAChevronForDisclosures) {
    using Accessory = SettingsItem::AccessoryType;
    using Type = SettingsItem::ItemType;
    // The item type wins: a toggle shows a switch even when it asks for a disclosure indicator.
    // The accessory matters only for navigation items.
    const std::tuple<Type, Accessory, const char*> cases[] = {
        {Type::toggle, Accessory::none, "switch"},
        {Type::toggle, Accessory::disclosureIndicator, "switch"},
        {Type::navigation, Accessory::disclosureIndicator, "disclosure"},
        {Type::navigation, Accessory::none, "none"},
    };
    for (const auto& [type, accessory, shown] : cases) {
        SettingsItem item;
        item.itemType = type;
        item.accessoryType = accessory;
        EXPECT_EQ(item.listAccessory(), shown);
    }
}

TEST(SettingsFrameTest, RowActionsAreFoundByTheIdOfTheCurrentBuild) {
    QStringList calls;
    int build = 0;
    // The provider already runs inside the constructor below, when this is still null. That works
    // because only the tap action uses it, and taps come after it is set.
    VornAppsSettingsCoordinator* frame = nullptr;
    VornAppsSettingsCoordinator owner([&] {
        ++build;
        HostAppSection appSection;
        appSection.section.items = {
            namedItem(QStringLiteral("tap%1").arg(build),
                      [&] {
                          calls.append("tap");
                          frame->refreshSections(); // an action may rebuild the rows it came from
                      }),
            namedItem(QStringLiteral("switch%1").arg(build), {},
                      [&](bool isOn) { calls.append(isOn ? "on" : "off"); }),
        };
        return QList<HostAppSection>{appSection};
    }, HostSettingsServices::fromContainer());
    frame = &owner;

    // The first build has the ids tap1-id and switch1-id. This tap refreshes the frame, so from
    // here on only tap2-id and switch2-id exist.
    owner.tapItem("tap1-id");
    EXPECT_EQ(build, 2);
    owner.tapItem("tap1-id");          // a row of an earlier build
    owner.toggleItem("tap2-id", true); // a row without a switch
    owner.tapItem("switch2-id");       // a row without a tap action
    owner.toggleItem("switch2-id", false);
    owner.toggleItem("nothing", true);
    // Of the six calls only the first tap and the matching toggle get through; an unknown id or a
    // missing action is ignored.
    EXPECT_EQ(calls, (QStringList{"tap", "off"}));
}

TEST(SettingsFrameTest, ButtonPushesTheSettingsScreenAndHandsItsCoordinatorToTheApp) {
    test::TestProfile profile;
    const auto navigation = test::installRecordingNavigation();
    VornAppsSettingsCoordinator* presented = nullptr;
    const SettingsButton button([] { return QList<HostAppSection>{sectionAt(3, "app")}; },
                                [&presented](VornAppsSettingsCoordinator& frame) { presented = &frame; });
    button.press();
    EXPECT_EQ(navigation->screens, QList<Screen>{Screen::settingsView});
    // The callback receives the very object that was pushed, not a second frame.
    EXPECT_EQ(presented, navigation->last<VornAppsSettingsCoordinator>());
    ASSERT_TRUE(presented);
    EXPECT_EQ(headers(*presented), (QStringList{"app", "", ""}));
}

TEST(ScreenNavigatorTest, PushedScreensAreRowsOnTopAndTheirViewModelsGoWithThem) {
    ScreenNavigator navigator(pageOf, nullptr);
    // Checks the item model's contract on each insertion and removal, and aborts the run on a
    // violation.
    QAbstractItemModelTester tester(&navigator, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&navigator, &QAbstractItemModel::rowsInserted);
    auto first = std::make_unique<QObject>();
    // Turns null when the object is destroyed, which makes the end of the view model's life
    // visible after ownership has moved to the navigator.
    const QPointer<QObject> firstViewModel = first.get();
    navigator.push(Screen::settingsView, std::move(first));
    navigator.push(Screen::editGoalView, std::make_unique<QObject>());
    EXPECT_EQ(navigator.depth(), 2);
    EXPECT_EQ(navigator.rowCount(), 2);
    EXPECT_EQ(navigator.topScreen(), Screen::editGoalView);
    ASSERT_EQ(inserted.count(), 2);
    // The outer index picks the second insertion, the inner one the signal's first-row argument,
    // which is 1 for a second screen.
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 1) << "a push adds the top row";

    // Roles are looked up by name, since the names are what QML uses and the numbers may change.
    const QHash<int, QByteArray> roles = navigator.roleNames();
    const QModelIndex bottom = navigator.index(0);
    EXPECT_EQ(navigator.data(bottom, roles.key("screen")).value<Screen>(), Screen::settingsView);
    EXPECT_EQ(navigator.data(bottom, roles.key("page")).toUrl(), pageOf(Screen::settingsView));
    EXPECT_EQ(navigator.data(bottom, roles.key("viewModel")).value<QObject*>(), firstViewModel.data());

    navigator.pop();
    EXPECT_EQ(navigator.topScreen(), Screen::settingsView);
    EXPECT_EQ(navigator.topViewModel(), firstViewModel.data());
    navigator.pop();
    EXPECT_EQ(navigator.depth(), 0);
    EXPECT_EQ(navigator.topScreen(), std::nullopt);
    EXPECT_EQ(navigator.topViewModel(), nullptr);
    // A closing view may still read its view model until the event loop turns.
    EXPECT_TRUE(firstViewModel);
    test::processEvents();
    // Deferred deletions are sent explicitly, because processing events outside a running event
    // loop may leave them pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(firstViewModel);

    navigator.pop(); // nothing left
    EXPECT_EQ(navigator.depth(), 0);
}

TEST(ScreenNavigatorTest, EveryScreenHasAPageThatLoads) {
    test::TestProfile profile;
    QQmlEngine engine;
    // Walks the enum's meta data, so a newly added screen is tested without a change here.
    const QMetaEnum screens = QMetaEnum::fromType<Screen>();
    for (int i = 0; i < screens.keyCount(); ++i) {
        const auto screen = static_cast<Screen>(screens.value(i));
        SCOPED_TRACE(screens.key(i));
        const QUrl page = pageOf(screen);
        ASSERT_TRUE(page.isValid());
        QQmlComponent component(&engine, page);
        // Ready means that the page and the types it uses were loaded and compiled. No object is
        // created, so bindings to a view model are not exercised.
        EXPECT_EQ(component.status(), QQmlComponent::Ready) << component.errorString().toStdString();
    }
}

} // namespace
} // namespace dv
