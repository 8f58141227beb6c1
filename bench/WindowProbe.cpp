// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowProbe.h"

#include <QFile>
#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace dv::bench {

// Turns event delivery into time accounting. notify() opens an interval at the outermost delivery
// and closes it when that delivery returns; the two take functions read and reset the totals, even
// from inside a handler. The clock starts once the QGuiApplication base is built, so its
// construction is not in the times. The free functions supply the CPU, memory and item readings
// for a probe's report.
MeteredApplication::MeteredApplication(int& argc, char** argv) : QGuiApplication(argc, argv) { clock_.start(); }

bool MeteredApplication::notify(QObject* receiver, QEvent* event) {
    if (firstWindowHandler_) {
        if (auto* window = qobject_cast<QQuickWindow*>(receiver)) {
            // Emptied before the call, so a delivery nested inside the handler cannot run it a
            // second time.
            const auto handler = std::move(firstWindowHandler_);
            firstWindowHandler_ = nullptr;
            handler(window);
        }
    }
    // An outer delivery from 10 to 30 ms with a nested one from 15 to 20 adds 20 ms, not 25.
    if (depth_++ == 0) {
        deliveryStart_ = nowMilliseconds();
        accountedUntil_ = {deliveryStart_, threadCpuMilliseconds()};
    }
    const bool handled = QGuiApplication::notify(receiver, event);
    if (--depth_ == 0) {
        const double end = nowMilliseconds();
        // Counted from accountedUntil_, which a take during the delivery moves forward: start 100,
        // take at 104 (returns 4), end 110 adds 6. The longest delivery still gets the full 10.
        busySinceTake_.wall += end - accountedUntil_.wall;
        busySinceTake_.cpu += threadCpuMilliseconds() - accountedUntil_.cpu;
        longestDelivery_ = std::max(longestDelivery_, end - deliveryStart_);
    }
    return handled;
}

MeteredApplication::Busy MeteredApplication::takeBusyMilliseconds() {
    Busy busy = busySinceTake_;
    if (depth_ > 0) {
        const Busy now{nowMilliseconds(), threadCpuMilliseconds()};
        busy.wall += now.wall - accountedUntil_.wall;
        busy.cpu += now.cpu - accountedUntil_.cpu;
        accountedUntil_ = now;
    }
    busySinceTake_ = {};
    return busy;
}

double MeteredApplication::takeLongestDeliveryMilliseconds() {
    double longest = longestDelivery_;
    if (depth_ > 0)
        longest = std::max(longest, nowMilliseconds() - deliveryStart_);
    longestDelivery_ = 0;
    return longest;
}

QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName) {
    // A hidden item ends the search for its whole subtree.
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findVisibleItem(child, objectName))
            return found;
    }
    return nullptr;
}

namespace {

double cpuMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

double threadCpuMilliseconds() { return cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID); }
double processCpuMilliseconds() { return cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID); }

qint64 peakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A blank line still holds its newline, so an empty array means the end or a failed read.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    }
    return 0;
}

void printReport(const QJsonObject& report) {
    std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    // Needed before an _exit(), which does not flush stdio buffers.
    std::fflush(stdout);
}

} // namespace dv::bench
