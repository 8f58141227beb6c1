// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SourceFixtures.h"

#include "ZipArchive.h"
#include "platform/sqlite/Sqlite.h"

#include <QFile>

namespace dv::test {

namespace {

// Builds a new SQLite file from one SQL script. The connection is a local, so its lifetime ends
// with this function; writeHealthStoreExport counts on that when it reads the file's bytes back
// straight after.
void writeDatabase(const QString& path, const char* sql) {
    // The scripts use plain CREATE TABLE and fixed row ids, which fail on a database that already
    // has them. Removing the old file lets a test write to the same path twice; when there is
    // none, remove just returns false.
    QFile::remove(path);
    sqlite::Connection database(path);
    database.exec(sql);
}

} // namespace

// Per-day steps in Europe/Berlin with the bands merged (the first band ranks first, being the
// earliest): 2024-03-30: 70 (40, and half of the minute across midnight); 2024-03-31: 283 (the other
// half, 20, 80 and 70 around the clock change, 50 at 23:30, 33 of the second band); 2024-04-01: 190
// (90 at 00:30, 100 of the watch). The second band's 500 overlaps the first band and does not
// count; -1 is "not measured". The watch also walked 75 m and burned 4 kcal on 2024-04-01.
void writeWearableDatabase(const QString& path) {
    // Timestamps are in seconds and a sample covers the minute from there on: 1711839570 is
    // 22:59:30Z and Berlin's midnight is 23:00Z, so its 60 steps split 30 and 30. That gives 40 +
    // 30 = 70, then 30 + 20 + 80 + 70 + 50 + 33 = 283. The key (TIMESTAMP, DEVICE_ID) lets both
    // bands hold 1711846770. A changed value here needs new totals above. The raw string ends at
    // the first closing parenthesis followed by a double quote, so the SQL must not contain that
    // pair.
    writeDatabase(path, R"(
CREATE TABLE DEVICE (_id INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT NOT NULL, MANUFACTURER TEXT NOT NULL,
    IDENTIFIER TEXT NOT NULL UNIQUE, TYPE INTEGER NOT NULL, TYPE_NAME TEXT, MODEL TEXT, ALIAS TEXT, PARENT_FOLDER TEXT);
INSERT INTO DEVICE VALUES (1, 'Mi Band 5', 'Huami', 'C8:0F:10:00:00:01', 0, 'MIBAND5', '1', NULL, NULL);
INSERT INTO DEVICE VALUES (2, 'Mi Band 5', 'Huami', 'C8:0F:10:00:00:02', 0, 'MIBAND5', '1', '', NULL);
INSERT INTO DEVICE VALUES (3, 'Forerunner 255', 'Garmin', 'E4:11:00:00:00:03', 0, 'GARMIN_FORERUNNER_255', NULL, 'Running watch', NULL);
CREATE TABLE USER (_id INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT NOT NULL);
INSERT INTO USER VALUES (1, 'me');
CREATE TABLE MI_BAND_ACTIVITY_SAMPLE (TIMESTAMP INTEGER NOT NULL, DEVICE_ID INTEGER NOT NULL, USER_ID INTEGER NOT NULL,
    RAW_INTENSITY INTEGER NOT NULL, STEPS INTEGER NOT NULL, RAW_KIND INTEGER NOT NULL, HEART_RATE INTEGER NOT NULL,
    PRIMARY KEY (TIMESTAMP, DEVICE_ID)) WITHOUT ROWID;
INSERT INTO MI_BAND_ACTIVITY_SAMPLE VALUES
    (1711839510, 1, 1, 30, 40, 1, 80),   -- 2024-03-30T22:58:30Z, 23:58:30 in Berlin
    (1711839570, 1, 1, 40, 60, 1, 82),   -- 22:59:30Z: a minute across midnight
    (1711839630, 1, 1, 20, 20, 1, 79),   -- 23:00:30Z
    (1711846770, 1, 1, 50, 80, 1, 90),   -- 2024-03-31T00:59:30Z, before the clocks go forward
    (1711846830, 1, 1, 50, 70, 1, 91),   -- 01:00:30Z, 03:00:30 summer time
    (1711920600, 1, 1, 30, 50, 1, 85),   -- 21:30Z, 23:30 summer time
    (1711924200, 1, 1, 35, 90, 1, 88),   -- 22:30Z, 00:30 on 2024-04-01
    (1711846770, 2, 1, 90, 500, 1, 95),  -- the second band, the same minute as the first
    (1711879200, 2, 1, -1, -1, -1, 255), -- 10:00Z, not measured
    (1711886400, 2, 1, 20, 33, 1, 70);   -- 12:00Z
CREATE TABLE GARMIN_ACTIVITY_SAMPLE (TIMESTAMP INTEGER NOT NULL, DEVICE_ID INTEGER NOT NULL, USER_ID INTEGER NOT NULL,
    RAW_INTENSITY INTEGER NOT NULL, STEPS INTEGER NOT NULL, RAW_KIND INTEGER NOT NULL, HEART_RATE INTEGER NOT NULL,
    DISTANCE_CM INTEGER NOT NULL, ACTIVE_CALORIES INTEGER NOT NULL, PRIMARY KEY (TIMESTAMP, DEVICE_ID)) WITHOUT ROWID;
INSERT INTO GARMIN_ACTIVITY_SAMPLE VALUES
    (1711958400, 3, 1, 60, 100, 1, 100, 7500, 4),  -- 2024-04-01T08:00Z
    (1711958460, 3, 1, -1, -1, -1, -1, -1, -1);
CREATE TABLE BATTERY_LEVEL (TIMESTAMP INTEGER NOT NULL, DEVICE_ID INTEGER NOT NULL, LEVEL INTEGER NOT NULL);
)");
}

// Per-day steps in Europe/Berlin: 2024-03-30: 200 (the phone's half of a record across midnight);
// 2024-03-31: 1100 (the watch's 900, which outranks the phone's 700 for the same quarter hour, and
// the phone's other half); 2024-04-01: 120 (22:30Z, 00:30 summer time). The step app is not in the
// activity priority, so its 5000 do not count. The watch also walked 650.5 m and burned 42 kcal
// on 2024-03-31.
void writeHealthStoreDatabase(const QString& path) {
    // Times are in milliseconds here, not seconds as in the wearable script. Record x'03' lasts 20
    // minutes with Berlin's midnight in the middle, so its 400 steps split 200 and 200, and
    // 2024-03-31 gets 900 + 200 = 1100. App 3 is listed under category 6 only, not under category
    // 1. The step rows leave local_date NULL, and the distance and energy rows leave both zone
    // offsets NULL, so a reader must manage without them. Energy 42000 stands for the 42 kcal, a
    // factor of 1000. A new row needs a uuid not yet used in its table.
    writeDatabase(path, R"(
CREATE TABLE application_info_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, package_name TEXT NOT NULL UNIQUE,
    app_name TEXT, app_icon BLOB, record_types_used TEXT);
INSERT INTO application_info_table VALUES (1, 'com.fitbit.FitbitMobile', 'Fitbit', NULL, NULL);
INSERT INTO application_info_table VALUES (2, 'com.google.android.apps.fitness', 'Fit', NULL, NULL);
INSERT INTO application_info_table VALUES (3, 'org.example.steps', 'Step Counter', NULL, NULL);
CREATE TABLE device_info_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, manufacturer TEXT, model TEXT,
    device_type INTEGER, UNIQUE (manufacturer, model, device_type));
INSERT INTO device_info_table VALUES (1, 'Google', 'Pixel Watch 2', 1);
INSERT INTO device_info_table VALUES (2, 'Google', 'Pixel 8', 2);
CREATE TABLE health_data_category_priority_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT,
    health_data_category INTEGER NOT NULL UNIQUE, app_id_priority_order TEXT NOT NULL);
INSERT INTO health_data_category_priority_table VALUES (1, 1, '2,1'), (2, 6, '3');
CREATE TABLE steps_record_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, uuid BLOB NOT NULL UNIQUE,
    last_modified_time INTEGER NOT NULL, client_record_id TEXT, client_record_version TEXT,
    device_info_id INTEGER NOT NULL, app_info_id INTEGER NOT NULL, recording_method INTEGER, dedupe_hash BLOB,
    start_time INTEGER NOT NULL, start_zone_offset INTEGER, end_time INTEGER NOT NULL, end_zone_offset INTEGER,
    local_date INTEGER, count INTEGER NOT NULL);
INSERT INTO steps_record_table (uuid, last_modified_time, device_info_id, app_info_id, start_time,
    start_zone_offset, end_time, end_zone_offset, count) VALUES
    (x'01', 0, 1, 1, 1711845000000, 3600, 1711845900000, 3600, 900),  -- 2024-03-31T00:30Z to 00:45Z
    (x'02', 0, 2, 2, 1711845000000, 3600, 1711845900000, 3600, 700),  -- the same quarter hour
    (x'03', 0, 2, 2, 1711839000000, 3600, 1711840200000, 7200, 400),  -- 2024-03-30T22:50Z to 23:10Z
    (x'04', 0, 2, 3, 1711886400000, 7200, 1711887000000, 7200, 5000), -- 12:00Z, not in the priority
    (x'05', 0, 1, 1, 1711924200000, 7200, 1711924800000, 7200, 120);  -- 22:30Z to 22:40Z
CREATE TABLE distance_record_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, uuid BLOB NOT NULL UNIQUE,
    last_modified_time INTEGER NOT NULL, device_info_id INTEGER NOT NULL, app_info_id INTEGER NOT NULL,
    start_time INTEGER NOT NULL, start_zone_offset INTEGER, end_time INTEGER NOT NULL, end_zone_offset INTEGER,
    distance REAL NOT NULL);
INSERT INTO distance_record_table (uuid, last_modified_time, device_info_id, app_info_id, start_time, end_time,
    distance) VALUES (x'11', 0, 1, 1, 1711845000000, 1711845900000, 650.5);
CREATE TABLE active_calories_burned_record_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, uuid BLOB NOT NULL UNIQUE,
    last_modified_time INTEGER NOT NULL, device_info_id INTEGER NOT NULL, app_info_id INTEGER NOT NULL,
    start_time INTEGER NOT NULL, start_zone_offset INTEGER, end_time INTEGER NOT NULL, end_zone_offset INTEGER,
    energy REAL NOT NULL);
INSERT INTO active_calories_burned_record_table (uuid, last_modified_time, device_info_id, app_info_id, start_time,
    end_time, energy) VALUES (x'21', 0, 1, 1, 1711845000000, 1711845900000, 42000);
CREATE TABLE weight_record_table (row_id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER, weight REAL);
INSERT INTO weight_record_table (time, weight) VALUES (1711845000000, 80500);
)");
}

// Goes through a scratch database on disk, because the SQL script is run against a file path, then
// packs that file's bytes into the archive and leaves only the archive behind.
void writeHealthStoreExport(const QString& zipPath, const char* entry) {
    // The scratch file sits beside the archive: "export.zip" gives "export.zip.db". Anything
    // already at that name is replaced and then deleted.
    const QString database = zipPath + ".db";
    writeHealthStoreDatabase(database);
    QFile file(database);
    file.open(QIODevice::ReadOnly);
    // Holds the whole database in memory, so the scratch file can go before the archive is
    // written.
    const QByteArray bytes = file.readAll();
    // Closed before the removal, since Windows does not delete a file that is still open.
    file.close();
    QFile::remove(database);
    QFile::remove(zipPath);
    // The settings come first, so a reader that takes the first entry gets JSON instead of the
    // database. `entry` renames the database only; the settings keep their path.
    writeZip(zipPath,
             {{"Health Connect/settings.json", QByteArrayLiteral("{\"exportVersion\": 1}")}, {entry, bytes}});
}

} // namespace dv::test
