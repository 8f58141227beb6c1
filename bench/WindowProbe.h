// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window probes share: an application object that accounts for the main thread's time,
// the hook that finds the window as soon as it exists, and the report they print.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonObject>
#include <QString>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace dv::bench {

// The GUI application, timing every event it delivers on the main thread. Nested deliveries count
// once, so the sum is the time the main thread was busy; the software renderer draws on the main
// thread too (on the window's update request), so frames are inside it.
class MeteredApplication final : public QGuiApplication {
public:
    MeteredApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The main thread's time in deliveries: wall-clock, and its own CPU time (which other busy
    // processes on the machine do not inflate).
    struct Busy {
        double wall = 0;
        double cpu = 0;
    };
    // Busy milliseconds since the previous call (the event being delivered counted up to now).
    Busy takeBusyMilliseconds();
    // The longest single delivery since the previous call, in milliseconds.
    double takeLongestDeliveryMilliseconds();

    // Milliseconds since the application object was made.
    double milliseconds() const { return nowMilliseconds(); }

    // Called once with the first Qt Quick window that receives an event, before it handles it (so
    // before its first frame).
    void onFirstWindow(std::function<void(QQuickWindow*)> handler) { firstWindowHandler_ = std::move(handler); }

private:
    double nowMilliseconds() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

    QElapsedTimer clock_;
    int depth_ = 0;
    double deliveryStart_ = 0;
    Busy busySinceTake_;
    Busy accountedUntil_;
    double longestDelivery_ = 0;
    std::function<void(QQuickWindow*)> firstWindowHandler_;
};

// The visible item of that objectName under `root`, depth first; null when there is none.
QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName);

// The CPU time of the calling thread, and of the whole process (every thread), in milliseconds.
double threadCpuMilliseconds();
double processCpuMilliseconds();

// The process's peak resident memory so far, in kilobytes (VmHWM).
qint64 peakResidentKilobytes();

// Prints the report as one line of compact JSON on stdout and flushes it: the measuring program
// reads it (and times its arrival) through a pipe.
void printReport(const QJsonObject& report);

} // namespace dv::bench
