// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/EncryptionManager.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringDecoder>
#include <gcrypt.h>
#include <memory>

namespace dv {

namespace {

// Enciphers and deciphers short texts with libgcrypt. Both directions check the key with keyBytes,
// then get a cipher from newCipher, which sets up the library on first use. encrypt joins nonce,
// ciphertext and tag before the base64 step, and decrypt cuts them apart by the two sizes here, so
// changing either makes stored texts unreadable. Any failing step ends in an empty optional.
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

struct CipherClose {
    void operator()(gcry_cipher_hd_t handle) const { gcry_cipher_close(handle); }
};
using Cipher = std::unique_ptr<gcry_cipher_handle, CipherClose>;

// libgcrypt is in every process of this platform already (the system library links it), so the
// cipher costs the start-up no library of its own. It is set up once, unless a library did it.
bool cryptoReady() {
    static const bool ready = [] {
        if (gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P))
            return true;
        if (!gcry_check_version(GCRYPT_VERSION))
            return false;
        // Secure memory has to be settled before initialisation is declared finished.
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        return true;
    }();
    return ready;
}

// AES-256-GCM under the key and nonce; nothing when the library refuses them.
Cipher newCipher(const QByteArray& key, const QByteArray& nonce) {
    gcry_cipher_hd_t handle = nullptr;
    if (!cryptoReady() || gcry_cipher_open(&handle, GCRY_CIPHER_AES256, GCRY_CIPHER_MODE_GCM, 0) != 0)
        return {};
    // Takes ownership before the key and nonce are set, so a refusal below still closes the
    // handle.
    Cipher cipher(handle);
    if (gcry_cipher_setkey(handle, key.constData(), std::size_t(key.size())) != 0 ||
        gcry_cipher_setiv(handle, nonce.constData(), std::size_t(nonce.size())) != 0)
        return {};
    return cipher;
}

// Checked first because fromHex skips characters that are not hexadecimal; 64 digits give the 32
// bytes AES-256 needs.
std::optional<QByteArray> keyBytes(const QString& key) {
    // Anchored at the very end: "$" alone would also match before a final line end.
    static const QRegularExpression hex64(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{64}")));
    if (!hex64.match(key).hasMatch())
        return std::nullopt;
    return QByteArray::fromHex(key.toLatin1());
}

} // namespace

std::optional<QString> EncryptionManager::decrypt(const QString& key, const QString& dataString) {
    const auto secret = keyBytes(key);
    const auto base64 =
        QByteArray::fromBase64Encoding(dataString.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& decoded = base64.decoded;
    // At least 28 bytes: exactly 28 is an empty text, and 33 leaves 5 bytes of ciphertext.
    if (!secret || !base64 || decoded.size() < nonceSize + tagSize)
        return std::nullopt;
    const QByteArray nonce = decoded.left(nonceSize);
    const QByteArray ciphertext = decoded.mid(nonceSize, decoded.size() - nonceSize - tagSize);
    const QByteArray tag = decoded.right(tagSize);

    const Cipher cipher = newCipher(*secret, nonce);
    QByteArray plaintext(ciphertext.size(), Qt::Uninitialized);
    // The order matters: the tag can be checked only after the whole ciphertext has gone through,
    // and the plaintext is not used until it matches.
    const bool ok = cipher &&
                    gcry_cipher_decrypt(cipher.get(), plaintext.data(), std::size_t(plaintext.size()),
                                        ciphertext.constData(), std::size_t(ciphertext.size())) == 0 &&
                    gcry_cipher_checktag(cipher.get(), tag.constData(), std::size_t(tag.size())) == 0;
    if (!ok)
        return std::nullopt;

    // Stateless makes a character cut off at the end an error, where the decoder would otherwise
    // wait for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(plaintext);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> EncryptionManager::encrypt(const QString& key, const QString& value) {
    const auto secret = keyBytes(key);
    // The library must be set up here already, since the nonce is drawn before newCipher runs.
    if (!secret || !cryptoReady())
        return std::nullopt;
    const QByteArray plaintext = value.toUtf8();
    QByteArray nonce(nonceSize, Qt::Uninitialized);
    // GCM needs a nonce that is not reused under the same key, so the same value enciphers
    // differently each time.
    gcry_randomize(nonce.data(), nonceSize, GCRY_STRONG_RANDOM);
    QByteArray ciphertext(plaintext.size(), Qt::Uninitialized);
    QByteArray tag(tagSize, Qt::Uninitialized);

    const Cipher cipher = newCipher(*secret, nonce);
    const bool ok = cipher &&
                    gcry_cipher_encrypt(cipher.get(), ciphertext.data(), std::size_t(ciphertext.size()),
                                        plaintext.constData(), std::size_t(plaintext.size())) == 0 &&
                    gcry_cipher_gettag(cipher.get(), tag.data(), std::size_t(tag.size())) == 0;
    if (!ok)
        return std::nullopt;
    return QString::fromLatin1((nonce + ciphertext + tag).toBase64());
}

} // namespace dv
