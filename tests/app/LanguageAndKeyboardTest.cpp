// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole window in other languages, for screen readers and from the keyboard alone.
#include "activity/Goal.h"
#include "activity/GoalManager.h"
#include "activity/UserDefaults.h"
#include "container/InjectedValues.h"
#include "host/OnboardingContainerViewController.h"
#include "onboarding/HealthAccessSheet.h"
#include "support/HealthFixture.h"
#include "support/LanguageScope.h"
#include "support/ScreenHarness.h"
#include "ui/Fonts.h"
#include "ui/LocalizationManager.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <optional>

#include "app/QmlPlugins.h"

namespace dv {
namespace {

using test::ScreenHarness;
using test::waitUntil;

// Counts the mouse and touch events the window receives.
class PointerSpy : public QObject {
public:
    explicit PointerSpy(QObject* target) { target->installEventFilter(this); }
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->isPointerEvent())
            ++events;
        return false;
    }
};

// The home screen of a profile past the welcome page with reading allowed and some steps today.
struct HomeWindow {
    // Opens in that language, when given; the language belongs to the registry the fixture makes.
    explicit HomeWindow(const char* language = nullptr) {
        if (language)
            languageScope.emplace(QString::fromLatin1(language));
        health.addSteps("2024-03-14T08:00:00Z", "2024-03-14T09:00:00Z", 6200);
        health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 8421);
        InjectedValues::userDefaults().get()->set(OnboardingContainerViewController::welcomeShownKey, true);
        window = screen.loadWindow();
        home = screen.waitFor("homePage");
        test::HealthFixture::settle();
    }
    QQuickItem* find(const char* name) const { return screen.find(QString::fromLatin1(name)); }
    // The item's left edge in window coordinates.
    double leftOf(const char* name) const { return find(name)->mapToScene(QPointF(0, 0)).x(); }
    QString nameOf(const char* name) const {
        return ScreenHarness::accessible(find(name))->text(QAccessible::Name);
    }

    test::HealthFixture health{{.now = "2024-03-15T18:00:00Z"}};
    std::optional<test::LanguageScope> languageScope;
    ScreenHarness screen;
    QQuickWindow* window = nullptr;
    QQuickItem* home = nullptr;
};

// Presses Tab until the item of that objectName has the keyboard focus; false when the focus
// chain goes round without reaching it.
bool tabTo(ScreenHarness& screen, const QString& objectName) {
    for (int presses = 0; presses < 40; ++presses) {
        QQuickItem* focused = screen.window()->activeFocusItem();
        if (focused && focused->objectName() == objectName && focused->isVisible())
            return true;
        screen.key(Qt::Key_Tab);
    }
    return false;
}

// Every node of the accessible tree under the window, by name.
void collect(QAccessibleInterface* node, std::multimap<QString, QAccessibleInterface*>& nodes,
             int depth = 0) {
    if (!node || depth > 40)
        return;
    nodes.emplace(node->text(QAccessible::Name), node);
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), nodes, depth + 1);
}

} // namespace

// Switching the language while screens are open changes their texts and their direction at once,
// on the home screen and on a screen pushed over it.
TEST(Languages, SwitchingWhileAScreenIsOpenRetranslatesAndMirrorsIt) {
    HomeWindow app;
    ASSERT_NE(app.home, nullptr);
    const double width = app.window->width();
    EXPECT_EQ(app.nameOf("goalRow"), "Daily goal: 10000");
    EXPECT_EQ(app.nameOf("segment0"), "Daily");
    EXPECT_GT(app.leftOf("settingsButton"), width / 2) << "trailing in English";
    EXPECT_LT(app.leftOf("segment0"), app.leftOf("segment3"));

    {
        // A change shows once the event loop turns, as every change of state does.
        test::LanguageScope arabic("ar");
        test::processEvents();
        EXPECT_EQ(app.nameOf("goalRow"), "الهدف اليومي: 10000");
        EXPECT_EQ(app.nameOf("segment0"), "اليوم");
        EXPECT_EQ(app.nameOf("stepsText"), "8421 خطوة من أصل 10000");
        EXPECT_EQ(app.nameOf("settingsButton"), "الإعدادات");
        EXPECT_LT(app.leftOf("settingsButton"), width / 2) << "the trailing side is the left";
        EXPECT_GT(app.leftOf("segment0"), app.leftOf("segment3")) << "the periods read from the right";

        // A pushed screen follows too, while it is open.
        app.screen.key(Qt::Key_Tab);
        ASSERT_TRUE(tabTo(app.screen, "settingsButton"));
        app.screen.key(Qt::Key_Space);
        QQuickItem* settings = app.screen.waitFor("settingsView");
        ASSERT_NE(settings, nullptr);
        auto* title = settings->findChild<QQuickItem*>("screenTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(ScreenHarness::text(title), "الإعدادات");
        EXPECT_LT(app.leftOf("settingsRow0_0") + app.find("settingsRow0_0")->width(), width + 1);
        LocalizationManager::shared().setLanguage("de");
        test::processEvents();
        EXPECT_EQ(ScreenHarness::text(title), "Einstellungen");
        EXPECT_GT(app.leftOf("settingsView") + 1, 0);
        QStringList rowNames;
        for (const char* row : {"settingsRow0_0", "settingsRow0_1"})
            rowNames << app.nameOf(row);
        EXPECT_TRUE(rowNames.contains("Gesundheitsdaten synchronisieren"))
            << rowNames.join(", ").toStdString();
        EXPECT_LT(app.find("backButton")->mapToScene(QPointF(0, 0)).x(), width / 2)
            << "back on the left again";

        LocalizationManager::shared().setLanguage("ar");
        test::processEvents();
        EXPECT_GT(app.find("backButton")->mapToScene(QPointF(0, 0)).x(), width / 2)
            << "back leads from the right";
        app.screen.key(Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return app.find("settingsView") == nullptr; }));
    }
    EXPECT_TRUE(waitUntil([&] { return app.nameOf("goalRow") == "Daily goal: 10000"; }))
        << app.nameOf("goalRow").toStdString();
    EXPECT_GT(app.leftOf("settingsButton"), width / 2);
}

// What a screen reader finds on the home screen: every control with its role, name and state, in
// English and in Arabic.
TEST(Accessibility, TheHomeScreensTreeNamesEveryControlWithRoleAndState) {
    struct Expected {
        QString name;
        QAccessible::Role role;
        bool selected = false;
    };
    const struct {
        const char* language;
        const char* percent;
        std::vector<Expected> nodes;
    } cases[] = {
        {"en",
         "84 percent",
         {{"Ask Vorn AI", QAccessible::Button},
          {"Settings", QAccessible::Button},
          {"Dorez Vorn", QAccessible::Heading},
          {"Daily goal", QAccessible::ProgressBar},
          {"8421 steps out of 10000", QAccessible::StaticText},
          {"Daily goal: 10000", QAccessible::Button},
          {"Period", QAccessible::PageTabList},
          {"Daily", QAccessible::PageTab, true},
          {"Weekly", QAccessible::PageTab},
          {"Annual", QAccessible::PageTab}}},
        {"ar",
         "84 بالمئة",
         {{"اسأل Vorn AI", QAccessible::Button},
          {"الإعدادات", QAccessible::Button},
          {"Dorez Vorn", QAccessible::Heading},
          {"الهدف اليومي", QAccessible::ProgressBar},
          {"8421 خطوة من أصل 10000", QAccessible::StaticText},
          {"الهدف اليومي: 10000", QAccessible::Button},
          {"الفترة", QAccessible::PageTabList},
          {"اليوم", QAccessible::PageTab, true},
          {"الأسبوع", QAccessible::PageTab},
          {"السنة", QAccessible::PageTab}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        HomeWindow app(c.language);
        ASSERT_NE(app.home, nullptr);
        std::multimap<QString, QAccessibleInterface*> tree;
        collect(QAccessible::queryAccessibleInterface(app.window), tree);
        for (const Expected& expected : c.nodes) {
            const auto [first, last] = tree.equal_range(expected.name);
            const auto node = std::find_if(
                first, last, [&](const auto& entry) { return entry.second->role() == expected.role; });
            ASSERT_NE(node, last) << "not in the tree: " << expected.name.toStdString() << " as role "
                                  << expected.role;
            EXPECT_EQ(node->second->state().selected, expected.selected) << expected.name.toStdString();
            EXPECT_FALSE(node->second->state().invisible) << expected.name.toStdString();
        }
        // The ring speaks today's percent.
        const auto ring = std::find_if(tree.begin(), tree.end(), [](const auto& e) {
            return e.second->role() == QAccessible::ProgressBar;
        });
        ASSERT_NE(ring, tree.end());
        EXPECT_EQ(ring->second->text(QAccessible::Description), c.percent);
        // Every button can be pressed by a screen reader; the chart's bars are named and focusable.
        for (const auto& [name, node] : tree) {
            if (node->role() == QAccessible::Button) {
                EXPECT_FALSE(name.isEmpty()) << "a button without a name";
                ASSERT_NE(node->actionInterface(), nullptr) << name.toStdString();
                EXPECT_TRUE(node->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()))
                    << name.toStdString();
            }
            if (node->role() == QAccessible::ListItem) {
                EXPECT_TRUE(node->state().focusable) << name.toStdString();
            }
        }
        const auto bars = std::count_if(tree.begin(), tree.end(), [](const auto& e) {
            return e.second->role() == QAccessible::ListItem;
        });
        EXPECT_GE(bars, 1) << "today's hourly bars";
    }
}

// From the first launch to a changed goal and back, with the keyboard alone.
TEST(Keyboard, FromTheFirstLaunchToAChangedGoalAndBackWithoutAMouse) {
    test::HealthFixture health({.now = "2024-03-15T18:00:00Z", .answered = false});
    // The store asks through the app's own access sheet, as in the app.
    InjectedValues::healthAccessPrompter().set(std::make_shared<HealthAccessSheet>(nullptr));
    ScreenHarness screen;
    QQuickWindow* window = screen.loadWindow();
    ASSERT_NE(window, nullptr);
    PointerSpy pointer(window);

    // The host's welcome page: Continue has the focus.
    ASSERT_NE(screen.waitFor("welcomeContinueButton"), nullptr);
    screen.key(Qt::Key_Return);

    // The permission screen, then the access sheet.
    ASSERT_NE(screen.waitFor("proceedButton"), nullptr);
    ASSERT_TRUE(tabTo(screen, "proceedButton"));
    screen.key(Qt::Key_Space);
    ASSERT_NE(screen.waitFor("turnOnAllButton"), nullptr);
    ASSERT_TRUE(tabTo(screen, "turnOnAllButton"));
    screen.key(Qt::Key_Space);
    ASSERT_TRUE(tabTo(screen, "allowAccessButton"));
    screen.key(Qt::Key_Return);

    // Home; the goal row opens the editor.
    ASSERT_NE(screen.waitFor("homePage"), nullptr);
    EXPECT_EQ(health.store().authorizationStatus(QuantityType(QuantityType::Kind::stepCount)),
              HKAuthorizationStatus::sharingAuthorized);
    ASSERT_TRUE(tabTo(screen, "goalRow"));
    screen.key(Qt::Key_Return);
    ASSERT_NE(screen.waitFor("editGoalView"), nullptr);

    // Escape closes the editor without a change; the second time a goal is chosen.
    screen.key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return screen.find("editGoalView") == nullptr; }));
    ASSERT_TRUE(tabTo(screen, "goalRow"));
    screen.key(Qt::Key_Space);
    ASSERT_NE(screen.waitFor("editGoalView"), nullptr);
    ASSERT_TRUE(tabTo(screen, "goalRow2"));
    screen.key(Qt::Key_Space);

    // The editor closes itself; home shows the new goal, and the focus is back on the screen.
    ASSERT_TRUE(waitUntil([&] { return screen.find("editGoalView") == nullptr; }));
    ASSERT_NE(screen.waitFor("homePage"), nullptr);
    EXPECT_EQ(InjectedValues::goalManager().get()->currentGoal(), Goal::high);
    ASSERT_TRUE(waitUntil([&] { return ScreenHarness::text(screen.find("goalText")) == "14\u00a0000"; }));
    ASSERT_TRUE(tabTo(screen, "goalRow")) << "the keyboard still reaches home's controls";
    EXPECT_EQ(pointer.events, 0);
}

// The texts follow the desktop's font size, and a larger size cuts no text off.
TEST(LargeText, TheDesktopsFontSizeScalesTheTextsWithoutCuttingThemOff) {
    const struct {
        double desktopPointSize;
        double scale;
    } scales[] = {{9, 1}, {11, 1}, {16.5, 1.5}, {40, 2}};
    for (const auto& c : scales) {
        QFont desktopFont;
        desktopFont.setPointSizeF(c.desktopPointSize);
        EXPECT_DOUBLE_EQ(Fonts::textScaleFor(desktopFont), c.scale) << c.desktopPointSize;
    }
    QFont pixelSized;
    pixelSized.setPixelSize(30);
    EXPECT_DOUBLE_EQ(Fonts::textScaleFor(pixelSized), 1);

    // The sizes are pixels, the layout's unit: 17 at the default scale.
    EXPECT_EQ(Fonts::vornBodyRegular().pixelSize(), 17);
    Fonts::setTextScale(1.5);
    const auto restore = qScopeGuard([] { Fonts::setTextScale(1); });
    EXPECT_EQ(Fonts::vornBodyRegular().pixelSize(), 26);

    // Every text shown lies inside the window and shows whole.
    const auto expectWholeTexts = [](ScreenHarness& screen, const char* screenName) {
        SCOPED_TRACE(screenName);
        screen.savePicture(QStringLiteral("large-text-%1").arg(QLatin1String(screenName)));
        const double width = screen.window()->width();
        for (QQuickItem* item : screen.window()->contentItem()->findChildren<QQuickItem*>()) {
            if (!item->inherits("QQuickText") || !item->isVisible() || ScreenHarness::text(item).isEmpty())
                continue;
            QQuickItem* clip = item->parentItem();
            while (clip && !clip->clip())
                clip = clip->parentItem();
            const QRectF clipRect = clip ? clip->mapRectToScene(clip->boundingRect()) : QRectF();
            const QString text = ScreenHarness::text(item);
            const QRectF painted = item->mapRectToScene(
                QRectF(0, 0, item->property("paintedWidth").toReal(), item->property("paintedHeight").toReal()));
            if (clip && clip->inherits("QQuickFlickable")) {
                if (!clipRect.intersects(painted))
                    continue;  // scrolled out of view
            } else if (clip) {
                EXPECT_TRUE(clipRect.adjusted(-1, -1, 1, 1).contains(painted)) << "clipped: " << text.toStdString();
            }
            EXPECT_FALSE(item->property("truncated").toBool()) << text.toStdString();
            EXPECT_LE(item->property("paintedWidth").toReal(), item->width() + 1) << text.toStdString();
            EXPECT_GE(painted.left(), -1) << text.toStdString();
            EXPECT_LE(painted.right(), width + 1) << text.toStdString();
        }
    };

    HomeWindow app;
    ASSERT_NE(app.home, nullptr);
    expectWholeTexts(app.screen, "home");
    // A pushed screen is checked once it covers home.
    app.screen.click(app.find("settingsButton"));
    ASSERT_NE(app.screen.waitFor("settingsView"), nullptr);
    ASSERT_TRUE(waitUntil([&] { return app.find("homePage") == nullptr; }));
    expectWholeTexts(app.screen, "settings");
    app.screen.key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return app.find("settingsView") == nullptr; }));
    app.screen.click(app.find("goalRow"));
    ASSERT_NE(app.screen.waitFor("editGoalView"), nullptr);
    ASSERT_TRUE(waitUntil([&] { return app.find("homePage") == nullptr; }));
    expectWholeTexts(app.screen, "goal-editor");
}

} // namespace dv
