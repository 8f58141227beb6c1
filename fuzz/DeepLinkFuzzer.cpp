// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hands each input to the app's deep links as the two texts a link arrives in: the bytes a program
// writes to the running app's socket, and the text of `--link` or `open`. A link reaches the app's
// routing or the umbrella only when it is one of the app's own; every other link is dropped.
#include "FuzzSupport.h"
#include "LinkProperties.h"

#include "app/VornDynamicLinks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static dv::fuzz::LinkProperties links;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QUrl& url : {QUrl::fromEncoded(bytes.trimmed(), QUrl::StrictMode),
                            QUrl(QString::fromUtf8(bytes), QUrl::StrictMode)}) {
        const QString last = dv::lastPathComponent(url);
        dv::fuzz::check(last == QLatin1String("/") || !last.contains(QLatin1Char('/')),
                        "a link's last path component holds no slash");
        links.deliver(url);
    }
    return 0;
}
