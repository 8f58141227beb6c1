// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/healthstore/import/ImportSupport.h"

#include <QByteArray>
#include <QString>
#include <algorithm>

namespace dv::test {

// The bytes of a file in memory, named as the file would be.
class MemorySource final : public importing::ByteSource {
public:
    MemorySource(QByteArray bytes, QString name) : bytes_(std::move(bytes)), name_(std::move(name)) {}
    qint64 read(char* buffer, qint64 size) override {
        const qint64 count = std::min<qint64>(size, bytes_.size() - position_);
        std::copy_n(bytes_.constData() + position_, count, buffer);
        position_ += count;
        return count;
    }
    qint64 total() const override { return bytes_.size(); }
    QString name() const override { return name_; }

private:
    QByteArray bytes_;
    QString name_;
    qint64 position_ = 0;
};

} // namespace dv::test
