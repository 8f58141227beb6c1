// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>
#include <variant>

namespace dv {

// One stored value; the type it was stored with is kept, so that reading a Bool where a String
// was stored is a real mismatch the reader can fall back from.
using StoredValue = std::variant<qint64, double, bool, QString, QDateTime, QByteArray>;

// The user-defaults store: typed values under string keys, kept in one JSON file that every
// write replaces atomically. A file that cannot be read is set aside (renamed, one warning) and
// the store starts empty, so a corrupt file never stops the app from saving new values.
// Safe to use from several threads.
class KeyValueStore {
public:
    explicit KeyValueStore(QString filePath);
    virtual ~KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::optional<StoredValue> object(const QString& key) const;
    // Each returns none when the key is absent or holds another type.
    std::optional<qint64> integer(const QString& key) const;
    std::optional<double> real(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<QDateTime> date(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;

    // Returns false when the file could not be written; the value is kept in memory regardless.
    bool set(const QString& key, const StoredValue& value);
    bool remove(const QString& key);
    QStringList keys() const;

    QString filePath() const { return filePath_; }

    // A short human-readable form of a value with its type, as `defaults read` prints it.
    static QString describe(const StoredValue& value);

private:
    void load();
    bool save() const;

    const QString filePath_;
    mutable std::mutex mutex_;
    QHash<QString, StoredValue> values_;
};

} // namespace dv
