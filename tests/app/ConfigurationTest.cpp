// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BuildConfiguration.h"
#include "app/BuildSettings.h"
#include "app/Constants.h"
#include "container/InjectedValues.h"
#include "host/Bundle.h"
#include "host/EncryptionManager.h"
#include "support/QtPrinters.h"
#include "support/TestProfile.h"

#include <QJsonObject>
#include <QUrl>
#include <gtest/gtest.h>

namespace dv {
namespace {

namespace APIConstants = Constants::APIConstants;
namespace BuildConfiguration = Constants::APIConstants::BuildConfiguration;

// Checks how configuration values get from the bundle's dictionary to the program. The raw reader
// returns an entry as it is stored or throws, while configurationValue also deciphers it and turns
// each failure tested here into an empty string and a printed warning. The fixture swaps in a
// small dictionary with one enciphered entry, one number and one plain text, and the later tests
// use the bundled dictionary or their own. The key can come from the environment, so the variable
// is cleared before anything is enciphered or read.
const QString appId = QStringLiteral("6479123450");

// What configurationValue prints on standard output while it reads the key.
std::pair<QString, QString> readWithOutput(const QString& key) {
    ::testing::internal::CaptureStdout();
    // The value has to be read before the capture ends in the return below. GoogleTest allows one
    // capture of standard output at a time, so this helper cannot be called inside another.
    const QString value = APIConstants::configurationValue(key);
    return {value, QString::fromStdString(::testing::internal::GetCapturedStdout())};
}

class ConfigurationTest : public ::testing::Test {
protected:
    ConfigurationTest() {
        // A key left in the environment would otherwise take the place of the build's own, and the
        // entry enciphered below would depend on the machine.
        qunsetenv("DOREZVORN_CONFIG_KEY");
        const QString key = BuildSettings::configurationKey();
        // The number is there to be of the wrong type, and the last text to be a string that does
        // not decipher. Keys not listed here count as missing.
        InjectedValues::mainBundle().set(std::make_shared<Bundle>(QJsonObject{
            {APIConstants::appIdKey, *EncryptionManager::encrypt(key, appId)},
            {APIConstants::adjustTokenKey, 42},
            {APIConstants::oneSignalIdKey, QStringLiteral("bm90IGVuY2lwaGVyZWQgYXQgYWxs")},
        }));
    }
    // Environment variables outlive a test, so a key set by one is removed before the next begins.
    ~ConfigurationTest() override { qunsetenv("DOREZVORN_CONFIG_KEY"); }

    // As a member it is constructed before the constructor's body runs, so the bundle is set after
    // the profile exists.
    test::TestProfile profile_;
};

TEST_F(ConfigurationTest, ADecipherableValueIsReturnedWithoutAWord) {
    const auto [value, output] = readWithOutput(APIConstants::appIdKey);
    EXPECT_EQ(value, appId);
    EXPECT_EQ(output, QString());
}

TEST_F(ConfigurationTest, FailuresGiveTheEmptyStringAfterOneWarningThatNamesTheKeyOnly) {
    // Three failures are told apart: error 0 for a key that is absent, error 1 for a value that is
    // not text, and "not found" for text that does not decipher. Each output is compared whole,
    // with its outer quotes and final newline, so a second warning would fail too.
    const std::pair<QString, QString> cases[] = {
        {APIConstants::supabaseKeyKey,
         QStringLiteral(
             "\"⚠️ Retreiving VornSupabaseBaseKey failed, error: The operation couldn’t be completed. "
             "(iOS_StepsVorn.BuildConfiguration.Error error 0.)\"\n")},
        {APIConstants::adjustTokenKey,
         QStringLiteral(
             "\"⚠️ Retreiving VORNAdjustToken failed, error: The operation couldn’t be completed. "
             "(iOS_StepsVorn.BuildConfiguration.Error error 1.)\"\n")},
        {APIConstants::oneSignalIdKey, QStringLiteral("\"⚠️ VORNOneSignalID not found\"\n")},
        // The debug form escapes quotes and control characters.
        {QStringLiteral("Odd\"Key\n"),
         QStringLiteral(
             "\"⚠️ Retreiving Odd\\\"Key\\n failed, error: The operation couldn’t be completed. "
             "(iOS_StepsVorn.BuildConfiguration.Error error 0.)\"\n")},
    };
    for (const auto& [key, expected] : cases) {
        const auto [value, output] = readWithOutput(key);
        EXPECT_EQ(value, QString()) << key.toStdString();
        EXPECT_EQ(output, expected);
    }
}

TEST_F(ConfigurationTest, AnotherKeyFromTheEnvironmentDoesNotDecipherAndIsNeverPrinted) {
    const QByteArray otherKey = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
    // Set after the fixture has enciphered the entry with the build's key, so the two keys differ
    // when the entry is read.
    qputenv("DOREZVORN_CONFIG_KEY", otherKey);
    const auto [value, output] = readWithOutput(APIConstants::appIdKey);
    EXPECT_EQ(value, QString());
    // A wrong key gives the same message as text that was never enciphered.
    EXPECT_EQ(output, QStringLiteral("\"⚠️ VORNAppID not found\"\n"));
    EXPECT_FALSE(output.contains(QString::fromLatin1(otherKey)));
}

TEST_F(ConfigurationTest, TheRawReaderThrowsTheMatchingError) {
    // This entry cannot be deciphered, yet the raw reader returns it, converted to the type asked
    // for: it looks at presence and type, not at content.
    EXPECT_EQ(BuildConfiguration::value<QUrl>(APIConstants::oneSignalIdKey),
              QUrl(QStringLiteral("bm90IGVuY2lwaGVyZWQgYXQgYWxs")));
    EXPECT_THROW(BuildConfiguration::value<QString>(QStringLiteral("VORNMissing")),
                 BuildConfiguration::Error);
    // EXPECT_THROW checks just the type of an exception, so the error is caught here to compare
    // its value. FAIL covers the case where nothing is thrown.
    try {
        BuildConfiguration::value<QString>(APIConstants::adjustTokenKey);
        FAIL() << "a number is not text";
    } catch (BuildConfiguration::Error error) {
        EXPECT_EQ(error, BuildConfiguration::Error::invalidValue);
    }
}

TEST(CompiledConfigurationTest, EveryKeyOfTheBundledDictionaryDeciphersWithTheBuildKey) {
    qunsetenv("DOREZVORN_CONFIG_KEY");
    test::TestProfile profile;
    ::testing::internal::CaptureStdout();
    // The raw read throws if a key is missing or not text, which ends the test. Comparing both
    // forms then catches an entry that was stored in the clear. One capture spans the whole loop,
    // so a warning for any key shows up after it.
    for (const QString& key : APIConstants::configurationKeys) {
        const QString stored = BuildConfiguration::value<QString>(key);
        const QString value = APIConstants::configurationValue(key);
        EXPECT_FALSE(value.isEmpty()) << key.toStdString();
        EXPECT_NE(value, stored) << key.toStdString() << " is stored enciphered";
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), std::string());
    EXPECT_EQ(Constants::displayName(), QStringLiteral("Dorez Vorn"));
}

TEST(DisplayNameTest, IsTheDictionarysTextElseTheAppsName) {
    test::TestProfile profile;
    // A number in place of the name is treated like a missing entry: both fall back to the
    // built-in name.
    const std::pair<QJsonObject, QString> cases[] = {
        {{{QStringLiteral("CFBundleDisplayName"), QStringLiteral("Dorez Vorn Beta")}},
         QStringLiteral("Dorez Vorn Beta")},
        {{{QStringLiteral("CFBundleDisplayName"), 7}}, QStringLiteral("Dorez Vorn")},
        {{}, QStringLiteral("Dorez Vorn")},
    };
    for (const auto& [dictionary, expected] : cases) {
        // The bundle is replaced for each case within one profile, so displayName has to look it
        // up on every call; a remembered first answer would fail the second case.
        InjectedValues::mainBundle().set(std::make_shared<Bundle>(dictionary));
        EXPECT_EQ(Constants::displayName(), expected);
    }
}

} // namespace
} // namespace dv
