// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace dv {

Q_DECLARE_LOGGING_CATEGORY(lcTasks)

// One value handed from a callback on another thread to a task that waits for it. The callback
// resumes the task exactly once; a second resume is a mistake that is logged and ignored. If every
// copy of the resumer is dropped without a resume (a handler that will never run, a store that
// shut down), the task resumes with the value given for that case, so it never waits forever.
template <typename T>
class CheckedContinuation {
public:
    CheckedContinuation(const char* label, T valueIfAbandoned)
        : state_(std::make_shared<State>(label)),
          guard_(std::make_shared<Guard>(state_, std::move(valueIfAbandoned))) {}

    // Call exactly once, from any thread.
    std::function<void(T)> resumer() {
        auto guard = std::exchange(guard_, nullptr);
        Q_ASSERT_X(guard, state_->label, "a continuation has one resumer");
        return [guard](T value) {
            if (!guard->state->resume(std::move(value)))
                qCWarning(lcTasks) << guard->state->label << "resumed more than once; the later value is ignored";
        };
    }

    // Blocks the calling task until the resumer ran (or was dropped).
    T wait() {
        guard_.reset();  // a resumer never taken cannot resume: fall back at once
        std::unique_lock lock(state_->mutex);
        state_->resumed.wait(lock, [this] { return state_->value.has_value(); });
        return std::move(*state_->value);
    }

private:
    struct State {
        explicit State(const char* name) : label(name) {}

        // False when a value was there already.
        bool resume(T result) {
            {
                std::lock_guard lock(mutex);
                if (value)
                    return false;
                value = std::move(result);
            }
            resumed.notify_all();
            return true;
        }

        const char* label;
        std::mutex mutex;
        std::condition_variable resumed;
        std::optional<T> value;
    };

    // Lives as long as some copy of the resumer; resumes with the fallback when the last one goes.
    struct Guard {
        Guard(std::shared_ptr<State> owner, T valueIfAbandoned)
            : state(std::move(owner)), fallback(std::move(valueIfAbandoned)) {}
        ~Guard() {
            if (state->resume(std::move(fallback)))
                qCDebug(lcTasks) << state->label << "was never resumed; it ends with its fallback";
        }
        std::shared_ptr<State> state;
        T fallback;
    };

    std::shared_ptr<State> state_;
    std::shared_ptr<Guard> guard_;
};

} // namespace dv
