// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/concurrency/Tasks.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace dv {

// How a subscriber wants its values.
struct SinkOptions {
    // Held weakly: once it is destroyed nothing more is delivered.
    QObject* context = nullptr;
    // Deliver through the main thread's event loop (queued), even when sent from the main thread.
    bool receiveOnMain = false;
    // Skip the current value that every new subscriber receives first.
    bool dropFirst = false;
};

// A type-erased publisher that never fails: subscribing yields the current value first, then
// every value sent, repeats included.
template <typename T>
class AnyPublisher {
public:
    using Handler = std::function<void(const T&)>;
    using Subscribe = std::function<Cancellable(Handler)>;

    AnyPublisher() = default;
    explicit AnyPublisher(Subscribe subscribe) : subscribe_(std::move(subscribe)) {}

    [[nodiscard]] Cancellable sink(Handler handler, SinkOptions options = {}) const {
        if (!subscribe_)
            return {};
        return subscribe_(wrap(std::move(handler), options));
    }

    // A publisher of f(value) for every value of this one.
    template <typename F>
    auto map(F f) const -> AnyPublisher<std::invoke_result_t<F, const T&>> {
        using U = std::invoke_result_t<F, const T&>;
        auto subscribe = subscribe_;
        return AnyPublisher<U>([subscribe, f](typename AnyPublisher<U>::Handler handler) {
            if (!subscribe)
                return Cancellable{};
            return subscribe([handler = std::move(handler), f](const T& value) { handler(f(value)); });
        });
    }

private:
    static Handler wrap(Handler handler, SinkOptions options) {
        auto first = std::make_shared<std::atomic_bool>(options.dropFirst);
        const bool weak = options.context != nullptr;
        QPointer<QObject> context(options.context);
        if (!options.receiveOnMain) {
            return [handler = std::move(handler), first, weak, context](const T& value) {
                if (first->exchange(false) || (weak && !context))
                    return;
                handler(value);
            };
        }
        return [handler = std::move(handler), first, weak, context](const T& value) {
            if (first->exchange(false))
                return;
            // The context is only looked at on the main thread, where it is destroyed.
            runOnMain([handler, weak, context, value] {
                if (!weak || context)
                    handler(value);
            });
        };
    }

    Subscribe subscribe_;
};

} // namespace dv
