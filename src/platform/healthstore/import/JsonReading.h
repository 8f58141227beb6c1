// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/import/ImportSupport.h"

#include <string>
#include <string_view>
#include <vector>

namespace dv::importing {

// Where a value sits in a JSON document: one level per enclosing array or object.
class JsonPath {
public:
    struct Level {
        bool inArray = false;
        std::string key;  // the member's name in an object
        qint64 index = 0; // the element's index in an array
    };

    int depth() const { return depth_; }
    const Level& at(int level) const { return levels_[static_cast<std::size_t>(level)]; }
    // The member name at that level, empty in an array or beyond the depth.
    std::string_view key(int level) const {
        return level < depth_ && !at(level).inArray ? std::string_view(at(level).key) : std::string_view();
    }

private:
    friend class JsonWalk;
    std::vector<Level> levels_; // reused: their texts keep their capacity
    int depth_ = 0;
};

// What a reader of a JSON document is told, in document order.
class JsonVisitor {
public:
    virtual ~JsonVisitor() = default;
    // A string, number (as written), true, false or null at the path.
    virtual void scalar(const JsonPath& path, std::string_view text) = 0;
    // The object at the path (its last level) has ended.
    virtual void objectEnd(const JsonPath& path) { (void)path; }
};

// Reads the document in chunks, in memory bounded by its nesting (at most 32 levels) and its
// longest value (at most 64 KB). Throws ImportFailure naming the source and byte of a problem.
void walkJson(ByteSource& source, const ByteProgress& progress, JsonVisitor& visitor);

} // namespace dv::importing
