// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "healthdata/HealthDataWindow.h"

#include "healthdata/HealthDataWindowModel.h"
#include "platform/application/Application.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace dv {

// Creates, raises and disposes of a single QML window. open either reuses the window or builds
// model and window together, making the model a child of the window. Hiding the window counts as
// closing it: it is deleted later and closed() is emitted. window_ tells whether a window is open,
// and model_ may be used whenever window_ is set.
Q_LOGGING_CATEGORY(lcHealthDataWindow, "dorezvorn.healthdata")

namespace {

constexpr char windowQmlUrl[] = "qrc:/qt-project.org/imports/DorezVorn/Features/healthdata/HealthDataWindow.qml";

} // namespace

std::optional<HealthDataWindow::Page> HealthDataWindow::pageNamed(const QString& name) {
    if (name == QLatin1String("access"))
        return Page::access;
    if (name == QLatin1String("sources"))
        return Page::sources;
    if (name == QLatin1String("import"))
        return Page::import;
    return std::nullopt;
}

HealthDataWindow::HealthDataWindow(QQmlEngine& engine, HealthDataServices services, QObject* parent)
    : QObject(parent), engine_(engine), services_(std::move(services)) {}

HealthDataWindow::~HealthDataWindow() {
    // ~QWindow hides the window after its QQuickWindow part is gone; that is no close by the user.
    if (window_)
        window_->disconnect(this);
    // The model goes with the window as its child. Without an open window this deletes null, which
    // does nothing.
    delete window_.data();
}

HealthDataWindowModel* HealthDataWindow::model() const { return model_; }

bool HealthDataWindow::open(Page page) {
    if (window_) {
        // The cast relies on the values of Page being the model's page indices, 0 to 2.
        model_->setCurrentPage(static_cast<int>(page));
        window_->show();
        window_->raise();
        window_->requestActivate();
        return true;
    }
    auto* model = new HealthDataWindowModel(static_cast<int>(page), services_);
    QQmlComponent component(&engine_, QUrl(QString::fromLatin1(windowQmlUrl)));
    // As an initial property the model is there when the QML bindings are first evaluated; set
    // afterwards, they would first see null.
    QObject* object = component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)}});
    window_ = qobject_cast<QQuickWindow*>(object);
    // This covers two cases: creation failed and object is null, or the root object is no
    // QQuickWindow and has to be deleted. The model has no parent yet, so it is deleted by hand as
    // well.
    if (!window_) {
        qCWarning(lcHealthDataWindow).noquote() << "the Health data window could not be made:" << component.errorString();
        delete object;
        delete model;
        return false;
    }
    model->setParent(window_);  // the pages live as long as the window
    model_ = model;
    Application::markAsPlatformWindow(window_);
    connect(window_, &QQuickWindow::visibleChanged, this, [this](bool visible) {
        if (visible || !window_)
            return;
        // The window is still emitting this signal, so it cannot be deleted right here. Clearing
        // window_ before closed() lets a handler call open and get a new window.
        window_->deleteLater();
        window_ = nullptr;
        emit closed();
    });
    window_->show();
    window_->requestActivate();
    return true;
}

void HealthDataWindow::followRequests(Application& application) {
    connect(&application, &Application::healthDataWindowRequested, this, [this] {
        // An open window keeps the page the user is on; only a new one starts at Access.
        open(window_ ? static_cast<Page>(model_->currentPage()) : Page::access);
    });
    connect(&application, &Application::settingsPageRequested, this, [this] { open(Page::access); });
}

} // namespace dv
