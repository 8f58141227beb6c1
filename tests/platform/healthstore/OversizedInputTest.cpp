// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Inputs far larger than any real one: refused with one error before they fill memory, or read as
// a stream. How much memory each takes is measured by bench/LimitsBenchmark.cpp.
#include "HealthStoreTestSupport.h"

#include "platform/healthstore/import/HealthImport.h"
#include "support/ZipArchive.h"

#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>


using namespace dv;
using namespace dv::test;

namespace {

const QByteArray step = "<Record type=\"HKQuantityTypeIdentifierStepCount\" sourceName=\"Phone\" unit=\"count\" "
                        "startDate=\"2024-01-01 10:00:00 +0000\" endDate=\"2024-01-01 10:01:00 +0000\" value=\"60\"/>\n";

// Writes the file in pieces, as the oversized part would not fit a test's memory comfortably.
bool writeFile(const QString& path, const std::function<void(QFile&)>& write) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    write(file);
    return file.error() == QFile::NoError;
}

void repeat(QFile& file, const QByteArray& piece, qint64 times) {
    for (qint64 i = 0; i < times; ++i)
        file.write(piece);
}

struct Oversized {
    const char* name;
    const char* fileName;
    std::function<void(QFile&)> write;
    const char* expectedError;  // a regular expression
};

class OversizedInput : public StoreTest, public ::testing::WithParamInterface<Oversized> {};

TEST_P(OversizedInput, IsOneErrorNamingWhereAndChangesNothing) {
    store.save({sample(steps(), "2024-03-14T10:00:00Z", "2024-03-14T10:10:00Z", 600, "Watch", "Watch")});
    const QString path = fixture.directory() + "/" + GetParam().fileName;
    ASSERT_TRUE(writeFile(path, GetParam().write));
    const ImportResult result = importHealthFile(store, path);
    EXPECT_THAT(result.error.toStdString(), ::testing::MatchesRegex(GetParam().expectedError));
    EXPECT_EQ(storedSampleCount(fixture.databasePath()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OversizedInput,
    ::testing::Values(
        Oversized{"CsvLineOf10MB", "samples.csv",
                  [](QFile& file) {
                      file.write("type,start,end,value,source\nsteps,2024-01-01T10:00,2024-01-01T10:01,5,");
                      repeat(file, QByteArray(1 << 20, 'x'), 10);
                      file.write("\n");
                  },
                  "samples\\.csv, line 2: a row is longer than 64 KB"},
        Oversized{"XmlAttributeOf80MB", "export.xml",
                  [](QFile& file) {
                      file.write("<HealthData>\n" + step + "<Record sourceName=\"");
                      repeat(file, QByteArray(1 << 20, 'x'), 80);
                      file.write("\"/></HealthData>\n");
                  },
                  "export\\.xml, line 3, column [0-9]+: an element, its attributes or its nesting take more than 64 MB"},
        Oversized{"XmlNestedTwoMillionDeep", "export.xml",
                  [](QFile& file) {
                      file.write("<HealthData>\n" + step);
                      repeat(file, QByteArray("<a>").repeated(1000), 2000);
                  },
                  "export\\.xml, line 3, column [0-9]+: an element, its attributes or its nesting take more than 64 MB"}),
    [](const auto& test) { return std::string(test.param.name); });

// 32 MB of XML (blank lines between two records) packed into some ten kilobytes: the import
// reads it as a stream and stores what it holds.
using ZipBomb = StoreTest;

TEST_F(ZipBomb, OfAnExportIsReadAsAStream) {
    const QString path = fixture.directory() + "/export.zip";
    ASSERT_TRUE(writeZip(path, "apple_health_export/export.xml",
                         "<HealthData>\n" + step + QByteArray(32 << 20, '\n') + step + "</HealthData>\n"));
    ASSERT_LT(QFileInfo(path).size(), 64 << 10);

    const ImportResult result = importHealthFile(store, path);
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.added, 1);
    EXPECT_EQ(result.alreadyStored, 1);
}

} // namespace
