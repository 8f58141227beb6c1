// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/HealthTypes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

#include <memory>

namespace dv {

class SqliteHealthStore;

// One type on the Access page: what this app may read.
struct HealthAccessRow {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString statusText MEMBER statusText)
    Q_PROPERTY(bool allowed MEMBER allowed)
    Q_PROPERTY(QString accessibilityLabel MEMBER accessibilityLabel)

public:
    QString title;       // "Steps"
    QString statusText;  // "Allowed", "Denied", "Not asked yet"
    bool allowed = false;
    QString accessibilityLabel;
    HKAuthorizationStatus status = HKAuthorizationStatus::notDetermined;
};

// The Access page of the Health data window: the store's answer for each of the three types this
// app reads. A switch stores the answer in the store, as the access sheet does; the app's
// permission state follows when the app becomes active again.
class HealthAccessViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the Health data window")
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY textsChanged)
    Q_PROPERTY(QVariantList rows READ rowList NOTIFY rowsChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY rowsChanged)

public:
    explicit HealthAccessViewModel(std::shared_ptr<SqliteHealthStore> store, QObject* parent = nullptr);

    QString title() const;
    QString explanation() const;
    const QList<HealthAccessRow>& rows() const { return rows_; }
    QVariantList rowList() const;
    QString errorText() const { return errorText_; }

    // Allows or denies reading the type of the row.
    Q_INVOKABLE void setAllowed(int row, bool allowed);
    Q_INVOKABLE void reload();

signals:
    void textsChanged();
    void rowsChanged();

private:
    std::shared_ptr<SqliteHealthStore> store_;
    QList<HealthAccessRow> rows_;
    QString errorText_;
};

} // namespace dv
