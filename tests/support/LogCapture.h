// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace dv::test {

// Collects every Qt log message as "category: text" while it lives.
class LogCapture {
public:
    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::handle)) { current() = this; }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& messages() const { return messages_; }
    // The messages that contain the text.
    QStringList matching(const QString& text) const { return messages_.filter(text); }

private:
    static LogCapture*& current() {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (current())
            current()->messages_.append(QString::fromLatin1(context.category ? context.category : "") +
                                        QStringLiteral(": ") + message);
    }

    QtMessageHandler previous_;
    QStringList messages_;
};

} // namespace dv::test
