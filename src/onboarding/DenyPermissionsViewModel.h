// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/application/Application.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration>
#include <memory>

namespace dv {

class AnalyticsProtocol;

// The screen shown when motion and fitness data is denied: it explains why the data is needed,
// shows a picture of the app's settings page and opens that page on "Allow".
class DenyPermissionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleText READ titleText NOTIFY textsChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY textsChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY textsChanged)
    // A picture of the settings page for this kind of device; empty when it is not shipped.
    Q_PROPERTY(QUrl image READ image CONSTANT)
    Q_PROPERTY(QColor buttonColor READ buttonColor CONSTANT)

public:
    // The picture is the settings page of `interfaceIdiom`; "Allow" opens it through `applicationDeeplink`.
    DenyPermissionsViewModel(UserInterfaceIdiom interfaceIdiom, std::shared_ptr<ApplicationDeeplinking> applicationDeeplink,
                             std::shared_ptr<AnalyticsProtocol> analytics, QObject* parent = nullptr);
    // QML's: the application and the analytics come from the container.
    explicit DenyPermissionsViewModel(QObject* parent = nullptr);

    QString titleText() const { return titleText_; }
    QString descriptionText() const { return descriptionText_; }
    QString buttonText() const { return buttonText_; }
    QUrl image() const { return image_; }
    QColor buttonColor() const { return buttonColor_; }

    // "Allow": logs the tap and opens the app's settings page.
    Q_INVOKABLE void allow();

    // "iPadShowingAppSettings" on a tablet, "iPhoneShowingAppSettings" elsewhere.
    static QString settingsPictureName(UserInterfaceIdiom idiom);

signals:
    void textsChanged();

private:
    void localizeTexts();

    QString titleText_;
    QString descriptionText_;
    QString buttonText_;
    UserInterfaceIdiom interfaceIdiom_;
    QUrl image_;
    QColor buttonColor_;
    QString deeplinkString_;
    std::shared_ptr<ApplicationDeeplinking> applicationDeeplink_;
    std::shared_ptr<AnalyticsProtocol> analytics_;
};

} // namespace dv
