// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/L10n.h"

#include <QCoreApplication>

namespace dv {

// Looks texts up in the installed translators under the single context "DorezVorn"; a string
// already returned keeps its old language after a switch.
QString L10n::localizedString(const QString& key) { return localizedString(key.toUtf8().constData()); }

QString L10n::localizedString(const char* key) { return QCoreApplication::translate("DorezVorn", key); }

QString L10n::localizedString(DisambiguatedKey key) {
    return QCoreApplication::translate("DorezVorn", key.key, key.disambiguation);
}

// The count picks the plural form and replaces "%n", even when no translation is found.
QString L10n::localizedString(const QString& key, int count) {
    return QCoreApplication::translate("DorezVorn", key.toUtf8().constData(), nullptr, count);
}

} // namespace dv
