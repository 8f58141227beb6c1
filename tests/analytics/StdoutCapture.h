// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdio>
#include <unistd.h>

namespace dv::test {

// Sends everything written to standard output (file descriptor 1) into a temporary file until
// finish(), which restores the output and returns what was written.
class StdoutCapture {
public:
    StdoutCapture() {
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        file_ = std::tmpfile();
        ::dup2(::fileno(file_), STDOUT_FILENO);
    }
    ~StdoutCapture() { finish(); }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    QString finish() {
        if (!file_)
            return text_;
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
        std::rewind(file_);
        QByteArray bytes;
        char buffer[4096];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, file_))
            bytes.append(buffer, static_cast<qsizetype>(read));
        std::fclose(file_);
        file_ = nullptr;
        text_ = QString::fromUtf8(bytes);
        return text_;
    }

private:
    int saved_ = -1;
    std::FILE* file_ = nullptr;
    QString text_;
};

} // namespace dv::test
