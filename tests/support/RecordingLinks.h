// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/DeepLinkManager.h"
#include "container/InjectedValues.h"
#include "host/VornOneDeepLinkManager.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace dv::test {

// The app's deep-link manager, noting every link that reaches the app's own routing.
class RecordingDeepLinkManager : public DeepLinkManager {
public:
    RecordingDeepLinkManager() : DeepLinkManager(std::make_shared<VornDynamicLinksHandler>()) {}

    bool handleAppSpecificUrl(const QUrl& url, VornActionSource source) override {
        routed.append(url);
        sources.append(source);
        return DeepLinkManager::handleAppSpecificUrl(url, source);
    }

    QList<QUrl> routed;
    QList<VornActionSource> sources;
};

// An umbrella that notes what it is offered and takes it when told to.
class RecordingVornOne : public VornOneDeepLinkManager {
public:
    bool takes = false;
    QList<QUrl> links;
    QStringList buttonActions;

protected:
    bool takeUniversalLink(const QUrl& url, VornActionSource) override {
        links.append(url);
        return takes;
    }
    bool takeButtonAction(const QString& identifier, VornActionSource) override {
        buttonActions.append(identifier);
        return takes;
    }
};

// Both put in the container for the test.
struct RecordingLinks {
    RecordingLinks() {
        InjectedValues::deepLinkManager().set(manager);
        InjectedValues::vornOneDeepLinkManager().set(vornOne);
    }
    std::shared_ptr<RecordingDeepLinkManager> manager = std::make_shared<RecordingDeepLinkManager>();
    std::shared_ptr<RecordingVornOne> vornOne = std::make_shared<RecordingVornOne>();
};

} // namespace dv::test
