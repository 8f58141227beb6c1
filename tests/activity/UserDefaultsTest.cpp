// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv;

namespace {

// Runs one table of stored values against the typed readers of the defaults store. A row stores at
// most one value under one key, and then five readers are called, so it also shows that the value
// does not disturb the readers of the other keys. A reader returns the stored value only when its
// type and content fit, and the default of its key otherwise.
struct ReaderCase {
    const char* name;
    // Ignored when `stored` is empty, as in the row "nothing", which checks the defaults of a
    // store where nothing was set.
    QString key;
    std::optional<StoredValue> stored;
    // 1 and 2 are expected only where that integer was stored; an absent or unfit value reads as
    // 0.
    int notificationState;
    bool haptics;
    Unit unit;
    Goal goal;
    // The default is true, unlike that of haptics, so it takes a stored bool false to turn this
    // off; the integer 0 leaves it on.
    bool reading;
};

// Needs no members, because the test body opens a new store in a new folder for each row.
class TypedReaders : public ::testing::TestWithParam<ReaderCase> {};

} // namespace

// The readers do not convert between types: the text "1", the bool true and the double 1.0 under
// the notifications key read as 0, just like an absent value. The integer 3 has the right type but
// is no known state, so it reads as 0 too. In the same way the title "High" is no goal, while the
// raw value "high" is.
TEST_P(TypedReaders, FallBackToTheKeyDefaultOnAnyMismatch) {
    const ReaderCase& c = GetParam();
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("defaults.json"));
    if (c.stored)
        defaults.set(c.key, *c.stored);
    EXPECT_EQ(defaults.notificationState(), c.notificationState);
    EXPECT_EQ(defaults.hapticsEnabled(), c.haptics);
    EXPECT_EQ(defaults.storedUnit(), c.unit);
    EXPECT_EQ(defaults.storedGoal(), c.goal);
    EXPECT_EQ(defaults.appleHealthReadingEnabled(), c.reading);
}

// Each case stores one value under one key; the others stay absent and read their defaults.
INSTANTIATE_TEST_SUITE_P(
    Values, TypedReaders,
    ::testing::Values(
        ReaderCase{"nothing", "", std::nullopt, 0, false, Unit::cm, Goal::recommended, true},
        ReaderCase{"goalTitleInsteadOfRaw", StoredKeys::selectedGoal, QString("High"), 0, false, Unit::cm,
                   Goal::recommended, true},
        ReaderCase{"goalRaw", StoredKeys::selectedGoal, QString("high"), 0, false, Unit::cm, Goal::high, true},
        ReaderCase{"goalAsBool", StoredKeys::selectedGoal, true, 0, false, Unit::cm, Goal::recommended, true},
        ReaderCase{"unitNumber", StoredKeys::selectedUnit, qint64(0), 0, false, Unit::cm, Goal::recommended, true},
        ReaderCase{"unitInch", StoredKeys::selectedUnit, QString("inch"), 0, false, Unit::inch, Goal::recommended,
                   true},
        ReaderCase{"notificationsOn", StoredKeys::notifications, qint64(1), 1, false, Unit::cm, Goal::recommended,
                   true},
        ReaderCase{"notificationsOff", StoredKeys::notifications, qint64(2), 2, false, Unit::cm, Goal::recommended,
                   true},
        ReaderCase{"notificationsThree", StoredKeys::notifications, qint64(3), 0, false, Unit::cm,
                   Goal::recommended, true},
        ReaderCase{"notificationsString", StoredKeys::notifications, QString("1"), 0, false, Unit::cm,
                   Goal::recommended, true},
        ReaderCase{"notificationsBool", StoredKeys::notifications, true, 0, false, Unit::cm, Goal::recommended,
                   true},
        ReaderCase{"notificationsDouble", StoredKeys::notifications, 1.0, 0, false, Unit::cm, Goal::recommended,
                   true},
        ReaderCase{"hapticsOn", StoredKeys::haptics, true, 0, true, Unit::cm, Goal::recommended, true},
        ReaderCase{"hapticsString", StoredKeys::haptics, QString("true"), 0, false, Unit::cm, Goal::recommended,
                   true},
        ReaderCase{"readingOff", StoredKeys::appleHealthReadingEnabled, false, 0, false, Unit::cm,
                   Goal::recommended, false},
        ReaderCase{"readingInt", StoredKeys::appleHealthReadingEnabled, qint64(0), 0, false, Unit::cm,
                   Goal::recommended, true}),
    [](const ::testing::TestParamInfo<ReaderCase>& param) { return std::string(param.param.name); });
