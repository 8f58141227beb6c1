// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <functional>
#include <mutex>
#include <optional>
#include <set>

namespace dv {

// Loads of one published value may overlap and answer in any order. What is published always
// comes from the load asked for last among those that have something to publish: an older
// answer never replaces a newer one, and while a newer load is still out an older answer waits
// (it is published only if the newer one ends with nothing). Every ticket asked for ends with
// offer or withdraw. Any thread.
class LastAskedWins {
public:
    using Ticket = quint64;

    // A load is asked for.
    Ticket ask();
    // The load's answer: `publish` runs now, later (when every newer load withdraws) or never.
    // It runs under the guard's lock, so no other answer is published meanwhile.
    void offer(Ticket ticket, std::function<void()> publish);
    // The load has nothing to publish.
    void withdraw(Ticket ticket);

private:
    struct Offer {
        Ticket ticket;
        std::function<void()> publish;
    };

    bool newerStillOut(Ticket ticket) const;
    void publish(Offer offer);
    void publishWaitingOffer();

    // Recursive: what a publish sends may ask for the next load on the same thread.
    std::recursive_mutex mutex_;
    Ticket asked_ = 0;
    Ticket published_ = 0;
    std::set<Ticket> out_;         // asked for, not yet offered or withdrawn
    std::optional<Offer> waiting_; // the newest answer held back behind a newer load still out
};

} // namespace dv
