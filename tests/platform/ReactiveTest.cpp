// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/reactive/CurrentValueSubject.h"
#include "support/TestProfile.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace dv;

// Pins down how CurrentValueSubject and AnyPublisher deliver values: replay on subscribing,
// repeats, cancelling, context lifetime, queued delivery and order between threads. Handlers
// without receiveOnMain run during sink() or send(), so single-threaded tests compare straight
// after sending, while queued ones must first process events. The subscription returned by sink()
// is kept in a variable because destroying it ends delivery. OverlappingCalls makes two threads
// meet inside a delivery, so ordering is tested under real contention.
TEST(CurrentValueSubject, NewSubscriberGetsCurrentValueThenEverySendIncludingRepeats) {
    CurrentValueSubject<int> subject(1);
    std::vector<int> received;
    auto subscription = subject.sink([&](int v) { received.push_back(v); });
    subject.send(2);
    subject.send(2);
    subject.send(3);
    EXPECT_EQ(received, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(subject.value(), 3);
}

TEST(CurrentValueSubject, DropFirstSkipsOnlyTheCurrentValue) {
    CurrentValueSubject<int> subject(1);
    std::vector<int> received;
    auto subscription = subject.sink([&](int v) { received.push_back(v); }, {.dropFirst = true});
    // Equal to the current value, yet delivered: dropFirst leaves out the replay, not values that
    // look the same.
    subject.send(1);
    subject.send(4);
    EXPECT_EQ(received, (std::vector<int>{1, 4}));
}

TEST(CurrentValueSubject, CancelledOrDestroyedSubscriptionReceivesNothing) {
    CurrentValueSubject<int> subject(0);
    int calls = 0;
    {
        auto subscription = subject.sink([&](int) { ++calls; });
        subject.send(1);
    }
    auto cancelled = subject.sink([&](int) { ++calls; });
    // The replay has already run inside sink(), so cancelling stops only what comes after it.
    cancelled.cancel();
    subject.send(2);
    EXPECT_EQ(calls, 3);  // two from the first subscriber, the current value for the second
}

TEST(CurrentValueSubject, ContextIsHeldWeakly) {
    CurrentValueSubject<int> subject(0);
    int calls = 0;
    auto* context = new QObject;
    auto subscription = subject.sink([&](int) { ++calls; }, {.context = context});
    subject.send(1);
    // The subscription handle is still alive here, so only the death of the context can stop
    // delivery. The two calls are the replay of 0 and the send of 1.
    delete context;
    subject.send(2);
    EXPECT_EQ(calls, 2);
}

TEST(CurrentValueSubject, ReceiveOnMainDeliversQueuedOnTheMainThreadInOrder) {
    CurrentValueSubject<int> subject(0);
    std::vector<int> received;
    std::vector<QThread*> threads;
    QObject context;
    auto subscription = subject.sink(
        [&](int v) {
            received.push_back(v);
            threads.push_back(QThread::currentThread());
        },
        {.context = &context, .receiveOnMain = true});
    // The replay goes through the event queue as well, so nothing has arrived yet.
    EXPECT_TRUE(received.empty()) << "queued, not synchronous";
    std::thread sender([&] {
        for (int i = 1; i <= 100; ++i)
            subject.send(i);
    });
    // Joining blocks the main thread, so send() must not wait for a queued delivery to finish, or
    // this would deadlock.
    sender.join();
    // 101 is the replayed 0 plus the values 1 to 100. The vectors need no lock because the handler
    // runs on this thread.
    ASSERT_TRUE(test::waitUntil([&] { return received.size() == 101; }));
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(received[static_cast<size_t>(i)], i);
    for (QThread* thread : threads)
        EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

TEST(CurrentValueSubject, QueuedDeliveryIsDroppedWhenContextDiesBeforeItRuns) {
    CurrentValueSubject<int> subject(0);
    int calls = 0;
    auto* context = new QObject;
    auto subscription = subject.sink([&](int) { ++calls; }, {.context = context, .receiveOnMain = true});
    subject.send(1);
    // Two deliveries, the replay and the 1, are queued by now. Deleting the context before events
    // are processed must discard both.
    delete context;
    test::processEvents();
    EXPECT_EQ(calls, 0);
}

TEST(CurrentValueSubject, ConcurrentSendersAndSubscribersAreSafe) {
    CurrentValueSubject<int> subject(0);
    // Atomic because handlers run on all four threads at once.
    std::atomic<int> calls = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto subscription = subject.sink([&](int) { ++calls; });
                subject.send(i);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    // Each of the 800 subscriptions counts at least its replay and its own send, giving 1600.
    // Sends from other threads may add more, so only the lower bound is fixed.
    EXPECT_GE(calls.load(), 4 * 200 * 2);
}

// Two threads at once: one sends 2 while the other sends 1 (or subscribes). Every delivery
// waits until both threads have begun, so without ordering the deliveries would overlap.
class OverlappingCalls {
public:
    // Call from each thread right before it sends or subscribes.
    void begin() {
        {
            std::lock_guard lock(mutex_);
            ++begun_;
        }
        changed_.notify_all();
    }
    // The subscriber: records the value once both threads have begun.
    void receive(int value) {
        std::unique_lock lock(mutex_);
        // Announced before blocking, so waitForADelivery() can return while this delivery is still
        // held.
        receiving_ = true;
        changed_.notify_all();
        // Waiting releases the mutex, which lets the other thread enter begin(). Once both have
        // begun, later deliveries pass straight through.
        changed_.wait(lock, [this] { return begun_ == 2; });
        lastReceived_ = value;
    }
    // Waits until a delivery has reached the subscriber.
    void waitForADelivery() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return receiving_; });
    }
    int lastReceived() const {
        std::lock_guard lock(mutex_);
        return lastReceived_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int begun_ = 0;
    bool receiving_ = false;
    // No test sends -1, so a round without any delivery cannot match the value held.
    int lastReceived_ = -1;
};

TEST(CurrentValueSubject, TheValueDeliveredLastIsTheValueHeldWhenTwoThreadsSend) {
    for (int round = 0; round < 100; ++round) {
        CurrentValueSubject<int> subject(0);
        OverlappingCalls calls;
        // dropFirst is essential: a replay would call receive() on this thread before either
        // begin() and wait forever.
        const auto subscription = subject.sink([&](int value) { calls.receive(value); }, {.dropFirst = true});
        std::thread one([&] {
            calls.begin();
            subject.send(1);
        });
        calls.begin();
        subject.send(2);
        one.join();
        // Either send may win, so only agreement is checked: the last delivery must match the
        // value the subject ended up with.
        ASSERT_EQ(calls.lastReceived(), subject.value()) << "round " << round;
    }
}

TEST(CurrentValueSubject, ANewSubscriberEndsOnTheValueHeldWhenAnotherThreadSendsMeanwhile) {
    for (int round = 0; round < 100; ++round) {
        CurrentValueSubject<int> subject(1);
        OverlappingCalls calls;
        // Declared outside the thread so the subscription outlives it; it is assigned there and
        // not touched here until after the join.
        Cancellable subscription;
        std::thread subscriber([&] {
            calls.begin();
            subscription = subject.sink([&](int value) { calls.receive(value); });
        });
        // This must precede begin(): the handler is held until the second begin(), so the send
        // below starts while the replay is still unfinished.
        calls.waitForADelivery();  // the current value is on its way to the new subscriber
        calls.begin();
        subject.send(2);
        subscriber.join();
        ASSERT_EQ(calls.lastReceived(), subject.value()) << "round " << round;
    }
}

TEST(CurrentValueSubject, ASendFromAHandlerReachesEverySubscriberAfterTheValueBeingDelivered) {
    CurrentValueSubject<int> subject(0);
    std::vector<int> first;
    std::vector<int> second;
    const auto sending = subject.sink(
        [&](int value) {
            first.push_back(value);
            if (value == 1)
                subject.send(2);
        },
        {.dropFirst = true});
    // Subscribed second, so it is still waiting for 1 when the first handler sends 2. Delivering
    // the nested send at once would give it 2 before 1.
    const auto watching = subject.sink([&](int value) { second.push_back(value); }, {.dropFirst = true});
    subject.send(1);
    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    EXPECT_EQ(second, (std::vector<int>{1, 2}));
    EXPECT_EQ(subject.value(), 2);
}

TEST(AnyPublisher, MapTransformsEveryValue) {
    CurrentValueSubject<int> subject(2);
    std::vector<QString> received;
    // The intermediate publishers are temporaries; only the subscription outlives this statement,
    // and it must be enough to keep values coming.
    auto subscription = subject.eraseToAnyPublisher()
                            .map([](int v) { return QString::number(v * 10); })
                            .sink([&](const QString& v) { received.push_back(v); });
    subject.send(3);
    EXPECT_EQ(received, (std::vector<QString>{"20", "30"}));
}

TEST(AnyPublisher, PublisherOutlivingItsSubjectYieldsNothing) {
    AnyPublisher<int> publisher;
    {
        CurrentValueSubject<int> subject(1);
        publisher = subject.eraseToAnyPublisher();
    }
    int calls = 0;
    // The subject is gone, so there is no current value to replay, and subscribing must still be
    // harmless.
    auto subscription = publisher.sink([&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}
