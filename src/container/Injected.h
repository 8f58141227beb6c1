// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace dv {

// The process-wide backing of one container member: made by the factory the composition root
// provides, on its first read, exactly once even under concurrent first reads, and replaceable
// afterwards (test doubles).
template <typename T>
class InjectedMember {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    InjectedMember() = default;
    explicit InjectedMember(Factory factory) : factory_(std::move(factory)) {}

    // The composition root says how the member is made; nothing is made until it is read.
    void provide(Factory factory) {
        std::lock_guard creating(creation_);
        factory_ = std::move(factory);
    }

    std::shared_ptr<T> get() {
        if (auto value = current())
            return value;
        // One creation at a time, outside the value lock: a derived member reads its base member
        // in its factory.
        std::lock_guard creating(creation_);
        if (auto value = current())
            return value;
        if (!factory_)
            throw std::logic_error("a container member was read before the composition root provided it");
        auto made = factory_();
        std::lock_guard lock(mutex_);
        if (!value_)
            value_ = std::move(made);
        return value_;
    }

    void set(std::shared_ptr<T> value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }

    // Forgets the value, so the next read creates a new one. Only tests start the process over.
    void reset() {
        std::lock_guard lock(mutex_);
        value_.reset();
    }

private:
    std::shared_ptr<T> current() {
        std::lock_guard lock(mutex_);
        return value_;
    }

    Factory factory_;
    std::mutex creation_;
    std::mutex mutex_;
    std::shared_ptr<T> value_;
};

// A key path: names one member of the container.
template <typename T>
using InjectionKeyPath = InjectedMember<T>& (*)();

// A dependency that asks the container again on every access; nothing is cached here.
template <typename T>
class Injected {
public:
    explicit Injected(InjectionKeyPath<T> keyPath) : keyPath_(keyPath) {}

    std::shared_ptr<T> get() const { return keyPath_().get(); }
    std::shared_ptr<T> operator->() const { return get(); }
    void set(std::shared_ptr<T> value) const { keyPath_().set(std::move(value)); }

private:
    InjectionKeyPath<T> keyPath_;
};

} // namespace dv
