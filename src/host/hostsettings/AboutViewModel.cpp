// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/hostsettings/AboutViewModel.h"

#include "ui/L10n.h"
#include "ui/LocalizationManager.h"
#include "ui/VariantList.h"

#include <QDir>
#include <QFile>

namespace dv {

// Supplies the texts of the About screen, composing them on each read instead of keeping them, so
// a getter answers in the language current at that moment. The constructor forwards the language
// manager's change signal to textsChanged, which makes QML bindings read the properties again. The
// typed row lists pass through variantList on their way to QML. The profile path is the one value
// stored here.
AboutViewModel::AboutViewModel(QString profileDirectory, QObject* parent)
    : QObject(parent), profileDirectory_(std::move(profileDirectory)) {
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &AboutViewModel::textsChanged);
}

QString AboutViewModel::title() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "About Dorez Vorn"));
}

QList<AboutRow> AboutViewModel::rows() const {
    return {
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Version")), QStringLiteral(DOREZVORN_VERSION)},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Profile folder")),
         QDir::toNativeSeparators(profileDirectory_)},
    };
}

QVariantList AboutViewModel::rowList() const {
    return variantList(rows());
}

QString AboutViewModel::licencesTitle() const {
    return L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Licences"));
}

QList<AboutRow> AboutViewModel::licences() const {
    return {
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Comfortaa font")),
         L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "SIL Open Font License 1.1"))},
        {L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Symbols, video and pictures")),
         L10n::localizedString(QT_TRANSLATE_NOOP("DorezVorn", "Made for Dorez Vorn and shipped with it"))},
    };
}

QVariantList AboutViewModel::licenceList() const {
    return variantList(licences());
}

QString AboutViewModel::fontLicenceText() const {
    // A path starting with ":/" goes to Qt's resource system, not to a folder on disk. If it
    // cannot be opened the result is an empty text, with no error raised.
    QFile file(QStringLiteral(":/fonts/OFL.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace dv
