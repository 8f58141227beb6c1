// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Health data window loaded from its real QML, offscreen: pages, keyboard, screen reader,
// language and the URLs that open it.
#include "support/HealthFixture.h"
#include "support/LanguageScope.h"
#include "support/ScreenHarness.h"

#include "app/CompositionRoot.h"
#include "healthdata/HealthAccessViewModel.h"
#include "healthdata/HealthDataWindow.h"
#include "healthdata/HealthDataWindowModel.h"
#include "healthdata/HealthImportViewModel.h"
#include "healthdata/HealthSourcesViewModel.h"
#include "platform/application/Application.h"
#include "ui/Fonts.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "app/QmlPlugins.h"

namespace dv {
namespace {

using test::HealthFixture;
using test::waitUntil;

// Any warning of the engine fails the test.
struct Warnings {
    // The lambda holds this object's address, so a Warnings has to stay where it was built.
    // Turning off the output to standard error means that the list is where a warning ends up, and
    // the destructor reports it.
    explicit Warnings(QQmlEngine& engine) {
        engine.setOutputWarningsToStandardError(false);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& warning : list)
                messages << warning.toString();
        });
    }
    // The check runs at destruction to cover the whole life of the window. In the fixture the
    // controller is destroyed first, so a binding that warns while the window goes down still
    // counts. EXPECT is needed here because ASSERT returns from the function, which a destructor
    // does not allow.
    ~Warnings() { EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join('\n')); }
    QStringList messages;
};

// The hour is the same whatever the source, so two samples from different sources overlap fully. A
// day total then shows which source counts: 1000 and 800 steps give one of the two, not 1800.
QuantitySample stepSample(const char* source, const char* device, double steps) {
    QuantitySample sample;
    sample.startMs = test::at("2024-03-15T08:00:00Z").toMSecsSinceEpoch();
    sample.endMs = test::at("2024-03-15T09:00:00Z").toMSecsSinceEpoch();
    sample.value = steps;
    sample.sourceName = source;
    sample.deviceModel = device;
    return sample;
}

// A folder holding a CSV file of one phone's steps, for the file dialog to find.
struct CsvFolder {
    // The file is a local of the constructor, so it is flushed and closed before a dialog or an
    // importer can look at it.
    CsvFolder() {
        QFile file(folder.filePath(QStringLiteral("steps.csv")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Two data rows follow the header, which is where the "2 samples added" of the import test
        // comes from.
        file.write("type,start,end,value,source\n"
                   "steps,2024-03-15T08:00:00Z,2024-03-15T08:01:00Z,12,Imported Phone\n"
                   "steps,2024-03-15T08:01:00Z,2024-03-15T08:02:00Z,30,Imported Phone\n");
    }
    // Deletes the folder with its file on destruction, so the CsvFolder must live until the import
    // has finished.
    QTemporaryDir folder;
};

// Mirrors `from` into `to` with links, leaving out the one path `hidden` (relative to `from`).
void mirrorWithout(const QDir& from, const QDir& to, const QString& hidden) {
    // Splits off the first path part. "Qt/labs/folderlistmodel" gives "Qt" and
    // "labs/folderlistmodel", the next level gives "labs" and "folderlistmodel", and the last one
    // an empty rest, which marks the entry to leave out.
    const QString hiddenTop = hidden.section(QLatin1Char('/'), 0, 0);
    const QString hiddenRest = hidden.section(QLatin1Char('/'), 1);
    for (const QString& name : from.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (name != hiddenTop) {
            // A link to a folder brings its whole content along, so real folders are needed just
            // along the path to the hidden entry.
            ASSERT_TRUE(QFile::link(from.filePath(name), to.filePath(name))) << qPrintable(name);
        } else if (!hiddenRest.isEmpty()) {
            ASSERT_TRUE(to.mkdir(name));
            // A failed ASSERT in the deeper call returns from that call alone and this loop goes
            // on. The outermost caller therefore checks for fatal failures itself.
            mirrorWithout(QDir(from.filePath(name)), QDir(to.filePath(name)), hiddenRest);
        }
    }
}

// Whether the item is on screen in a window.
bool shown(const QQuickItem* item) {
    // isVisible() also takes the parents into account, so an item inside a hidden popup is not
    // shown. A null item counts as not shown, which lets callers pass a failed lookup straight in.
    return item && item->window() && item->isVisible();
}

// The first visible button under `item` that shows the text.
QQuickItem* buttonTitled(QQuickItem* item, const QString& text) {
    // A hidden item ends the search of its whole branch, since nothing below it can be visible.
    // This keeps a button of a closed page or dialog from being found.
    if (!item || !item->isVisible())
        return nullptr;
    // The class is tested by name, which needs no private Qt header. The text has to match exactly
    // and is the translated one, so a caller must fix the language first.
    if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text)
        return item;
    // Depth first in the order of the children: with two buttons of the same text the earlier
    // branch wins.
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = buttonTitled(child, text))
            return found;
    }
    return nullptr;
}

class HealthDataWindowTest : public ::testing::Test {
protected:
    HealthDataWindowTest() { Fonts::registerBundledFonts(); }

    // The lookup runs afresh on each call, so calling it again after a change finds the item that
    // is there now. Without a window it gives null, which is why tests check the result before
    // using it.
    QQuickItem* item(const char* name) const {
        return controller.window() ? test::ScreenHarness::findIn(controller.window()->contentItem(), QString::fromLatin1(name)) : nullptr;
    }
    // A page's segment in the window's page selector.
    QQuickItem* tab(int page) const {
        // Searches below the selector and not the whole window, as a name like "segment1" says
        // nothing about which control it belongs to. Pages count from 0.
        QQuickItem* tabs = item("healthDataTabs");
        return tabs ? test::ScreenHarness::findIn(tabs, QStringLiteral("segment%1").arg(page)) : nullptr;
    }
    // Opens the window on the page and waits until it is shown at its size.
    bool open(HealthDataWindow::Page page) {
        // If the controller refuses to open, the wait is skipped and no null window is touched.
        // Exposure matters because later steps send mouse and key events and compare positions.
        return controller.open(page) && waitUntil([&] { return controller.window()->isExposed(); });
    }
    // The event goes to the window, which hands it to the item with the active focus, so a test
    // sets the focus before it presses a key meant for an item.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(controller.window(), key, modifiers);
    }
    // A null target fails the test but returns from this helper alone, so the calling test carries
    // on with its next line.
    void click(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        // The centre is mapped to scene coordinates, which are those of the window's content. The
        // click lands on whatever lies on top there, as a user's would.
        QTest::mouseClick(controller.window(), Qt::LeftButton, {},
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }

    // The order of these members matters. The engine has to exist before the warnings and the
    // controller that take it, and destruction runs backwards: the controller goes first, then the
    // warnings are checked, then the engine and the health services go.
    HealthFixture health;
    QQmlEngine engine;
    Warnings warnings{engine};
    HealthDataWindow controller{engine, healthDataServices()};
};

TEST_F(HealthDataWindowTest, SettingsAndHealthUrlsOpenTheWindowOnItsPages) {
    auto application = InjectedValues::application().get();
    // Has to come before the first URL, as it ties the window to the application's requests.
    controller.followRequests(*application);
    application->openDeeplink(Application::openSettingsURLString);
    ASSERT_NE(controller.window(), nullptr);
    EXPECT_EQ(controller.window()->title(), "Health data");
    EXPECT_EQ(controller.model()->currentPage(), 0) << "the settings page is the Access page";

    // Leaves page 0 on purpose. The URL alone leads to page 0, so staying on 2 shows that the
    // request did not change the page.
    controller.model()->setCurrentPage(2);
    EXPECT_TRUE(application->open(QUrl("x-apple-health://")));
    EXPECT_EQ(controller.model()->currentPage(), 2) << "an open window stays where the user is";

    controller.window()->close();
    // The window is gone some time after close() and not at once. Without the wait the next URL
    // could still meet the old window.
    EXPECT_TRUE(waitUntil([&] { return controller.window() == nullptr; }));
    EXPECT_TRUE(application->open(QUrl("x-apple-health://")));
    ASSERT_NE(controller.window(), nullptr);
    // The page was 2 when the window closed, so 0 shows that a new window starts over.
    EXPECT_EQ(controller.model()->currentPage(), 0);
}

TEST(HealthDataWindowLifetimeTest, GoingWithAnOpenWindowIsNoClose) {
    HealthFixture health;
    QQmlEngine engine;
    // Held by pointer so that the test can destroy the controller while its window is open, which
    // the fixture's member would not allow.
    auto controller = std::make_unique<HealthDataWindow>(engine, healthDataServices());
    ASSERT_TRUE(controller->open(HealthDataWindow::Page::access));
    // The spy outlives the controller and keeps its count, so it can still be read after the
    // reset.
    QSignalSpy closes(controller.get(), &HealthDataWindow::closed);
    controller.reset();
    EXPECT_EQ(closes.count(), 0);
}

TEST_F(HealthDataWindowTest, AccessSwitchesAreReadByAScreenReaderAndStoreTheAnswer) {
    // The names compared below are translated texts, so the language is fixed before the window
    // loads.
    test::LanguageScope english(QStringLiteral("en"));
    ASSERT_TRUE(open(HealthDataWindow::Page::access));
    QQuickItem* steps = item("accessSwitch0");
    ASSERT_NE(steps, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(steps);
    ASSERT_NE(accessible, nullptr);
    // The name carries the answer after the title, so a screen reader speaks both together.
    EXPECT_EQ(accessible->text(QAccessible::Name), "Steps, Allowed");
    EXPECT_TRUE(accessible->state().checked);

    QTest::mouseClick(controller.window(), Qt::LeftButton, {},
                      steps->mapToScene(QPointF(steps->width() / 2, steps->height() / 2)).toPoint());
    // The answer reaches the store asynchronously, hence the wait before the row is checked.
    EXPECT_TRUE(waitUntil([&] {
        return health.store().authorizationStatus(QuantityType(QuantityType::Kind::stepCount)) ==
               HKAuthorizationStatus::sharingDenied;
    }));
    // The rows show the store's answers.
    ASSERT_NE(item("accessSwitch0"), nullptr);
    EXPECT_EQ(item("accessSwitch0")->property("subtitle").toString(), "Denied");
    QAccessibleInterface* after = QAccessible::queryAccessibleInterface(item("accessSwitch0"));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->text(QAccessible::Name), "Steps, Denied");
}

// A screen reader's toggle and press store the answer as a click does, and the row shows it.
TEST_F(HealthDataWindowTest, EveryWayOfTogglingAnAccessSwitchStoresTheAnswer) {
    test::LanguageScope english(QStringLiteral("en"));
    ASSERT_TRUE(open(HealthDataWindow::Page::access));
    const QuantityType steps(QuantityType::Kind::stepCount);
    // The three ways run in the same window, so the answer alternates: from allowed, the toggle
    // denies, the press allows and Space denies again. "Space" is no accessibility action but
    // marks the turn that uses the key.
    const QString ways[] = {QAccessibleActionInterface::toggleAction(),
                            QAccessibleActionInterface::pressAction(), QStringLiteral("Space")};
    for (const QString& way : ways) {
        SCOPED_TRACE(way.toStdString());
        QQuickItem* row = item("accessSwitch0");
        ASSERT_NE(row, nullptr);
        // Read before the toggle, because the expected answer is the opposite of the stored one.
        // An answer not yet given would count as not allowed and so turn into allowed.
        const bool allow =
            health.store().authorizationStatus(steps) != HKAuthorizationStatus::sharingAuthorized;
        if (way == QLatin1String("Space")) {
            row->forceActiveFocus();
            press(Qt::Key_Space);
        } else {
            QAccessible::queryAccessibleInterface(row)->actionInterface()->doAction(way);
        }
        const HKAuthorizationStatus expected =
            allow ? HKAuthorizationStatus::sharingAuthorized : HKAuthorizationStatus::sharingDenied;
        EXPECT_TRUE(waitUntil([&] { return health.store().authorizationStatus(steps) == expected; }));
        // The store changes first and the row follows, so the two are awaited in turn.
        EXPECT_TRUE(waitUntil([&] { return item("accessSwitch0")->property("checked").toBool() == allow; }));
        QAccessibleInterface* after = QAccessible::queryAccessibleInterface(item("accessSwitch0"));
        // The checked state is a one-bit field of an integer, and the cast lets it be compared as
        // a bool.
        EXPECT_EQ(bool(after->state().checked), allow);
        EXPECT_EQ(after->text(QAccessible::Name), allow ? "Steps, Allowed" : "Steps, Denied");
    }
}

// Offscreen the platform has no file dialog of its own, so Qt shows its own: the screen reader's
// press opens it, a file is chosen in it and imported.
TEST_F(HealthDataWindowTest, ChooseFileOpensQtsOwnDialogAndImportsTheFileChosenInIt) {
    test::LanguageScope english(QStringLiteral("en"));
    CsvFolder csv;
    ASSERT_TRUE(open(HealthDataWindow::Page::import));
    // The dialog is an object and not a visual item, so item() cannot find it and the window's
    // object tree is searched.
    auto* dialog = controller.window()->findChild<QObject*>(QStringLiteral("importFileDialog"));
    ASSERT_NE(dialog, nullptr);
    // Set before the dialog opens, so that it lists this folder instead of its default one.
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(csv.folder.path()));

    ASSERT_TRUE(test::ScreenHarness::press(item("chooseFile")));
    QQuickItem* file = nullptr;
    // The delegate may exist while it still shows an entry of another folder, so its file name is
    // checked as well. The CSV is the folder's single file and thus has index 0.
    ASSERT_TRUE(waitUntil([&] {
        file = item("fileDialogDelegate0");
        return file && file->property("file").toUrl().fileName() == "steps.csv";
    })) << "Qt's file dialog did not show the folder";
    // The click selects the file, and the Open button then accepts the choice.
    click(file);
    click(buttonTitled(controller.window()->contentItem(), QStringLiteral("Open")));

    const HealthImportViewModel* importer = controller.model()->importer();
    ASSERT_TRUE(waitUntil([&] { return importer->state() == HealthImportViewModel::State::Finished; }))
        << qPrintable(importer->resultText());
    EXPECT_EQ(importer->fileName(), "steps.csv");
    EXPECT_TRUE(importer->resultText().startsWith("2 samples added")) << qPrintable(importer->resultText());
    EXPECT_FALSE(shown(item("fileDialogListView"))) << "the dialog closed";
}

// Without a module Qt's own dialog needs, opening it would end the process: "Choose File…" says
// what is wrong instead, whichever way it is pressed.
TEST_F(HealthDataWindowTest, ChooseFileWithoutAModuleOfQtsOwnDialogExplainsAndOpensNothing) {
    test::LanguageScope english(QStringLiteral("en"));
    QTemporaryDir imports;
    const QString qtModules = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    // The helper's ASSERT would end just the helper, so this wrapper stops the test when the
    // mirror is incomplete.
    ASSERT_NO_FATAL_FAILURE(mirrorWithout(QDir(qtModules), QDir(imports.path()), "Qt/labs/folderlistmodel"));
    QStringList paths = engine.importPathList();
    // Anchors and escaping make the pattern match the entry that equals Qt's module folder as a
    // whole. Other entries keep their value and place. This has to happen before the window's QML
    // is loaded.
    paths.replaceInStrings(
        QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(qtModules))),
        imports.path());
    engine.setImportPathList(paths);
    // A module loaded earlier in the process stays registered, and then the changed import path
    // cannot hide it. The probe finds out by importing it: Ready means that the case cannot be set
    // up here.
    QQmlComponent probe(&engine);
    probe.setData("import Qt.labs.folderlistmodel\nimport QtQml\nQtObject {}", QUrl());
    if (probe.isReady())
        GTEST_SKIP() << "an earlier test of this process loaded the module; CTest runs each test alone";
    ASSERT_TRUE(open(HealthDataWindow::Page::import));

    // The press of a screen reader and the mouse click run one after the other, and the checks
    // below look at the state after both.
    ASSERT_TRUE(test::ScreenHarness::press(item("chooseFile")));
    click(item("chooseFile"));
    const HealthImportViewModel* importer = controller.model()->importer();
    EXPECT_EQ(importer->state(), HealthImportViewModel::State::Failed);
    QQuickItem* message = item("importResult");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(test::ScreenHarness::text(message),
              "The file dialog could not be opened: a part of Qt it needs is not installed. "
              "Reinstalling Dorez Vorn brings it back.");
    // The alert role lets a screen reader announce the message without the focus moving to it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(message)->role(), QAccessible::AlertMessage);
    EXPECT_FALSE(shown(item("fileDialogListView")));
}

TEST_F(HealthDataWindowTest, TabsAndSourcesWorkFromTheKeyboard) {
    // Both samples cover the same hour, so the source in first place decides the total: 1000 with
    // Watch first, 800 with Phone first.
    health.store().save({stepSample("Watch", "Watch", 1000), stepSample("Phone", "iPhone", 800)});
    ASSERT_TRUE(open(HealthDataWindow::Page::access));
    // The Ctrl+2 shortcut and the active focus depend on an active window, and being exposed is
    // not enough for that.
    controller.window()->requestActivate();
    ASSERT_TRUE(waitUntil([&] { return controller.window()->isActive(); }));

    // The arrow keys are handled by this inner control, so it gets the focus and not the selector
    // around it.
    QQuickItem* tabs = test::ScreenHarness::findIn(item("healthDataTabs"), "segmentControl");
    ASSERT_NE(tabs, nullptr);
    tabs->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Right);
    EXPECT_EQ(controller.model()->currentPage(), 1);
    QAccessibleInterface* sourcesTab = QAccessible::queryAccessibleInterface(tab(1));
    EXPECT_EQ(sourcesTab->role(), QAccessible::PageTab);
    EXPECT_TRUE(sourcesTab->state().selected);

    // A screen reader's press switches pages too.
    QAccessibleInterface* importTab = QAccessible::queryAccessibleInterface(tab(2));
    importTab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(controller.model()->currentPage(), 2);
    // The shortcut's digit counts from one and the page index from zero, so Ctrl+2 leads from page
    // 2 back to page 1.
    press(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(controller.model()->currentPage(), 1);

    // Index 1 is the second row, and its spoken name starts with the rank counted from one, "2.".
    QQuickItem* phone = item("source1");
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(phone)->text(QAccessible::Name),
              "2. Phone, Phone, Mar 15, 2024 – Mar 15, 2024 · 1 sample");
    phone->forceActiveFocus(Qt::TabFocusReason);
    press(Qt::Key_Up, Qt::AltModifier);
    const auto* sources = controller.model()->sources();
    ASSERT_TRUE(waitUntil([&] { return sources->sources().at(0).name == "Phone"; }));
    EXPECT_EQ(sources->sources().at(0).name, "Phone");
    // The shared hour is counted from the first source alone, so the total is 800 and not the sum
    // of 1800.
    EXPECT_EQ(sources->dayTotals().last().value, "800");
    // The source moves from row 1 to row 0, so the focus must be found under the new name. The
    // null check covers a moment in which the row does not exist.
    EXPECT_TRUE(waitUntil([&] { return item("source0") && item("source0")->hasActiveFocus(); }))
        << "the keyboard stays on the moved source";

    // Its arrow button does the same for the mouse and the screen reader.
    QAccessibleInterface* down = QAccessible::queryAccessibleInterface(item("moveDown0"));
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->text(QAccessible::Name), "Move down, Phone");
    down->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(waitUntil([&] { return sources->sources().at(0).name == "Watch"; }));
    // With Watch first again the total is 1000, written with a no-break space between the
    // thousands.
    EXPECT_EQ(sources->dayTotals().last().value, "1\u00a0000");
}

TEST_F(HealthDataWindowTest, ALanguageSwitchRetranslatesAndMirrorsTheOpenWindow) {
    ASSERT_TRUE(open(HealthDataWindow::Page::access));
    // Mapped to the scene, since a position inside the selector would not show where the tab is in
    // the window. No text is compared yet, so any left-to-right language will do at the start.
    const qreal accessTabX = tab(0)->mapToScene({0, 0}).x();
    const qreal importTabX = tab(2)->mapToScene({0, 0}).x();
    EXPECT_LT(accessTabX, importTabX);
    {
        // The inner block ends the German scope before the Arabic one begins, so the two do not
        // overlap.
        test::LanguageScope german(QStringLiteral("de"));
        EXPECT_EQ(controller.window()->title(), "Gesundheitsdaten");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(tab(0))->text(QAccessible::Name), "Zugriff");
        EXPECT_EQ(item("accessSwitch0")->property("subtitle").toString(), "Erlaubt");
    }
    test::LanguageScope arabic(QStringLiteral("ar"));
    EXPECT_GT(tab(0)->mapToScene({0, 0}).x(), tab(2)->mapToScene({0, 0}).x())
        << "right to left: the first page's tab is on the right";
}

} // namespace
} // namespace dv
