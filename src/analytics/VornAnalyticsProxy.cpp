// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/VornAnalyticsProxy.h"

#include "analytics/FireAnalytics.h"

namespace dv::VornAnalytics {

namespace {

// Builds one tracker for each requested kind and fans analytics calls out to them. The list is
// filled in the constructor and is const afterwards, so the loops below run over a fixed set in
// the order requested. Basic calls go to every entry, while the extended ones pass through a
// run-time type check first. With an empty list every call does nothing.
std::shared_ptr<VornAnalyticsProtocol> makeTracker(AnalyticsTracker kind, const std::shared_ptr<AnalyticsClient>& client) {
    switch (kind) {
    case AnalyticsTracker::firebase:
        return std::make_shared<FireAnalytics>(client);
    }
    // A new kind needs its own case above: a null returned here would be stored in the list, and
    // the forwarding loops dereference each entry without a check.
    return nullptr;
}

std::vector<std::shared_ptr<VornAnalyticsProtocol>> makeTrackers(const std::vector<AnalyticsTracker>& kinds,
                                                                  const std::shared_ptr<AnalyticsClient>& client) {
    std::vector<std::shared_ptr<VornAnalyticsProtocol>> trackers;
    for (const AnalyticsTracker kind : kinds)
        trackers.push_back(makeTracker(kind, client));
    return trackers;
}

} // namespace

VornAnalyticsProxy::VornAnalyticsProxy(const std::vector<AnalyticsTracker>& trackers,
                                       const std::shared_ptr<AnalyticsClient>& client)
    : trackers_(makeTrackers(trackers, client)) {}

void VornAnalyticsProxy::trackEvent(const QString& name, const std::optional<AnalyticsProperties>& properties) {
    for (const auto& tracker : trackers_)
        tracker->trackEvent(name, properties);
}

void VornAnalyticsProxy::setDefaultParameters(const std::optional<AnalyticsProperties>& properties) {
    for (const auto& tracker : trackers_)
        tracker->setDefaultParameters(properties);
}

void VornAnalyticsProxy::setUserProperties(const AnalyticsProperties& properties) {
    for (const auto& tracker : trackers_)
        tracker->setUserProperties(properties);
}

// The definition can stay in this source file because the template is private and both of its
// callers are here.
template <typename Operation>
void VornAnalyticsProxy::forEachExtended(Operation operation) {
    for (const auto& tracker : trackers_) {
        // The cast gives null for a tracker that implements only the basic interface, such as
        // FireAnalytics, which is then passed over.
        if (auto* extended = dynamic_cast<VornAnalyticsExtendedProtocol*>(tracker.get()))
            operation(*extended);
    }
}

void VornAnalyticsProxy::setExtendedProperties(const AnalyticsProperties& properties) {
    forEachExtended([&](VornAnalyticsExtendedProtocol& tracker) { tracker.setExtendedProperties(properties); });
}

void VornAnalyticsProxy::applicationDidLaunch() {
    forEachExtended([](VornAnalyticsExtendedProtocol& tracker) { tracker.applicationDidLaunch(); });
}

// `firebase` is the only kind.
std::shared_ptr<FireAnalytics> VornAnalyticsProxy::tracker(AnalyticsTracker) const {
    // The result shares ownership with the list, so it stays valid after the proxy is gone.
    for (const auto& tracker : trackers_) {
        if (auto fire = std::dynamic_pointer_cast<FireAnalytics>(tracker))
            return fire;
    }
    return nullptr;
}

} // namespace dv::VornAnalytics
