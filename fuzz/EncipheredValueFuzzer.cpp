// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Deciphers each input as a stored text of the information dictionary, and enciphers it as a value.
// Deciphering never fails loudly; a value deciphers back to itself under its key only: under
// another key, under a malformed one, or with any one byte of its stored text changed, it does not
// decipher at all.
#include "FuzzSupport.h"

#include "host/EncryptionManager.h"

namespace {

const QString key = QStringLiteral("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const QString otherKey = QStringLiteral("f00102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

// The key with the input's bytes written over it, each pair of bytes a place and a character:
// malformed (not hexadecimal), another key, or the same key in other letter case.
QString keyFromInput(const QByteArray& bytes) {
    QString candidate = key;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        candidate[static_cast<unsigned char>(bytes[i]) % key.size()] =
            QChar(static_cast<unsigned char>(bytes[i + 1]));
    return candidate;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::EncryptionManager;
    using dv::fuzz::check;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(bytes);

    if (const auto value = EncryptionManager::decrypt(key, text))
        check(EncryptionManager::decrypt(otherKey, text) == std::nullopt, "a stored text deciphers under one key only");
    // Keys made from the input decipher a value stored under the key exactly when they spell the
    // key (hexadecimal in any letter case), and only at its whole length.
    static const QString storedUnderKey = *EncryptionManager::encrypt(key, QStringLiteral("stored value"));
    const QString inputKey = keyFromInput(bytes);
    const bool spellsTheKey = inputKey.compare(key, Qt::CaseInsensitive) == 0;
    const auto deciphered = EncryptionManager::decrypt(inputKey, storedUnderKey);
    check(deciphered.has_value() == spellsTheKey, "only the key deciphers");
    check(!deciphered || *deciphered == QStringLiteral("stored value"), "the key deciphers the value stored");
    const QChar last = bytes.isEmpty() ? QChar('0') : QChar(static_cast<unsigned char>(bytes.back()));
    for (const QString& wrongLength : {inputKey.left(bytes.size() % key.size()), inputKey + last})
        check(!EncryptionManager::decrypt(wrongLength, storedUnderKey), "only a whole key deciphers");

    const auto stored = EncryptionManager::encrypt(key, text);
    check(stored.has_value(), "every value enciphers");
    check(EncryptionManager::decrypt(key, *stored) == text, "a value deciphers back to itself");
    check(!EncryptionManager::decrypt(otherKey, *stored), "a value does not decipher under another key");
    QByteArray raw = QByteArray::fromBase64(stored->toLatin1());
    const qsizetype at = size % static_cast<std::size_t>(raw.size());
    raw[at] = static_cast<char>(raw[at] ^ (1 + (size % 255)));
    check(!EncryptionManager::decrypt(key, QString::fromLatin1(raw.toBase64())),
          "a stored text with a changed byte does not decipher");
    return 0;
}
