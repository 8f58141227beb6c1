#include "app/SceneDelegate.h"

#include "app/DeepLinkManager.h"
#include "container/InjectedValues.h"
#include "platform/application/Application.h"

namespace dv {

SceneDelegate::SceneDelegate(QObject* parent)
    : QObject(parent), deepLinkManager_(DeepLinkManager::shared()) {}

void SceneDelegate::willConnect(const std::optional<QUrl>& launchLink) {
    if (launchLink)
        deepLinkManager_->enqueue(*launchLink, VornActionSource::scene);
    activation_ = InjectedValues::application().get()->applicationStatePublisher().sink(
        [this](ApplicationState state) {
            if (state == ApplicationState::active)
                sceneDidBecomeActive();
        },
        {.context = this});
}

void SceneDelegate::sceneDidBecomeActive() {
    if (deepLinkManager_->appUILoaded())
        deepLinkManager_->checkForPendingDeepLinks();
}

void SceneDelegate::openURLContexts(const QUrl& url) {
    if (InjectedValues::application().get()->applicationState() == ApplicationState::active)
        deepLinkManager_->openURL(url);
    else
        deepLinkManager_->enqueue(url, VornActionSource::scene);
}

} // namespace dv
