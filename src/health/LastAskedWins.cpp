// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "health/LastAskedWins.h"

namespace dv {

// Hands out rising tickets from 1 and settles each under one lock, where an answer is published,
// held back or dropped by comparing its ticket with those still out.
LastAskedWins::Ticket LastAskedWins::ask() {
    std::lock_guard lock(mutex_);
    out_.insert(++asked_);
    return asked_;
}

void LastAskedWins::offer(Ticket ticket, std::function<void()> publish) {
    std::lock_guard lock(mutex_);
    out_.erase(ticket);
    if (ticket < published_)
        return;
    // With 2 waiting behind 3, a late 1 is dropped.
    if (waiting_ && waiting_->ticket > ticket)
        return;
    if (newerStillOut(ticket)) {
        waiting_ = Offer{ticket, std::move(publish)};
        return;
    }
    this->publish(Offer{ticket, std::move(publish)});
}

void LastAskedWins::withdraw(Ticket ticket) {
    std::lock_guard lock(mutex_);
    out_.erase(ticket);
    publishWaitingOffer();
}

bool LastAskedWins::newerStillOut(Ticket ticket) const { return !out_.empty() && *out_.rbegin() > ticket; }

void LastAskedWins::publish(Offer offer) {
    // Recorded before the callback runs, because it may re-enter; `offer` is a local copy, so
    // resetting waiting_ cannot destroy it.
    published_ = offer.ticket;
    waiting_.reset();
    offer.publish();
}

void LastAskedWins::publishWaitingOffer() {
    if (waiting_ && !newerStillOut(waiting_->ticket))
        publish(std::move(*waiting_));
}

} // namespace dv
