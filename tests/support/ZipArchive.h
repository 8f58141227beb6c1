#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <utility>
#include <vector>
#include <zip.h>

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

} // namespace dv::test
