// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ScreenNavigation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQmlIntegration>
#include <functional>
#include <memory>

namespace dv {

class KeyValueStore;
class Profile;

// One row of the settings screen.
struct SettingsItem {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QUrl icon MEMBER icon)
    Q_PROPERTY(AccessoryType accessoryType MEMBER accessoryType)
    Q_PROPERTY(ItemType itemType MEMBER itemType)
    Q_PROPERTY(bool isOn MEMBER isOn)
    Q_PROPERTY(QString listAccessory READ listAccessory)

public:
    enum class AccessoryType { none, disclosureIndicator };
    Q_ENUM(AccessoryType)
    // `navigation` rows are tapped, `toggle` rows carry a switch.
    enum class ItemType { navigation, toggle };
    Q_ENUM(ItemType)

    QString id;       // fresh on every build of the sections
    QString title;    // localised
    QString subtitle; // empty: none
    QUrl icon;
    AccessoryType accessoryType = AccessoryType::none;
    ItemType itemType = ItemType::navigation;
    bool isOn = false; // the switch state when the sections were built
    std::function<void()> onTap;
    std::function<void(bool)> onSwitchToggle; // given the switch's new value

    // What the list row shows at its end: "switch", "disclosure" or "none".
    QString listAccessory() const;
};

struct SettingsSection {
    Q_GADGET
    Q_PROPERTY(QString header MEMBER header)
    Q_PROPERTY(QString footer MEMBER footer)
    Q_PROPERTY(QVariantList items READ itemList)

public:
    QString header; // empty: none
    QString footer;
    QList<SettingsItem> items;

    QVariantList itemList() const;
};

// A section an app adds to the settings screen. `position` orders the sections on the screen;
// sections with the same position keep the app's order.
struct HostAppSection {
    int position = 0;
    SettingsSection section;
};

using AppSectionsBuilder = std::function<QList<HostAppSection>()>;

// What the host's own settings screens use: the navigation they open on, the store of the
// language choice and the profile the About screen names.
struct HostSettingsServices {
    // Weak: the navigation holds the screens that hold these services.
    std::weak_ptr<ScreenNavigating> navigation;
    std::shared_ptr<KeyValueStore> defaults;
    std::shared_ptr<Profile> profile;

    // Opens the screen on the navigation while the navigation exists.
    void open(Screen screen, std::unique_ptr<QObject> viewModel) const;

    // The container's members. The app hands the settings button only its sections, so the
    // button takes the host's services from there.
    static HostSettingsServices fromContainer();
};

// The settings screen's model: the app's sections as its builder last made them, then the host's
// own (Language, About). The app keeps a
// hold of it while the screen is open to have the sections rebuilt when their state changes.
class VornAppsSettingsCoordinator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the settings button")
    Q_PROPERTY(QVariantList sections READ sectionList NOTIFY sectionsChanged)

public:
    VornAppsSettingsCoordinator(AppSectionsBuilder builder, HostSettingsServices services, QObject* parent = nullptr);

    QList<SettingsSection> sections() const { return sections_; }
    QVariantList sectionList() const;

    // Asks the builder again, so switches show the state of this moment.
    Q_INVOKABLE void refreshSections();
    // The row's actions; an id of an earlier build does nothing.
    Q_INVOKABLE void tapItem(const QString& id) const;
    Q_INVOKABLE void toggleItem(const QString& id, bool isOn) const;

signals:
    void sectionsChanged();

private:
    const SettingsItem* item(const QString& id) const;

    AppSectionsBuilder builder_;
    HostSettingsServices services_;
    QList<SettingsSection> sections_;
};

// The settings button of the host: opens the settings screen over the app's sections.
class SettingsButton {
public:
    // Runs when the screen is open, with the screen's coordinator.
    using SettingsPresented = std::function<void(VornAppsSettingsCoordinator&)>;

    SettingsButton(AppSectionsBuilder appSectionsBuilder, SettingsPresented onSettingsPresented);

    // Pushes the "Settings" screen through the container's navigation.
    void press() const;

private:
    AppSectionsBuilder appSectionsBuilder_;
    SettingsPresented onSettingsPresented_;
};

} // namespace dv
