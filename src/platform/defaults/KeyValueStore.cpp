// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/defaults/KeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSaveFile>

namespace dv {

// Keeps typed settings in memory and mirrors them in one JSON file. The constructor loads the file
// once; after that, reads come from values_, and each set(), and each remove() that finds its key,
// rewrites the whole file while holding mutex_. encode() and decode() form a pair: the type tag
// written by one selects the branch in the other, so a change to the stored types must touch both.
Q_LOGGING_CATEGORY(lcDefaults, "dorezvorn.defaults")

namespace {

// The settings are a few short values; a far larger file is not the store's, and reading it whole
// would take any amount of memory.
constexpr qint64 largestFile = 1 << 20;

// Each value is stored as {"type": ..., "value": ...}; integers as strings to keep all 64 bits.
QJsonObject encode(const StoredValue& value) {
    return std::visit(
        [](const auto& v) -> QJsonObject {
            using V = std::decay_t<decltype(v)>;
            // A double is exact for whole numbers only up to 2^53: 9007199254740993 would come
            // back as 9007199254740992. The final else takes the one type not named above it, so a
            // new type needs its own branch before it.
            if constexpr (std::is_same_v<V, qint64>)
                return {{"type", "int"}, {"value", QString::number(v)}};
            else if constexpr (std::is_same_v<V, double>)
                return {{"type", "double"}, {"value", v}};
            else if constexpr (std::is_same_v<V, bool>)
                return {{"type", "bool"}, {"value", v}};
            else if constexpr (std::is_same_v<V, QString>)
                return {{"type", "string"}, {"value", v}};
            else if constexpr (std::is_same_v<V, QDateTime>)
                return {{"type", "date"}, {"value", v.toUTC().toString(Qt::ISODateWithMs)}};
            else
                return {{"type", "data"}, {"value", QString::fromLatin1(v.toBase64())}};
        },
        value);
}

// Tag and JSON kind must both match, so an "int" stored as a bare number is refused. An empty
// result here makes load() reject the whole file.
std::optional<StoredValue> decode(const QJsonObject& object) {
    const QString type = object.value("type").toString();
    const QJsonValue value = object.value("value");
    if (type == "int" && value.isString()) {
        bool ok = false;
        // ok is false for text that is no number and for one beyond 64 bits.
        const qint64 number = value.toString().toLongLong(&ok);
        return ok ? std::optional<StoredValue>(number) : std::nullopt;
    }
    if (type == "double" && value.isDouble())
        return value.toDouble();
    if (type == "bool" && value.isBool())
        return value.toBool();
    if (type == "string" && value.isString())
        return value.toString();
    if (type == "date" && value.isString()) {
        const QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        return date.isValid() ? std::optional<StoredValue>(date.toUTC()) : std::nullopt;
    }
    if (type == "data" && value.isString())
        return QByteArray::fromBase64(value.toString().toLatin1());
    return std::nullopt;
}

// Converts nothing: a value stored as the integer 3 is not found by real(), only by integer().
template <typename T>
std::optional<T> as(const std::optional<StoredValue>& value) {
    if (value && std::holds_alternative<T>(*value))
        return std::get<T>(*value);
    return std::nullopt;
}

} // namespace

// Loading takes no lock, as no other thread can hold the object during construction.
KeyValueStore::KeyValueStore(QString filePath) : filePath_(std::move(filePath)) { load(); }

// All or nothing: either each entry decodes and is kept, or the store starts empty and the file is
// renamed.
void KeyValueStore::load() {
    QFile file(filePath_);
    // A missing file just means no settings yet, so it is neither logged nor set aside.
    if (!file.exists())
        return;
    QJsonParseError error{};
    QJsonDocument document;
    // The size is checked before reading, with a limit of 1048576 bytes. A file that is too large
    // or cannot be opened leaves the document null, so it takes the same path as malformed JSON.
    if (file.open(QIODevice::ReadOnly) && file.size() <= largestFile)
        document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    bool readable = document.isObject();
    if (readable) {
        const QJsonObject root = document.object();
        for (auto it = root.begin(); it != root.end(); ++it) {
            // An entry that is not an object counts as undecodable. One such entry is enough to
            // mark the file unreadable, and the values already inserted are cleared below.
            if (auto value = it.value().isObject() ? decode(it.value().toObject()) : std::nullopt)
                values_.insert(it.key(), *value);
            else
                readable = false;
        }
    }
    if (readable)
        return;
    // Keep the unreadable file for inspection and start afresh; nothing in it can be trusted.
    values_.clear();
    const QString aside = filePath_ + ".corrupt-" + QDateTime::currentDateTimeUtc().toString("yyyyMMddTHHmmss");
    // The name is exact only to the second and rename() does not overwrite, so an earlier file of
    // the same name must go first.
    QFile::remove(aside);
    const bool moved = QFile::rename(filePath_, aside);
    qCWarning(lcDefaults).noquote() << "settings file" << filePath_ << "is unreadable;"
                                    << (moved ? "set aside as " + aside : QStringLiteral("ignored"))
                                    << "and starting with no stored settings";
}

// Takes no lock itself; set() and remove() call it with mutex_ held, which keeps values_ steady
// and the writes in order.
bool KeyValueStore::save() const {
    QJsonObject root;
    for (auto it = values_.cbegin(); it != values_.cend(); ++it)
        root.insert(it.key(), encode(it.value()));
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    // QSaveFile writes to a temporary file and replaces the real one in commit(), so a failed
    // write leaves the previous settings intact.
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcDefaults).noquote() << "cannot write settings file" << filePath_ << ":" << file.errorString();
        return false;
    }
    file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    // An error in write() is remembered and makes commit() fail, which is why the write's own
    // result is not checked.
    if (!file.commit()) {
        qCWarning(lcDefaults).noquote() << "cannot write settings file" << filePath_ << ":" << file.errorString();
        return false;
    }
    return true;
}

// Returns a copy made under the lock, so the caller's value is unaffected by later changes.
std::optional<StoredValue> KeyValueStore::object(const QString& key) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.constFind(key);
    return it == values_.cend() ? std::nullopt : std::optional<StoredValue>(*it);
}

// The typed getters lock through object(). A missing key and a value of another type look the same
// to the caller.
std::optional<qint64> KeyValueStore::integer(const QString& key) const { return as<qint64>(object(key)); }
std::optional<double> KeyValueStore::real(const QString& key) const { return as<double>(object(key)); }
std::optional<bool> KeyValueStore::boolean(const QString& key) const { return as<bool>(object(key)); }
std::optional<QString> KeyValueStore::string(const QString& key) const { return as<QString>(object(key)); }
std::optional<QDateTime> KeyValueStore::date(const QString& key) const { return as<QDateTime>(object(key)); }
std::optional<QByteArray> KeyValueStore::data(const QString& key) const { return as<QByteArray>(object(key)); }

// Memory is updated before the file. False therefore means that the new value is in effect for
// this run but did not reach the disk.
bool KeyValueStore::set(const QString& key, const StoredValue& value) {
    std::lock_guard lock(mutex_);
    values_.insert(key, value);
    return save();
}

bool KeyValueStore::remove(const QString& key) {
    std::lock_guard lock(mutex_);
    // An absent key leaves the map unchanged, so it counts as success without a write.
    if (!values_.remove(key))
        return true;
    return save();
}

QStringList KeyValueStore::keys() const {
    std::lock_guard lock(mutex_);
    QStringList keys = values_.keys();
    // Sorted so that callers do not depend on the container's own order.
    keys.sort();
    return keys;
}

// Builds on encode(), so the text and type name match the file: the integer 42 gives "42 (int)".
QString KeyValueStore::describe(const StoredValue& value) {
    const QJsonObject encoded = encode(value);
    const QJsonValue raw = encoded.value("value");
    // Integers are already strings in the encoded form and take the last branch. Doubles get 17
    // significant digits, enough to tell any two apart: 0.1 shows as 0.10000000000000001.
    const QString text = raw.isBool() ? (raw.toBool() ? "true" : "false")
                         : raw.isDouble() ? QString::number(raw.toDouble(), 'g', 17)
                                          : raw.toString();
    // Both arguments go into one arg() call, so a stored text that contains "%2" is not itself
    // substituted.
    return QStringLiteral("%1 (%2)").arg(text, encoded.value("type").toString());
}

} // namespace dv
