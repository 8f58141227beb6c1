#pragma once

#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QUrl>
#include <memory>
#include <optional>

namespace dv {

class DeepLinkManager;

// The window's side of deep links: links arriving while the window lacks the focus wait, and are
// delivered when it gains it once the app's UI is in place.
class SceneDelegate final : public QObject {
    Q_OBJECT

public:
    explicit SceneDelegate(QObject* parent = nullptr);

    // The window is being made; a link the app was started with waits for the UI.
    void willConnect(const std::optional<QUrl>& launchLink);
    // The window gained the focus.
    void sceneDidBecomeActive();
    // A link handed to the running app: routed now while the window has the focus, else kept.
    void openURLContexts(const QUrl& url);

private:
    std::shared_ptr<DeepLinkManager> deepLinkManager_;
    Cancellable activation_;
};

} // namespace dv
