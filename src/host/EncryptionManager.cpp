#include "host/EncryptionManager.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringDecoder>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace dv {

namespace {

constexpr int nonceSize = 12;
constexpr int tagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
    return {EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
}

std::optional<QByteArray> keyBytes(const QString& key) {
    static const QRegularExpression hex64(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (!hex64.match(key).hasMatch())
        return std::nullopt;
    return QByteArray::fromHex(key.toLatin1());
}

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}
unsigned char* bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

} // namespace

std::optional<QString> EncryptionManager::decrypt(const QString& key, const QString& dataString) {
    const auto secret = keyBytes(key);
    const auto base64 =
        QByteArray::fromBase64Encoding(dataString.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& decoded = base64.decoded;
    if (!secret || !base64 || decoded.size() < nonceSize + tagSize)
        return std::nullopt;
    const QByteArray nonce = decoded.left(nonceSize);
    const QByteArray ciphertext = decoded.mid(nonceSize, decoded.size() - nonceSize - tagSize);
    QByteArray tag = decoded.right(tagSize);

    const CipherContext context = newContext();
    QByteArray plaintext(ciphertext.size(), Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    const bool ok = context &&
                    EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) == 1 &&
                    EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(*secret), bytes(nonce)) == 1 &&
                    EVP_DecryptUpdate(context.get(), bytes(plaintext), &written, bytes(ciphertext),
                                      int(ciphertext.size())) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1 &&
                    EVP_DecryptFinal_ex(context.get(), bytes(plaintext) + written, &finalWritten) == 1;
    if (!ok)
        return std::nullopt;
    plaintext.truncate(written + finalWritten);

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(plaintext);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> EncryptionManager::encrypt(const QString& key, const QString& value) {
    const auto secret = keyBytes(key);
    if (!secret)
        return std::nullopt;
    const QByteArray plaintext = value.toUtf8();
    QByteArray nonce(nonceSize, Qt::Uninitialized);
    QByteArray ciphertext(plaintext.size(), Qt::Uninitialized);
    QByteArray tag(tagSize, Qt::Uninitialized);

    const CipherContext context = newContext();
    int written = 0;
    int finalWritten = 0;
    const bool ok = context && RAND_bytes(bytes(nonce), nonceSize) == 1 &&
                    EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) == 1 &&
                    EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(*secret), bytes(nonce)) == 1 &&
                    EVP_EncryptUpdate(context.get(), bytes(ciphertext), &written, bytes(plaintext),
                                      int(plaintext.size())) == 1 &&
                    EVP_EncryptFinal_ex(context.get(), bytes(ciphertext) + written, &finalWritten) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1;
    if (!ok)
        return std::nullopt;
    return QString::fromLatin1((nonce + ciphertext + tag).toBase64());
}

} // namespace dv
