// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The light and dark palettes: the desktop's colour-scheme preference through the settings
// portal, the user's stored choice and the command line's override.
#include "app/cli/CommandLine.h"
#include "activity/UserDefaults.h"
#include "container/InjectedValues.h"
#include "home/RingAppearance.h"
#include "ui/AppThemeManager.h"
#include "platform/appearance/ColorSchemePortal.h"
#include "support/PrivateSessionBus.h"
#include "support/TestProfile.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::waitUntil;
using Appearance = AppThemeManager::Appearance;

// Used both to register the object and to send signals, so a signal from another connection
// differs from the portal's own only in its sender.
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The desktop's settings portal on a bus: answers Read for the colour scheme and announces changes.
class SettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    SettingsPortal(QDBusConnection bus, uint scheme) : bus_(std::move(bus)), scheme_(scheme) {
        // The object is registered before the name is claimed, so a client that sees the name can
        // already call Read. When the first step fails, the name is not claimed and `serving`
        // stays false.
        serving = bus_.registerObject(portalPath, this, QDBusConnection::ExportAllSlots) &&
                  bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    // The user picks another scheme in the desktop's settings.
    void change(uint scheme, const QString& settingNamespace = QStringLiteral("org.freedesktop.appearance"),
                const QString& key = QStringLiteral("color-scheme")) {
        scheme_ = scheme;
        emitSettingChanged(bus_, settingNamespace, key, scheme);
    }

    // Static, with the connection passed in, so a test can send the same signal from a connection
    // that does not own the portal's name.
    static void emitSettingChanged(QDBusConnection bus, const QString& settingNamespace, const QString& key, uint scheme) {
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
        // The QDBusVariant makes the third argument a D-Bus variant (signature ssv). A bare uint
        // would go out as ssu, which is another signature.
        signal << settingNamespace << key << QVariant::fromValue(QDBusVariant(scheme));
        // Only queues the message; nothing has arrived when this returns, so tests wait for the
        // effect.
        bus.send(signal);
    }

    bool serving = false;
    // Calls of Read, for any key. It lets a test tell a value that was read from one that came
    // with a signal.
    int reads = 0;

public slots:
    // The portal wraps the value in one variant more than the signal does.
    QDBusVariant Read(const QString& settingNamespace, const QString& key) {
        ++reads;
        if (settingNamespace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant());
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme_)));
    }

private:
    QDBusConnection bus_;
    uint scheme_;
};

constexpr uint preferDark = 1;
constexpr uint preferLight = 2;

// The theme manager is shared by the whole process and outlives each test, while the stored choice
// belongs to the temporary profile. What the manager itself holds must therefore be put back by
// hand.
class AppearanceTest : public ::testing::Test {
protected:
    // Without this, a test that ends with a dark desktop would start the next one dark. The body
    // runs before the members are destroyed, so the profile still exists while the theme is reset.
    ~AppearanceTest() override {
        theme.setForcedAppearance(std::nullopt);
        theme.setSystemColorScheme(ColorScheme::noPreference);
    }
    // Declared before `theme`, so the fresh container is in place before the shared manager is
    // fetched.
    test::TestProfile profile;
    AppThemeManager& theme = AppThemeManager::shared();
};

TEST_F(AppearanceTest, FollowsTheDesktopsColourSchemeFromStartAndOnEveryChange) {
    test::PrivateSessionBus bus;
    if (!bus.isRunning())
        GTEST_SKIP() << "dbus-daemon is not available";
    // The portal and the app get separate connections, so calls and signals really cross the bus.
    // The portal is up before the client exists, so the first read finds it.
    SettingsPortal desktop(bus.connect(QStringLiteral("portal")), preferDark);
    ASSERT_TRUE(desktop.serving);
    // Made before the theme follows the portal, so the switch to dark at start is counted too.
    QSignalSpy themeChanges(&theme, &AppThemeManager::themeChanged);

    const ColorSchemePortal portal(bus.connect(QStringLiteral("app")));
    theme.followColorScheme(portal);
    // The portal object lives on this thread, so its Read slot runs only while events are
    // processed here.
    ASSERT_TRUE(waitUntil([&] { return theme.isDark(); })) << "read at start";
    EXPECT_EQ(portal.colorScheme(), ColorScheme::preferDark);
    EXPECT_EQ(theme.accent(), AppThemeManager::darkPalette()[0]);
    EXPECT_EQ(themeChanges.count(), 1);

    desktop.change(preferLight);
    ASSERT_TRUE(waitUntil([&] { return !theme.isDark(); }));
    EXPECT_EQ(themeChanges.count(), 2);

    // Other settings, and a peer that only pretends to be the portal, change nothing.
    desktop.change(preferDark, QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"));
    desktop.change(preferDark, QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"));
    // Path, interface, name and values match a genuine change to dark; only the sender differs.
    // Acting on it would turn the theme dark and raise the count above 2.
    SettingsPortal::emitSettingChanged(bus.connect(QStringLiteral("spoofer")), QStringLiteral("org.freedesktop.appearance"),
                                       QStringLiteral("color-scheme"), preferDark);
    // Also a marker: signals of one connection arrive in the order sent, so once 0 is seen, the
    // portal's two signals about other settings have been handled. The theme is light before and
    // after, so the wait looks at the portal's scheme and not at isDark().
    desktop.change(0);  // no preference: light
    ASSERT_TRUE(waitUntil([&] { return portal.colorScheme() == ColorScheme::noPreference; }));
    EXPECT_FALSE(theme.isDark());
    EXPECT_EQ(themeChanges.count(), 2);

    // The ring's faint track follows the palette.
    RingAppearance ring;
    QSignalSpy trackChanges(&ring, &RingAppearance::trackOpacityChanged);
    EXPECT_DOUBLE_EQ(ring.trackOpacity(), 0.1);

    desktop.change(7);  // unknown values count as no preference
    desktop.change(preferDark);
    ASSERT_TRUE(waitUntil([&] { return theme.isDark(); }));
    // Still the single read from the start: every later change was taken from the value in the
    // signal.
    EXPECT_EQ(desktop.reads, 1);
    EXPECT_DOUBLE_EQ(ring.trackOpacity(), 0.4);
    EXPECT_EQ(trackChanges.count(), 1);
}

TEST_F(AppearanceTest, WithoutAPortalOrABusTheAppIsLight) {
    test::PrivateSessionBus bus;
    // No skip here, unlike above: the half without a bus needs no daemon and runs everywhere.
    if (bus.isRunning()) {
        const ColorSchemePortal portal(bus.connect(QStringLiteral("app")));
        theme.followColorScheme(portal);
        test::processEvents();
        EXPECT_EQ(portal.colorScheme(), ColorScheme::noPreference);
        EXPECT_FALSE(theme.isDark());
    }
    const ColorSchemePortal noBus(test::noSessionBus());
    theme.followColorScheme(noBus);
    EXPECT_EQ(noBus.colorScheme(), ColorScheme::noPreference);
    EXPECT_FALSE(theme.isDark());
}

TEST_F(AppearanceTest, TheStoredChoiceWinsOverTheDesktopAndTheCommandLineOverBoth) {
    QSignalSpy appearanceChanges(&theme, &AppThemeManager::appearanceChanged);
    // Set directly on the manager, so this test needs no bus.
    theme.setSystemColorScheme(ColorScheme::preferDark);
    EXPECT_EQ(theme.appearance(), Appearance::system);
    EXPECT_TRUE(theme.isDark());

    struct Case {
        Appearance stored;
        std::optional<Appearance> forced;
        bool dark;
    };
    // The desktop stays dark throughout, so a light result can only come from the stored or the
    // forced choice. In the last row the stored choice is system, which alone would give dark, and
    // the forced light makes it false.
    const Case cases[] = {
        {Appearance::light, std::nullopt, false},      {Appearance::dark, std::nullopt, true},
        {Appearance::system, std::nullopt, true},      {Appearance::dark, Appearance::light, false},
        {Appearance::light, Appearance::dark, true},   {Appearance::system, Appearance::light, false},
    };
    for (const Case& c : cases) {
        theme.setAppearance(c.stored);
        theme.setForcedAppearance(c.forced);
        EXPECT_EQ(theme.isDark(), c.dark) << AppThemeManager::name(c.stored).toStdString();
        EXPECT_EQ(theme.isAppearanceForced(), c.forced.has_value());
        EXPECT_EQ(theme.appearance(), c.stored) << "forcing never touches the stored choice";
    }
    EXPECT_GT(appearanceChanges.count(), 0);

    // The choice is kept in the profile; an unknown stored text reads as system.
    theme.setForcedAppearance(std::nullopt);
    theme.setAppearance(Appearance::dark);
    EXPECT_EQ(InjectedValues::userDefaults().get()->string(AppThemeManager::appearanceKey), "dark");
    // Written past the manager, straight into the store, so appearance() cannot pass by repeating
    // what setAppearance was last given.
    InjectedValues::userDefaults().get()->set(AppThemeManager::appearanceKey, QStringLiteral("sepia"));
    EXPECT_EQ(theme.appearance(), Appearance::system);
    // A value of another type, not just an unknown text, must also read as system.
    InjectedValues::userDefaults().get()->set(AppThemeManager::appearanceKey, true);
    EXPECT_EQ(theme.appearance(), Appearance::system);
}

TEST_F(AppearanceTest, TheCommandLineForcesLightOrDarkForTheRun) {
    const auto parse = [](const char* value) {
        return parseGlobalOptions({QStringLiteral("dorez-vorn"), QStringLiteral("--appearance"), QString::fromLatin1(value)});
    };
    EXPECT_EQ(parse("light").appearance, Appearance::light);
    EXPECT_EQ(parse("dark").appearance, Appearance::dark);
    // "system" can be stored but not forced, and the match is case-sensitive, so "Dark" is refused
    // as well.
    for (const char* wrong : {"system", "Dark", "", "blue"})
        EXPECT_THROW(parse(wrong), UsageError) << wrong;
    EXPECT_THROW(parseGlobalOptions({QStringLiteral("dorez-vorn"), QStringLiteral("--appearance")}), UsageError);

    // The fixture's desktop has no preference and nothing is stored, so dark can come only from
    // the option.
    applyGlobalOptions(parse("dark"));
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(theme.appearance(), Appearance::system) << "nothing is stored";
    // Options without --appearance lift an earlier override instead of leaving it in place.
    applyGlobalOptions(parseGlobalOptions({QStringLiteral("dorez-vorn")}));
    EXPECT_FALSE(theme.isAppearanceForced());
}

} // namespace
} // namespace dv

#include "AppearanceTest.moc"
