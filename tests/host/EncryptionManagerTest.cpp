// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/EncryptionManager.h"

#include "host/VornDeepLinkManager.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace dv {
namespace {

// The first tests check text encryption against fixed answers, by round trips and with damaged
// input, where the result must be nullopt; the last one checks which links the app accepts. A key
// is 64 hexadecimal digits, 32 bytes. The stored text is base64 over a 12-byte nonce, the
// ciphertext and a 16-byte tag.
const QString key = QStringLiteral("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const QString otherKey = QStringLiteral("ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100");
// Made by another AES-GCM implementation: nonce 00..0b, then ciphertext and tag.
const QString knownAnswer = QStringLiteral("AAECAwQFBgcICQoLAHAVpwZ6pzetNvbn2owKC92iI1UNM5b0LC8H4ueTuw==");
const QString notUtf8 = QStringLiteral("AAECAwQFBgcICQoLuPwrHSD4sRqLndmFy64h9n9lRg==");

TEST(EncryptionManagerTest, DeciphersTheStoredFormatOfOtherImplementations) {
    EXPECT_EQ(EncryptionManager::decrypt(key, knownAnswer), QStringLiteral("Grüße, walker"));
    // The digits of a key may be in either case.
    EXPECT_EQ(EncryptionManager::decrypt(key.toUpper(), knownAnswer), QStringLiteral("Grüße, walker"));
}

TEST(EncryptionManagerTest, EnciphersUnderAFreshNonceAndRoundTrips) {
    // The empty text matters: its stored form is a nonce and a tag alone, and it must come back as
    // an empty text, not as nullopt.
    for (const QString& value : {QString(), QStringLiteral("6479123450"), QStringLiteral("Schritte 👟 ok")}) {
        const auto stored = EncryptionManager::encrypt(key, value);
        ASSERT_TRUE(stored);
        EXPECT_EQ(EncryptionManager::decrypt(key, *stored), value);
        EXPECT_NE(EncryptionManager::encrypt(key, value), stored) << "the nonce is new each time";
    }
}

// Flips the lowest bit of one decoded byte and encodes again, so the text stays valid base64 of
// the same length and only authentication can reject it. byteIndex must lie within the decoded
// bytes.
QString altered(const QString& stored, int byteIndex) {
    QByteArray bytes = QByteArray::fromBase64(stored.toLatin1());
    bytes[byteIndex] = char(bytes[byteIndex] ^ 0x01);
    return QString::fromLatin1(bytes.toBase64());
}

TEST(EncryptionManagerTest, GivesNothingForAWrongKeyOrAnyChangedOrMalformedText) {
    // The known answer decodes to 43 bytes: nonce 0 to 11, ciphertext 12 to 26, tag 27 to 42.
    // Bytes 0, 14 and 40 therefore hit one part each. The text that is too short holds just the 12
    // nonce bytes, and 62 digits make a 31-byte key.
    const std::pair<const char*, std::pair<QString, QString>> cases[] = {
        {"wrong key", {otherKey, knownAnswer}},
        {"changed nonce", {key, altered(knownAnswer, 0)}},
        {"changed ciphertext", {key, altered(knownAnswer, 14)}},
        {"changed tag", {key, altered(knownAnswer, 40)}},
        {"too short for nonce and tag", {key, QStringLiteral("AAECAwQFBgcICQoL")}},
        {"not base64", {key, QStringLiteral("@@not base64@@")}},
        {"empty", {key, QString()}},
        {"plaintext not UTF-8", {key, notUtf8}},
        {"key too short", {key.left(62), knownAnswer}},
        {"key with a line end after it", {key + QLatin1Char('\n'), knownAnswer}},
        {"key not hexadecimal", {QString(key).replace(0, 2, QStringLiteral("zz")), knownAnswer}},
        {"key empty", {QString(), knownAnswer}},
    };
    for (const auto& [name, input] : cases)
        EXPECT_EQ(EncryptionManager::decrypt(input.first, input.second), std::nullopt) << name;
    EXPECT_EQ(EncryptionManager::encrypt(key.left(10), QStringLiteral("x")), std::nullopt);
}

TEST(AcceptedLinksTest, OnlyTheAppSchemeAndHttpsLinksOfTheAppHost) {
    const AcceptedLinks accepted{QStringLiteral("dorezvorn"), QStringLiteral("links.dorezvorn.app")};
    // With the app's own scheme the host and path do not matter. An https link needs exactly the
    // app's host, in any case, with no user name and no port but 443; a host that merely begins
    // with the app's is another host.
    const std::pair<const char*, bool> cases[] = {
        {"dorezvorn:///home", true},
        {"DorezVorn://open/home", true},
        {"dorezvorn:home", true},
        {"https://links.dorezvorn.app/home", true},
        {"https://LINKS.dorezvorn.app:443/vornOne", true},
        {"http://links.dorezvorn.app/home", false},
        {"https://links.dorezvorn.app:8443/home", false},
        {"https://user@links.dorezvorn.app/home", false},
        {"https://links.dorezvorn.app.example.com/home", false},
        {"https://example.com/home", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"home", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(accepted.accepts(QUrl(QString::fromLatin1(text))), expected) << text;
}

} // namespace
} // namespace dv
