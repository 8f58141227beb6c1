// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration>

namespace dv {

// One line of the About screen: "Version" – "0.1.0".
struct AboutRow {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString title;
    QString value;
};

// The host's About screen: the version, where the profile is, and the licences of what the app
// bundles (the Comfortaa font under the SIL Open Font License, with its full text; the symbols,
// video and pictures made for the app).
class AboutViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened from the settings screen")
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QVariantList rows READ rowList NOTIFY textsChanged)
    Q_PROPERTY(QString licencesTitle READ licencesTitle NOTIFY textsChanged)
    Q_PROPERTY(QVariantList licences READ licenceList NOTIFY textsChanged)
    Q_PROPERTY(QString fontLicenceText READ fontLicenceText CONSTANT)

public:
    // The profile folder is the one the About screen names.
    explicit AboutViewModel(QString profileDirectory, QObject* parent = nullptr);

    QString title() const;
    QList<AboutRow> rows() const;
    QVariantList rowList() const;
    QString licencesTitle() const;
    QList<AboutRow> licences() const;
    QVariantList licenceList() const;
    // The font's licence as shipped (resources/fonts/OFL.txt).
    QString fontLicenceText() const;

signals:
    void textsChanged();

private:
    QString profileDirectory_;
};

} // namespace dv
