// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/defaults/KeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv;

// Writes values through a KeyValueStore in a temporary folder, then opens a second store on the
// same path to see what reached the file. The writing store sits in an inner scope, so it is gone
// before the file is read again. The remaining tests start from a damaged file or an impossible
// path and check that the store stays usable.
TEST(KeyValueStore, KeepsTheStoredTypeAcrossReopening) {
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    // The 250 milliseconds matter: a date stored in whole seconds would not compare equal after
    // reopening.
    const QDateTime when = QDateTime::fromString("2024-03-15T10:30:00.250Z", Qt::ISODateWithMs);
    {
        KeyValueStore store(path);
        // This is 2^53 + 1, which a double cannot hold. An integer that passed through a JSON
        // double would come back as 9007199254740992.
        EXPECT_TRUE(store.set("int", qint64(9007199254740993)));
        EXPECT_TRUE(store.set("double", 2.5));
        EXPECT_TRUE(store.set("bool", true));
        EXPECT_TRUE(store.set("string", QStringLiteral("high")));
        EXPECT_TRUE(store.set("date", when));
        // The length is given because the first byte is zero and would end a C string.
        EXPECT_TRUE(store.set("data", QByteArray("\x00\x01", 2)));
    }
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.integer("int"), qint64(9007199254740993));
    EXPECT_EQ(reopened.real("double"), 2.5);
    EXPECT_EQ(reopened.boolean("bool"), true);
    EXPECT_EQ(reopened.string("string"), "high");
    EXPECT_EQ(reopened.date("date"), when);
    EXPECT_EQ(reopened.data("data"), QByteArray("\x00\x01", 2));
    // A value read as another type is a mismatch, not a conversion.
    EXPECT_FALSE(reopened.boolean("string"));
    EXPECT_FALSE(reopened.integer("bool"));
    EXPECT_FALSE(reopened.string("int"));
    EXPECT_FALSE(reopened.object("absent"));
}

TEST(KeyValueStore, RemoveForgetsTheKeyDurably) {
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    {
        KeyValueStore store(path);
        store.set("a", true);
        store.set("b", qint64(1));
        store.remove("a");
    }
    // Comparing all keys shows both that "a" is gone from the file and that "b" survived the
    // removal.
    EXPECT_EQ(KeyValueStore(path).keys(), QStringList{"b"});
}

// The parameter is the raw content of the defaults file before the store opens it.
class CorruptDefaultsFile : public ::testing::TestWithParam<QByteArray> {};

// Well-formed, but larger than any settings file: read whole it could take any amount of memory.
QByteArray oversizedDefaults() {
    // 2 << 20 is 2097152, so the value alone takes 2 MiB. The JSON is valid, which leaves size as
    // the only ground for refusal.
    return "{\"selectedUnit\": {\"type\": \"string\", \"value\": \"" + QByteArray(2 << 20, 'x') + "\"}}";
}

TEST_P(CorruptDefaultsFile, IsSetAsideAndNewValuesStillSave) {
    QTemporaryDir dir;
    const QString path = dir.filePath("defaults.json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam());
    }
    {
        KeyValueStore store(path);
        EXPECT_TRUE(store.keys().isEmpty());
        EXPECT_TRUE(store.set("selectedGoal", QStringLiteral("high")));
    }
    EXPECT_EQ(KeyValueStore(path).string("selectedGoal"), "high");
    // Exactly one copy is expected: reopening the store after the new value was saved must not set
    // another file aside.
    const QStringList aside = QDir(dir.path()).entryList({"defaults.json.corrupt-*"});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(dir.filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // EXPECT_TRUE on the comparison keeps a failure from printing the oversized content, as
    // EXPECT_EQ would.
    EXPECT_TRUE(kept.readAll() == GetParam()) << "the unreadable file is kept as it was";
}

// The contents are a truncated file, bytes that are not JSON, an array in place of an object, an
// entry whose value contradicts its type, and the oversized file. One bad entry is enough to set
// the whole file aside.
INSTANTIATE_TEST_SUITE_P(Contents, CorruptDefaultsFile,
                         ::testing::Values("{\"selectedGoal\": {\"type\": \"string\", \"val", "\x89PNG garbage",
                                           "[1, 2, 3]", "{\"haptics\": {\"type\": \"bool\", \"value\": \"yes\"}}",
                                           oversizedDefaults()));

TEST(KeyValueStore, UnwritableFolderReportsFailureButKeepsTheValue) {
    QTemporaryDir dir;
    // A regular file stands where the folder should be, so creating the path fails even for root,
    // whom permission bits would not stop.
    QFile blocker(dir.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    KeyValueStore store(dir.filePath("not-a-folder/defaults.json"));
    EXPECT_FALSE(store.set("haptics", true));
    // The value lives on in memory, so the running app sees the setting although it was not saved.
    EXPECT_EQ(store.boolean("haptics"), true);
}
