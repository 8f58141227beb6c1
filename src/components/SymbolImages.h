#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace dv {

// The app's symbol images, shipped as SVG resources and named after the system symbols they
// stand for ("flame.fill", "checkmark").
QStringList symbolNames();
// "qrc:/symbols/flame.fill.svg"; empty for a name the app does not ship.
QUrl symbolImage(const QString& name);

} // namespace dv
