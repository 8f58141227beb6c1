// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

namespace dv {

// Enciphers the values of the information dictionary. A stored text is the base64 of a 12-byte
// nonce, the AES-256-GCM ciphertext and its 16-byte tag; the key is 64 hexadecimal characters.
struct EncryptionManager {
    // The deciphered text; nothing when the key or the stored text is malformed, the tag does not
    // match (wrong key, altered text) or the result is not UTF-8 text.
    static std::optional<QString> decrypt(const QString& key, const QString& dataString);
    // A new stored text for the value, under a fresh random nonce; nothing when the key is malformed.
    static std::optional<QString> encrypt(const QString& key, const QString& value);
};

} // namespace dv
