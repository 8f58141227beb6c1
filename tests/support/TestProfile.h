// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/calendar/Calendar.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

namespace dv::test {

// A fresh container on a temporary profile folder, with a fixed clock and zone. Every test that
// touches the container starts from one, as a new process would.
class TestProfile {
public:
    explicit TestProfile(const QDateTime& now = QDateTime::fromString("2024-03-15T10:30:00Z", Qt::ISODate),
                         const QByteArray& zone = "UTC");
    ~TestProfile();

    QString directory() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// Processes events until the condition holds or the timeout passes; true when it held.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Runs the event loop briefly so queued deliveries arrive.
void processEvents();

} // namespace dv::test
