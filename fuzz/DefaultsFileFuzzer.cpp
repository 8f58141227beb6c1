// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loads each input as the stored defaults file. A file the store cannot read is set aside whole and
// the store starts empty; from a file it reads, every value survives the store writing the file
// anew and reading it back, and a new value can always be stored.
#include "FuzzSupport.h"

#include "platform/defaults/KeyValueStore.h"

#include <QDir>
#include <QFile>

#include <map>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using dv::fuzz::check;
    static const dv::fuzz::Scratch scratch;
    QDir folder(scratch.path("defaults"));
    folder.removeRecursively();
    check(folder.mkpath(QStringLiteral(".")), "the defaults folder can be made");
    const QString path = folder.filePath(QStringLiteral("defaults.json"));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly) && file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size),
          "the defaults file can be written");
    file.close();

    std::map<QString, dv::StoredValue> expected;
    {
        dv::KeyValueStore store(path);
        if (!QFile::exists(path))
            check(store.keys().isEmpty() && folder.entryList(QDir::Files).size() == 1,
                  "an unreadable file is set aside whole and the store starts empty");
        for (const QString& key : store.keys())
            expected[key] = *store.object(key);
        check(store.set(QStringLiteral("selectedGoal"), qint64(14000)), "a value can always be stored");
        expected[QStringLiteral("selectedGoal")] = qint64(14000);
    }
    const dv::KeyValueStore reopened(path);
    check(QFile::exists(path), "the file the store wrote reads back");
    check(std::size_t(reopened.keys().size()) == expected.size(), "every key reads back");
    for (const auto& [key, value] : expected)
        check(reopened.object(key) == value, "every value reads back as it was read");
    return 0;
}
