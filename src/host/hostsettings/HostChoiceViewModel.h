// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

#include <functional>

namespace dv {

// One option of a host setting: "Deutsch", "Dark".
struct HostChoice {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString title;
    QString subtitle;  // empty: none
    bool selected = false;
};

// A host setting with one choice among a few (Language, Appearance), shown as a list with a
// check mark. Choosing applies at once; the list is rebuilt then and on a language change.
class HostChoiceViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened from the settings screen")
    Q_PROPERTY(QString title READ title NOTIFY choicesChanged)
    Q_PROPERTY(QVariantList choices READ choiceList NOTIFY choicesChanged)

public:
    struct Source {
        std::function<QString()> title;
        std::function<QList<HostChoice>()> choices;
        std::function<void(int)> choose;
    };

    explicit HostChoiceViewModel(Source source, QObject* parent = nullptr);

    QString title() const { return title_; }
    const QList<HostChoice>& choices() const { return choices_; }
    QVariantList choiceList() const;

    Q_INVOKABLE void choose(int index);

signals:
    void choicesChanged();

private:
    void rebuild();

    Source source_;
    QString title_;
    QList<HostChoice> choices_;
};

} // namespace dv
