// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DamagedStore.h"

#include "app/AppWindow.h"
#include "container/InjectedValues.h"
#include "platform/clock/Clock.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/sqlite/Sqlite.h"
#include "ui/L10n.h"

#include <QDir>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

namespace dv {

// Lets the user get past a health store that cannot be read: the damaged file is moved aside and a
// new store takes its place. The command line uses the message and the move directly, while the
// app shows a window driven by a view model with two stages, before and after the move. The window
// runs in its own event loop, and its result tells the caller whether to go on to the app.
Q_LOGGING_CATEGORY(lcDamagedStore, "dorezvorn.app.store")

namespace {
constexpr char windowQmlUrl[] = "qrc:/qt-project.org/imports/DorezVorn/app/DamagedStoreWindow.qml";
} // namespace

QString damagedStoreMessage(const SqliteHealthStore& store) {
    // Only the text after the last ": " of the reason is shown, so "open: read: file is not a
    // database" becomes "file is not a database"; a reason without that separator is shown whole.
    // Both values go into one arg() call, so a "%2" inside the path is not taken for a
    // placeholder.
    return QStringLiteral(
               "the health store %1 cannot be read (%2); `dorez-vorn store reset` moves it aside and "
               "starts a new one")
        .arg(QDir::toNativeSeparators(store.databasePath()),
             store.unavailableReason().section(QStringLiteral(": "), -1));
}

std::optional<QString> startNewHealthStore() {
    auto& member = InjectedValues::healthStore();
    // The path is copied first because the reset below lets go of the store it came from.
    const QString path = member.get()->databasePath();
    const std::optional<QString> aside = sqlite::moveAside(path, InjectedValues::clock().get()->now());
    // Only a successful move resets the member, so the next read makes a store at the now vacant
    // path. After a failed move the current store object stays in place.
    if (aside)
        member.reset();
    return aside;
}

DamagedStoreViewModel::DamagedStoreViewModel(QString databasePath, QObject* parent)
    : QObject(parent), databasePath_(std::move(databasePath)) {}

QString DamagedStoreViewModel::title() const {
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup happens in
    // localizedString() on each read.
    return newStoreStarted()
               ? L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "A New Health Store Was Started"))
               : L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Your Health Data Cannot Be Read"));
}

QString DamagedStoreViewModel::message() const {
    if (newStoreStarted())
        return L10n::localizedString(
                   QT_TRANSLATE_NOOP("DorezVorn",
                                     "The damaged health store was kept and moved to %1. The new store "
                                     "is empty until health data is added or imported."))
            .arg(QDir::toNativeSeparators(*movedTo_));
    QString text =
        L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn",
                                                "The health store %1 is damaged, so Dorez Vorn cannot show "
                                                "your steps. Starting a new store keeps the damaged file: it "
                                                "is moved aside, with the date in its name."))
            .arg(QDir::toNativeSeparators(databasePath_));
    // Seen only before a move has succeeded, as the branch above returns first afterwards. The
    // button still offers a new store, so the user can try again.
    if (moveFailed_)
        text += QStringLiteral("\n\n") +
                L10n::localizedString(QT_TRANSLATE_NOOP(
                    "DorezVorn",
                    "The damaged file could not be moved. Check that its folder can be written to."));
    return text;
}

QString DamagedStoreViewModel::actionTitle() const {
    return newStoreStarted() ? L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Continue"))
                             : L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Start a New Store"));
}

// One button serves both stages: the first successful press moves the store, the next one emits
// finished().
void DamagedStoreViewModel::act() {
    if (newStoreStarted()) {
        emit finished();
        return;
    }
    movedTo_ = startNewHealthStore();
    // Set from each attempt, so a retry that works also clears the earlier failure.
    moveFailed_ = !movedTo_;
    emit changed();
}

bool resolveDamagedHealthStore(QQmlEngine& engine, const QString& databasePath,
                               const QString& screenshotPath) {
    // Declared before the window object, so it is destroyed after it and the QML never outlives
    // its model.
    DamagedStoreViewModel model(databasePath);
    QQmlComponent component(&engine, QUrl(QString::fromLatin1(windowQmlUrl)));
    std::unique_ptr<QObject> object(
        component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}}));
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    // Covers both a component that failed to load, which gives a null object, and a root that is
    // not a window.
    if (!window) {
        qCWarning(lcDamagedStore).noquote()
            << "the damaged store's window could not be made:" << component.errorString();
        return false;
    }
    QEventLoop loop;
    bool goOn = false;
    // The loop is the context object of both connections and is destroyed before the window, so a
    // visibility change during the window's destruction cannot reach a dead loop or flag.
    QObject::connect(&model, &DamagedStoreViewModel::finished, &loop, [&loop, &goOn] {
        goOn = true;
        loop.quit();
    });
    // Closing the window leaves goOn false. The signal sent by show() carries true and is ignored.
    QObject::connect(window, &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible)
            loop.quit();
    });
    window->show();
    window->requestActivate();
    if (!screenshotPath.isEmpty())
        saveScreenshotAndQuit(window, screenshotPath);
    // The screenshot's exit ends this loop too.
    loop.exec();
    return goOn;
}

} // namespace dv
