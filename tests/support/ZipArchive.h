// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <zip.h>

#include <array>
#include <utility>
#include <vector>

namespace dv::test {

// Writes an archive that holds the entries (each under 4 GB), deflated or stored (`Z_NO_COMPRESSION`);
// false when it cannot be written.
inline bool writeZip(const QString& path, const std::vector<std::pair<const char*, QByteArray>>& entries,
                     int level = Z_DEFAULT_COMPRESSION) {
    zipFile archive = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        return false;
    const zip_fileinfo info{};
    bool written = true;
    for (const auto& [entry, content] : entries) {
        written = written &&
                  zipOpenNewFileInZip64(archive, entry, &info, nullptr, 0, nullptr, 0, nullptr,
                                        level == Z_NO_COMPRESSION ? 0 : Z_DEFLATED, level, 0) == ZIP_OK &&
                  zipWriteInFileInZip(archive, content.constData(), static_cast<unsigned>(content.size())) ==
                      ZIP_OK &&
                  zipCloseFileInZip(archive) == ZIP_OK;
    }
    return zipClose(archive, nullptr) == ZIP_OK && written;
}

inline bool writeZip(const QString& path, const char* entry, const QByteArray& content,
                     int level = Z_DEFAULT_COMPRESSION) {
    return writeZip(path, {{entry, content}}, level);
}
// Streams one deflated entry of any size into an archive whose records give the entry's sizes and
// offset in zip64 extra fields only (their 32-bit fields full), as writers do that do not know the
// size beforehand or that switch to zip64 from 2 GB on. Memory stays flat whatever is written.
class Zip64Writer {
public:
    Zip64Writer(const QString& path, const QByteArray& entry, int level = Z_BEST_SPEED)
        : file_(path), entry_(entry) {
        ok_ = file_.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              deflateInit2(&stream_, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        // Local header: sizes and checksum follow the data in a descriptor.
        QByteArray header;
        append<quint32>(header, 0x04034b50);
        append<quint16>(header, 45); // version needed: zip64
        append<quint16>(header, 0x0008);
        append<quint16>(header, Z_DEFLATED);
        append<quint32>(header, 0); // time and date
        append<quint32>(header, 0);
        append<quint32>(header, full);
        append<quint32>(header, full);
        append<quint16>(header, static_cast<quint16>(entry_.size()));
        append<quint16>(header, 20);
        header += entry_;
        append<quint16>(header, 0x0001);
        append<quint16>(header, 16);
        append<quint64>(header, 0);
        append<quint64>(header, 0);
        ok_ = ok_ && file_.write(header) == header.size();
    }
    ~Zip64Writer() { deflateEnd(&stream_); }
    Zip64Writer(const Zip64Writer&) = delete;
    Zip64Writer& operator=(const Zip64Writer&) = delete;

    void write(const QByteArray& bytes) {
        crc_ = crc32_z(crc_, reinterpret_cast<const Bytef*>(bytes.constData()),
                       static_cast<z_size_t>(bytes.size()));
        size_ += static_cast<quint64>(bytes.size());
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        stream_.avail_in = static_cast<uInt>(bytes.size());
        deflateAll(Z_NO_FLUSH);
    }

    // Ends the entry and writes the central directory; false when anything could not be written.
    bool finish() {
        deflateAll(Z_FINISH);
        const quint64 compressedSize = static_cast<quint64>(file_.pos()) - localHeaderLength();
        QByteArray tail;
        append<quint32>(tail, 0x08074b50); // data descriptor
        append<quint32>(tail, static_cast<quint32>(crc_));
        append<quint64>(tail, compressedSize);
        append<quint64>(tail, size_);
        const quint64 centralOffset = static_cast<quint64>(file_.pos()) + static_cast<quint64>(tail.size());
        QByteArray central;
        append<quint32>(central, 0x02014b50);
        append<quint16>(central, 45);
        append<quint16>(central, 45);
        append<quint16>(central, 0x0008);
        append<quint16>(central, Z_DEFLATED);
        append<quint32>(central, 0);
        append<quint32>(central, static_cast<quint32>(crc_));
        append<quint32>(central, full);
        append<quint32>(central, full);
        append<quint16>(central, static_cast<quint16>(entry_.size()));
        append<quint16>(central, 28);
        append<quint16>(central, 0); // comment
        append<quint16>(central, 0); // disk
        append<quint16>(central, 0);
        append<quint32>(central, 0);
        append<quint32>(central, full); // local header offset
        central += entry_;
        append<quint16>(central, 0x0001);
        append<quint16>(central, 24);
        append<quint64>(central, size_);
        append<quint64>(central, compressedSize);
        append<quint64>(central, 0);
        tail += central;
        const quint64 zip64EndOffset = centralOffset + static_cast<quint64>(central.size());
        append<quint32>(tail, 0x06064b50); // zip64 end of central directory
        append<quint64>(tail, 44);
        append<quint16>(tail, 45);
        append<quint16>(tail, 45);
        append<quint32>(tail, 0);
        append<quint32>(tail, 0);
        append<quint64>(tail, 1);
        append<quint64>(tail, 1);
        append<quint64>(tail, static_cast<quint64>(central.size()));
        append<quint64>(tail, centralOffset);
        append<quint32>(tail, 0x07064b50); // its locator
        append<quint32>(tail, 0);
        append<quint64>(tail, zip64EndOffset);
        append<quint32>(tail, 1);
        append<quint32>(tail, 0x06054b50); // end of central directory, every field in zip64
        append<quint16>(tail, 0);
        append<quint16>(tail, 0);
        append<quint16>(tail, 0xffff);
        append<quint16>(tail, 0xffff);
        append<quint32>(tail, full);
        append<quint32>(tail, full);
        append<quint16>(tail, 0);
        ok_ = ok_ && file_.write(tail) == tail.size();
        file_.close();
        return ok_;
    }

private:
    static constexpr quint32 full = 0xffffffff;

    template <typename T> static void append(QByteArray& bytes, T value) {
        std::array<char, sizeof(T)> little;
        qToLittleEndian(value, little.data());
        bytes.append(little.data(), static_cast<qsizetype>(little.size()));
    }

    quint64 localHeaderLength() const { return 30 + static_cast<quint64>(entry_.size()) + 20; }

    void deflateAll(int flush) {
        std::array<char, 64 * 1024> out;
        int code = Z_OK;
        do {
            stream_.next_out = reinterpret_cast<Bytef*>(out.data());
            stream_.avail_out = static_cast<uInt>(out.size());
            code = deflate(&stream_, flush);
            const auto produced = static_cast<qint64>(out.size() - stream_.avail_out);
            ok_ = ok_ && code != Z_STREAM_ERROR && file_.write(out.data(), produced) == produced;
        } while (ok_ && (stream_.avail_out == 0 || (flush == Z_FINISH && code != Z_STREAM_END)));
    }

    QFile file_;
    QByteArray entry_;
    z_stream stream_{};
    uLong crc_ = crc32_z(0, nullptr, 0);
    quint64 size_ = 0;
    bool ok_ = false;
};

} // namespace dv::test
