// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/reactive/Publisher.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace dv {

// Holds a value and sends every new value to its subscribers, synchronously on the sending
// thread. Safe to send from any thread: sends are delivered one at a time, each to every
// subscriber, so the value a subscriber received last is the value held. A send from inside a
// handler is delivered once the value being delivered has reached every subscriber.
template <typename T>
class CurrentValueSubject {
public:
    explicit CurrentValueSubject(T initial = T{}) : state_(std::make_shared<State>(std::move(initial))) {}

    T value() const {
        std::lock_guard lock(state_->mutex);
        return state_->value;
    }

    void send(T value) {
        // A handler may destroy the subject; the state stays until this delivery ends.
        const std::shared_ptr<State> state = state_;
        std::lock_guard delivery(state->delivery);
        if (state->delivering) {
            state->pending.push_back(std::move(value));
            return;
        }
        const Delivering delivering(*state);
        T next = std::move(value);
        for (;;) {
            std::vector<std::shared_ptr<typename AnyPublisher<T>::Handler>> handlers;
            {
                std::lock_guard lock(state->mutex);
                state->value = next;
                handlers.reserve(state->subscribers.size());
                for (const auto& [id, handler] : state->subscribers)
                    handlers.push_back(handler);
            }
            for (const auto& handler : handlers)
                (*handler)(next);
            if (state->pending.empty())
                break;
            next = std::move(state->pending.front());
            state->pending.pop_front();
        }
    }

    AnyPublisher<T> eraseToAnyPublisher() const {
        std::weak_ptr<State> weakState = state_;
        return AnyPublisher<T>([weakState](typename AnyPublisher<T>::Handler handler) {
            auto state = weakState.lock();
            if (!state)
                return Cancellable{};
            auto shared = std::make_shared<typename AnyPublisher<T>::Handler>(std::move(handler));
            // No send reaches the new subscriber before its current value.
            std::lock_guard delivery(state->delivery);
            T current;
            std::uint64_t id = 0;
            {
                std::lock_guard lock(state->mutex);
                id = state->nextId++;
                state->subscribers.emplace(id, shared);
                current = state->value;
            }
            (*shared)(current);
            return Cancellable([weakState, id] {
                if (auto alive = weakState.lock()) {
                    std::lock_guard lock(alive->mutex);
                    alive->subscribers.erase(id);
                }
            });
        });
    }

    [[nodiscard]] Cancellable sink(typename AnyPublisher<T>::Handler handler, SinkOptions options = {}) const {
        return eraseToAnyPublisher().sink(std::move(handler), options);
    }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}
        // Held while values are delivered; recursive, so handlers may send and subscribe.
        std::recursive_mutex delivery;
        bool delivering = false;   // under `delivery`
        std::deque<T> pending;     // under `delivery`: sent from inside a handler
        mutable std::mutex mutex;  // the value and the subscribers
        T value;
        std::uint64_t nextId = 0;
        std::map<std::uint64_t, std::shared_ptr<typename AnyPublisher<T>::Handler>> subscribers;
    };
    // Marks a delivery running; a handler that throws does not leave the subject stuck.
    struct Delivering {
        explicit Delivering(State& state) : state_(state) { state_.delivering = true; }
        ~Delivering() {
            state_.delivering = false;
            state_.pending.clear();
        }
        Delivering(const Delivering&) = delete;
        Delivering& operator=(const Delivering&) = delete;
        State& state_;
    };
    std::shared_ptr<State> state_;
};

} // namespace dv
