// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration>

namespace dv {

// One of the app's symbols ("checkmark", "flame.fill"), stretched to the item and tinted with
// `color`. Painted in C++ so the tint shows with every scene-graph back end, the software one too.
class SymbolImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // The symbol's image resource, for callers handed a url (a settings item's icon); used
    // while `name` is empty.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit SymbolImage(QQuickItem* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& name);
    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void sourceChanged();
    void colorChanged();

private:
    QString name_;
    QUrl source_;
    QColor color_ = Qt::black;
};

} // namespace dv
