// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Small exports of the wearable companion app's database and of Android's health data store,
// written from their public layouts. Each holds the cases an importer must get right; the
// expected per-day totals are in the comments of SourceFixtures.cpp and in the tests.
namespace dv::test {

// The companion app's database: two bands of the same model worn at once, a watch with an alias
// whose table also has distance and energy, "not measured" rows, a minute across midnight and a
// day across the change to summer time in Europe/Berlin (2024-03-31).
void writeWearableDatabase(const QString& path);

// The health data store's database: a watch app and a phone app recording the same walk, a
// record across midnight, an app left out of the activity priority, and the same summer-time day.
void writeHealthStoreDatabase(const QString& path);

// The health data store's export: a zip holding the database (under `entry`) and its settings.
void writeHealthStoreExport(const QString& zipPath,
                            const char* entry = "Health Connect/health_connect_export.db");

} // namespace dv::test
