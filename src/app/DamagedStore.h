// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;

namespace dv {

class SqliteHealthStore;

// The one line the command line prints for a health store that cannot be read.
QString damagedStoreMessage(const SqliteHealthStore& store);

// Moves the damaged health store aside and lets the next use start a new, empty one. Returns where
// the damaged file went, or nothing when it could not be moved (it is then untouched).
std::optional<QString> startNewHealthStore();

// What the window says about a health store that cannot be read, and its one way on: a new store.
class DamagedStoreViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app window")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString actionTitle READ actionTitle NOTIFY changed)
    Q_PROPERTY(bool newStoreStarted READ newStoreStarted NOTIFY changed)

public:
    explicit DamagedStoreViewModel(QString databasePath, QObject* parent = nullptr);

    QString title() const;
    QString message() const;
    QString actionTitle() const;
    bool newStoreStarted() const { return movedTo_.has_value(); }

    // First starts a new store; once it has, goes on to the app.
    Q_INVOKABLE void act();

signals:
    void changed();
    void finished();

private:
    QString databasePath_;
    std::optional<QString> movedTo_;
    bool moveFailed_ = false;
};

// Shows the damaged store's window until the user starts a new store and goes on (true) or
// closes it (false). With a screenshot path the window is saved there and the answer is false.
bool resolveDamagedHealthStore(QQmlEngine& engine, const QString& databasePath,
                               const QString& screenshotPath);

} // namespace dv
