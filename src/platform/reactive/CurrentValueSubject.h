#pragma once

#include "platform/reactive/Publisher.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace dv {

// Holds a value and sends every new value to its subscribers, synchronously on the sending
// thread. Safe to send from any thread; subscribers are called outside the lock.
template <typename T>
class CurrentValueSubject {
public:
    explicit CurrentValueSubject(T initial = T{}) : state_(std::make_shared<State>(std::move(initial))) {}

    T value() const {
        std::lock_guard lock(state_->mutex);
        return state_->value;
    }

    void send(T value) {
        std::vector<std::shared_ptr<typename AnyPublisher<T>::Handler>> handlers;
        {
            std::lock_guard lock(state_->mutex);
            state_->value = value;
            handlers.reserve(state_->subscribers.size());
            for (const auto& [id, handler] : state_->subscribers)
                handlers.push_back(handler);
        }
        for (const auto& handler : handlers)
            (*handler)(value);
    }

    AnyPublisher<T> eraseToAnyPublisher() const {
        std::weak_ptr<State> weakState = state_;
        return AnyPublisher<T>([weakState](typename AnyPublisher<T>::Handler handler) {
            auto state = weakState.lock();
            if (!state)
                return Cancellable{};
            auto shared = std::make_shared<typename AnyPublisher<T>::Handler>(std::move(handler));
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
        mutable std::mutex mutex;
        T value;
        std::uint64_t nextId = 0;
        std::map<std::uint64_t, std::shared_ptr<typename AnyPublisher<T>::Handler>> subscribers;
    };
    std::shared_ptr<State> state_;
};

} // namespace dv
