// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/import/ImportSupport.h"

#include <string>
#include <vector>

namespace dv::importing {

// A row of a real file is some hundred bytes; a longer one is refused before it fills memory.
inline constexpr std::size_t longestCsvRecord = 64 << 10;

// Records of a CSV stream, read chunk by chunk.
class CsvRecords {
public:
    CsvRecords(ByteSource& source, const ByteProgress& progress) : bytes_(source, progress, true) {}

    // The next record; false at the end of the input.
    bool next(std::vector<std::string>& fields) {
        fields.clear();
        // Fixed before reading, so a row whose quoted field spans several lines is reported by its
        // first line.
        recordLine_ = line_;
        std::string field;
        std::size_t recordSize = 0;
        bool inQuotes = false;
        bool sawAnything = false;
        for (;;) {
            const int c = take();
            if (c < 0) {
                if (inQuotes)
                    throw ImportFailure{QStringLiteral("%1, line %2: a quoted field is not closed")
                                            .arg(bytes_.source().name())
                                            .arg(recordLine_)};
                // After a final line break nothing is left, and the input ends here. A last row
                // without a line break has been seen and is still returned.
                if (!sawAnything)
                    return false;
                fields.push_back(std::move(field));
                return true;
            }
            sawAnything = true;
            // Separators and enclosing quotes count too, and the test comes before the byte is
            // stored.
            if (++recordSize > longestCsvRecord)
                throw ImportFailure{QStringLiteral("%1, line %2: a row is longer than 64 KB")
                                        .arg(bytes_.source().name())
                                        .arg(recordLine_)};
            if (inQuotes) {
                // A doubled quote stands for one: "a ""b"" c" is read as a "b" c.
                if (c == '"' && peek() == '"') {
                    take();
                    field.push_back('"');
                } else if (c == '"') {
                    inQuotes = false;
                } else {
                    // A line break inside quotes belongs to the field but still moves the line
                    // count on.
                    if (c == '\n')
                        ++line_;
                    field.push_back(static_cast<char>(c));
                }
            } else if (c == '"' && field.empty()) {
                inQuotes = true;
            } else if (c == ',') {
                fields.push_back(std::move(field));
                // A moved-from string has no specified content, so it is emptied before reuse.
                field.clear();
            } else if (c == '\n') {
                ++line_;
                fields.push_back(std::move(field));
                return true;
            } else if (c != '\r') {
                field.push_back(static_cast<char>(c));
            }
        }
    }

    qint64 line() const { return recordLine_; }

private:
    // The cast keeps bytes from 0x80 up, as in UTF-8 names, from turning negative and passing for
    // the end of input.
    int peek() { return bytes_.more() ? static_cast<unsigned char>(bytes_.peek()) : -1; }
    int take() {
        const int c = peek();
        if (c >= 0)
            bytes_.skip(1);
        return c;
    }

    ChunkReader bytes_;
    // The line being read, while recordLine_ stays at the start of the latest record.
    qint64 line_ = 1;
    qint64 recordLine_ = 1;
};

} // namespace dv::importing
