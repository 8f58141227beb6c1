// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/import/JsonReading.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

namespace dv::importing {

namespace {

// Streams a JSON document through rapidjson and hands it to a JsonVisitor piece by piece, without
// loading the whole of it. walkJson joins the parts: ChunkStream feeds the parser characters from
// a ChunkReader, the parser raises events, and JsonWalk keeps a JsonPath up to date and passes on
// scalars and object ends. Control also runs the other way: each key, value and bracket event
// resets the stream's byte count, which is how the stream can tell that one value runs too long. A
// parse error leaves as one ImportFailure.
constexpr int deepestNesting = 32;
// Values of real exports are short; a longer one is refused before it fills memory.
constexpr qint64 longestValue = 64 << 10;

// The source as rapidjson's input stream. It ends early when one value runs longer than
// longestValue, which rapidjson then reports as an error.
class ChunkStream {
public:
    using Ch = char;

    ChunkStream(ByteSource& source, const ByteProgress& progress) : bytes_(source, progress, true) {}

    Ch Peek() {
        if (!bytes_.more())
            return '\0';
        // sinceValue_ counts every byte taken since the last key, value or bracket, whitespace
        // included. With 65536 counted one more byte is still given out; the Peek after that
        // yields '\0', which the parser takes for the end of the input.
        if (sinceValue_ > longestValue) {
            tooLong_ = true;
            return '\0';
        }
        return bytes_.peek();
    }
    Ch Take() {
        const Ch c = Peek();
        // A '\0' from Peek is either the end or a byte of the input, and more() tells them apart.
        // At the end nothing is skipped, or position_ would pass size_ and offset() would count a
        // byte that does not exist.
        if (c != '\0' || bytes_.more()) {
            bytes_.skip(1);
            ++sinceValue_;
        }
        return c;
    }
    std::size_t Tell() const { return static_cast<std::size_t>(bytes_.offset()); }
    // rapidjson asks for these of every stream; reading never writes.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }

    void valueEnded() { sinceValue_ = 0; }
    bool tooLong() const { return tooLong_; }
    bool atEnd() { return !bytes_.more(); }

private:
    ChunkReader bytes_;
    qint64 sinceValue_ = 0;
    bool tooLong_ = false;
};

} // namespace

// rapidjson's handler: keeps the path and tells the visitor.
class JsonWalk {
public:
    JsonWalk(ChunkStream& stream, JsonVisitor& visitor) : stream_(stream), visitor_(visitor) {}

    bool Null() { return scalar("null"); }
    bool Bool(bool value) { return scalar(value ? "true" : "false"); }
    bool Int(int) { return true; } // numbers come as RawNumber
    bool Uint(unsigned) { return true; }
    bool Int64(int64_t) { return true; }
    bool Uint64(uint64_t) { return true; }
    bool Double(double) { return true; }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) { return scalar({text, length}); }
    bool String(const char* text, rapidjson::SizeType length, bool) { return scalar({text, length}); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        stream_.valueEnded();
        // The name belongs to the innermost level, which enter(false) has already opened, so
        // depth_ is at least 1 here.
        path_.levels_[static_cast<std::size_t>(path_.depth_ - 1)].key.assign(text, length);
        return true;
    }
    bool StartObject() { return enter(false); }
    bool EndObject(rapidjson::SizeType) {
        // Told before leave(), while the path still ends in the object's own level.
        visitor_.objectEnd(path_);
        return leave();
    }
    bool StartArray() { return enter(true); }
    bool EndArray(rapidjson::SizeType) { return leave(); }

    bool tooDeep() const { return tooDeep_; }

private:
    bool scalar(std::string_view text) {
        stream_.valueEnded();
        visitor_.scalar(path_, text);
        advance();
        return true;
    }
    bool enter(bool array) {
        stream_.valueEnded();
        if (path_.depth_ == deepestNesting) {
            tooDeep_ = true;
            return false;
        }
        // levels_ does not shrink when a level is left, so it grows just when the document goes
        // deeper than before. A reused level still holds its old key and index, hence the resets
        // below.
        if (path_.levels_.size() == static_cast<std::size_t>(path_.depth_))
            path_.levels_.emplace_back();
        JsonPath::Level& level = path_.levels_[static_cast<std::size_t>(path_.depth_++)];
        level.inArray = array;
        level.key.clear();
        level.index = 0;
        return true;
    }
    bool leave() {
        stream_.valueEnded();
        --path_.depth_;
        // The array or object just closed may itself be an element, so the parent's index moves
        // on. In [5,{"a":7}] the 5 is at index 0, the object at 1, and closing it sets the index
        // to 2.
        advance();
        return true;
    }
    // The next element of the enclosing array.
    void advance() {
        if (path_.depth_ > 0 && path_.levels_[static_cast<std::size_t>(path_.depth_ - 1)].inArray)
            ++path_.levels_[static_cast<std::size_t>(path_.depth_ - 1)].index;
    }

    ChunkStream& stream_;
    JsonVisitor& visitor_;
    JsonPath path_;
    bool tooDeep_ = false;
};

void walkJson(ByteSource& source, const ByteProgress& progress, JsonVisitor& visitor) {
    ChunkStream stream(source, progress);
    JsonWalk walk(stream, visitor);
    rapidjson::Reader reader;
    // Iterative parsing: hostile nesting cannot exhaust the call stack.
    constexpr unsigned flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = reader.Parse<flags>(stream, walk);
    // A refused level and an overlong value also surface as plain rapidjson errors, so the two
    // flags are asked before the error code. A cancel or a failed read does not arrive here: its
    // ImportFailure is thrown inside the stream and passes through Parse.
    if (result.IsError()) {
        QString problem;
        if (walk.tooDeep())
            problem = QStringLiteral("values nest deeper than %1 levels").arg(deepestNesting);
        else if (stream.tooLong())
            problem = QStringLiteral("a value is longer than 64 KB");
        else if (result.Code() == rapidjson::kParseErrorDocumentEmpty || stream.atEnd())
            problem = QStringLiteral("the file is truncated or not JSON");
        else
            problem = QString::fromUtf8(rapidjson::GetParseError_En(result.Code()));
        throw ImportFailure{
            QStringLiteral("%1, byte %2: %3").arg(source.name()).arg(result.Offset()).arg(problem)};
    }
}

} // namespace dv::importing
