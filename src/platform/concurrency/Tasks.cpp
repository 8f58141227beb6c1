// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/concurrency/Tasks.h"

#include "platform/concurrency/Continuation.h"
#include "platform/concurrency/ThreadSanitizer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPromise>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <memory>

#ifdef DOREZVORN_TSAN
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace dv {

Q_LOGGING_CATEGORY(lcTasks, "dorezvorn.tasks")

namespace {

// What Qt's queues guarantee, told to the thread sanitizer: everything written before an object
// is handed over is visible to the thread that takes it over.
void handOver([[maybe_unused]] void* object) {
#ifdef DOREZVORN_TSAN
    __tsan_release(object);
#endif
}

void takeOver([[maybe_unused]] void* object) {
#ifdef DOREZVORN_TSAN
    __tsan_acquire(object);
#endif
}

class HandedOverTask final : public QRunnable {
public:
    explicit HandedOverTask(std::function<void()> work) : work_(std::move(work)) { handOver(this); }
    void run() override {
        takeOver(this);
        work_();
    }

private:
    std::function<void()> work_;
};

class MainThreadCall final : public QEvent {
public:
    static const QEvent::Type eventType;

    explicit MainThreadCall(std::function<void()> work) : QEvent(eventType), work_(std::move(work)) { handOver(this); }
    void run() { work_(); }

private:
    std::function<void()> work_;
};

const QEvent::Type MainThreadCall::eventType = static_cast<QEvent::Type>(QEvent::registerEventType());

// Lives on the main thread and runs the calls posted to it.
class MainThreadReceiver final : public QObject {
public:
    bool event(QEvent* event) override {
        takeOver(event);  // before the event's fields are read
        if (event->type() != MainThreadCall::eventType)
            return QObject::event(event);
        static_cast<MainThreadCall*>(event)->run();
        return true;
    }
};

// The receiver belongs to the application object, so it goes with it.
QObject* mainThreadReceiver(QCoreApplication& application) {
    static QObject* receiver = [&application] {
        auto* made = new MainThreadReceiver;
        made->moveToThread(application.thread());
        made->setParent(&application);
        return made;
    }();
    return receiver;
}

} // namespace

void startTask(QThreadPool& pool, std::function<void()> work) { pool.start(new HandedOverTask(std::move(work))); }

QFuture<void> detachedTask(std::function<void()> work) {
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    startTask(*QThreadPool::globalInstance(), [promise, work = std::move(work)] {
        work();
        promise->finish();
    });
    return future;
}

bool isMainThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

void runOnMain(std::function<void()> work) {
    if (QCoreApplication* application = QCoreApplication::instance())
        QCoreApplication::postEvent(mainThreadReceiver(*application), new MainThreadCall(std::move(work)));
}

} // namespace dv
