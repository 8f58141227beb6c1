// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The app as the program starts it (options, container, the window's QML), watched frame by frame.
// Usage: app_window_probe startup|switching|animation EXPECTED.json [APP OPTIONS...]
//
// EXPECTED.json is what the command line's `report --json` says the home screen shows:
// {"stepsText": "...", "bars": {"today": [names], "week": [...], "month": [...], "year": [...]}}.
// - startup: one report line at the first frame that shows today's steps and the bars of the
//   period the window opened on (`--screen`), then the app quits as it does for a user.
// - switching: picks each period on the selector in turn, a tap at a time, and times the tap to
//   the first frame with the new period's bars; also the longest event delivery on the main thread
//   meanwhile (a query on the main thread would show there).
// - animation: the main thread's busy time (wall-clock and CPU) per frame while the ring sweeps and while a confetti
//   burst flies.
#include "WindowProbe.h"

#include "app/AppWindow.h"
#include "app/CompositionRoot.h"
#include "app/cli/CommandLine.h"
#include "home/HomeViewModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

#include "app/QmlPlugins.h"

namespace {

using namespace dv;
using bench::MeteredApplication;

// A measurement that never reaches its frame fails instead of waiting for ever.
constexpr int giveUpMilliseconds = 120000;
const QStringList periods{QStringLiteral("today"), QStringLiteral("week"), QStringLiteral("month"),
                          QStringLiteral("year")};

struct Expected {
    QString stepsText;
    QMap<QString, QStringList> bars;  // by period
};

Expected readExpected(const QString& path) {
    QFile file(path);
    Expected expected;
    if (!file.open(QIODevice::ReadOnly))
        return expected;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    expected.stepsText = json.value("stepsText").toString();
    const QJsonObject bars = json.value("bars").toObject();
    for (const QString& period : periods) {
        for (const QJsonValue& name : bars.value(period).toArray())
            expected.bars[period] << name.toString();
    }
    return expected;
}

QJsonArray toJson(const QList<double>& values) {
    QJsonArray array;
    for (double value : values)
        array.append(value);
    return array;
}

// Watches one window; each mode is a small state machine advanced by the window's frames.
class Agent : public QObject {
public:
    Agent(MeteredApplication& app, QString mode, Expected expected)
        : app_(app), mode_(std::move(mode)), expected_(std::move(expected)) {}

    void attach(QQuickWindow* window) {
        window_ = window;
        windowAt_ = app_.milliseconds();
        connect(window, &QQuickWindow::frameSwapped, this, [this] { frameSwapped(); });
        QTimer::singleShot(giveUpMilliseconds, this, [this] { fail("the expected frame never came"); });
    }

private:
    enum class Step { startingUp, settling, switching, sweeping, bursting, done };

    QQuickItem* find(const QString& objectName) const {
        return bench::findVisibleItem(window_->contentItem(), objectName);
    }

    // The chart shows exactly these bars, by their labels.
    bool showsBars(const QStringList& names) const {
        QQuickItem* chart = find(QStringLiteral("historyChart"));
        if (!chart || names.isEmpty())
            return false;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QQuickItem* label = bench::findVisibleItem(chart, QStringLiteral("barLabel%1").arg(i));
            if (!label || label->property("text").toString() != names[i])
                return false;
        }
        return !bench::findVisibleItem(chart, QStringLiteral("barLabel%1").arg(names.size()));
    }

    bool showsToday() const {
        const QQuickItem* steps = find(QStringLiteral("stepsText"));
        return steps && steps->property("text").toString() == expected_.stepsText;
    }

    bool ringAtRest() const {
        const QQuickItem* ring = find(QStringLiteral("activityRing"));
        return ring && ring->property("shownPercent").toDouble() == ring->property("percent").toDouble();
    }

    void frameSwapped() {
        const double now = app_.milliseconds();
        switch (step_) {
        case Step::startingUp:
            if (firstFrameAt_ == 0)
                firstFrameAt_ = app_.milliseconds();
            if (!showsToday() || !showsBars(expected_.bars.value(startPeriod())))
                return;
            if (mode_ == QLatin1String("startup")) {
                // The app then quits as a user's would, so the next run starts on stores closed
                // as after any normal quit.
                finish({{"peakKilobytes", bench::peakResidentKilobytes()},
                        {"cpuMs", bench::processCpuMilliseconds()},
                        {"windowMs", windowAt_},
                        {"firstFrameMs", firstFrameAt_},
                        {"readyMs", app_.milliseconds()},
                        {"renderer", rendererName()},
                        {"width", window_->width()},
                        {"height", window_->height()}});
                return;
            }
            // The first load's ring sweep and the selector settle before anything is timed.
            step_ = Step::settling;
            QTimer::singleShot(1000, this, [this] { next(); });
            return;
        case Step::settling:
        case Step::done:
            return;
        case Step::switching: {
            if (!showsBars(expected_.bars.value(target_)))
                return;
            switchMilliseconds_[target_] << now - startedAt_;
            const MeteredApplication::Busy busy = app_.takeBusyMilliseconds();
            switchBusyMilliseconds_ << busy.wall;
            switchCpuMilliseconds_ << busy.cpu;
            longestDelivery_ = std::max(longestDelivery_, app_.takeLongestDeliveryMilliseconds());
            settleThenNext();
            return;
        }
        case Step::sweeping: {
            // Frames that moved the ring; the window also draws between animation steps.
            const double shown = find(QStringLiteral("activityRing"))->property("shownPercent").toDouble();
            const MeteredApplication::Busy busy = app_.takeBusyMilliseconds();
            if (shown != lastShownPercent_) {
                frameMilliseconds_ << busy.wall;
                frameCpuMilliseconds_ << busy.cpu;
                intervalMilliseconds_ << now - lastFrameAt_;
                lastFrameAt_ = now;
                lastShownPercent_ = shown;
            }
            if (ringAtRest())
                settleThenNext();
            return;
        }
        case Step::bursting: {
            const MeteredApplication::Busy busy = app_.takeBusyMilliseconds();
            frameMilliseconds_ << busy.wall;
            frameCpuMilliseconds_ << busy.cpu;
            intervalMilliseconds_ << now - lastFrameAt_;
            lastFrameAt_ = now;
            const QQuickItem* confetti = find(QStringLiteral("confetti"));
            if (!confetti || confetti->property("idle").toBool())
                settleThenNext();
            return;
        }
        }
    }

    void settleThenNext() {
        step_ = Step::settling;
        // A pause between taps, as a person would leave, so one change's animations are over.
        QTimer::singleShot(300, this, [this] { next(); });
    }

    QString startPeriod() const {
        const QStringList arguments = QCoreApplication::arguments();
        const qsizetype screen = arguments.indexOf(QStringLiteral("--screen"));
        return screen >= 0 && screen + 1 < arguments.size() ? arguments[screen + 1] : QStringLiteral("today");
    }

    QString rendererName() const {
        return window_->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software"
                                                                                              : "hardware";
    }

    void next() {
        if (mode_ == QLatin1String("switching"))
            nextSwitch();
        else if (mode_ == QLatin1String("animation"))
            nextAnimation();
        else
            fail("unknown mode " + mode_);
    }

    // Every period after every other: week, month, year, today, week, ...
    void nextSwitch() {
        constexpr int rounds = 25;
        if (switchCount_ == rounds * periods.size()) {
            QJsonObject report{{"longestDeliveryMs", longestDelivery_}, {"busyMs", toJson(switchBusyMilliseconds_)},
                               {"busyCpuMs", toJson(switchCpuMilliseconds_)}};
            for (const QString& period : periods)
                report.insert(period, toJson(switchMilliseconds_.value(period)));
            finish(report);
            return;
        }
        target_ = periods[(periods.indexOf(startPeriod()) + 1 + switchCount_++) % periods.size()];
        QQuickItem* selector = find(QStringLiteral("periodSelector"));
        const int index = selector ? selector->property("categories").toList().indexOf(
                                         startScreenProperties(target_).value("homePeriod"))
                                   : -1;
        QQuickItem* segment = index >= 0 ? bench::findVisibleItem(selector, QStringLiteral("segment%1").arg(index))
                                         : nullptr;
        if (!segment) {
            fail("no segment for " + target_);
            return;
        }
        step_ = Step::switching;
        app_.takeLongestDeliveryMilliseconds();
        app_.takeBusyMilliseconds();
        startedAt_ = app_.milliseconds();
        click(segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2)));
    }

    // A tap as the window receives it (the probe does not link Qt Test, which the app does not load).
    void click(QPointF scenePosition) {
        const QPointF global = window_->mapToGlobal(scenePosition);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, scenePosition, scenePosition, global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window_, &event);
        }
    }

    // Ring sweeps between empty and nearly full, then confetti bursts.
    void nextAnimation() {
        constexpr int sweeps = 10;
        constexpr int bursts = 4;
        if (animationCount_ < sweeps) {
            QQuickItem* ring = find(QStringLiteral("activityRing"));
            lastShownPercent_ = ring->property("shownPercent").toDouble();
            ring->setProperty("percent", animationCount_++ % 2 == 0 ? 0.0 : 95.0);
            startAnimationFrames(Step::sweeping);
            return;
        }
        if (animationCount_ == sweeps) {
            ringFrameMilliseconds_ = std::exchange(frameMilliseconds_, {});
            ringFrameCpuMilliseconds_ = std::exchange(frameCpuMilliseconds_, {});
            ringIntervalMilliseconds_ = std::exchange(intervalMilliseconds_, {});
        }
        if (animationCount_ < sweeps + bursts) {
            ++animationCount_;
            HomeViewModel* home = homeViewModel();
            if (!home) {
                fail("no home view model");
                return;
            }
            home->setConfettiCounter(home->confettiCounter() + 1);
            startAnimationFrames(Step::bursting);
            return;
        }
        finish({{"renderer", rendererName()},
                {"width", window_->width()},
                {"height", window_->height()},
                {"ringFrameMs", toJson(ringFrameMilliseconds_)},
                {"ringFrameCpuMs", toJson(ringFrameCpuMilliseconds_)},
                {"ringIntervalMs", toJson(ringIntervalMilliseconds_)},
                {"confettiFrameMs", toJson(frameMilliseconds_)},
                {"confettiFrameCpuMs", toJson(frameCpuMilliseconds_)},
                {"confettiIntervalMs", toJson(intervalMilliseconds_)}});
    }

    void startAnimationFrames(Step step) {
        step_ = step;
        app_.takeBusyMilliseconds();
        lastFrameAt_ = app_.milliseconds();
    }

    HomeViewModel* homeViewModel() const {
        for (QQuickItem* item = find(QStringLiteral("homePage")); item; item = item->parentItem()) {
            if (auto* model = qvariant_cast<HomeViewModel*>(item->property("vm")))
                return model;
        }
        return nullptr;
    }

    void finish(const QJsonObject& report) {
        step_ = Step::done;
        bench::printReport(report);
        QCoreApplication::exit(0);
    }

    void fail(const QString& message) {
        bench::printReport({{"error", message}});
        _exit(1);
    }

    MeteredApplication& app_;
    const QString mode_;
    const Expected expected_;
    QQuickWindow* window_ = nullptr;
    double windowAt_ = 0;
    double firstFrameAt_ = 0;
    Step step_ = Step::startingUp;
    QString target_;
    int switchCount_ = 0;
    int animationCount_ = 0;
    double startedAt_ = 0;
    double lastFrameAt_ = 0;
    double lastShownPercent_ = 0;
    double longestDelivery_ = 0;
    QMap<QString, QList<double>> switchMilliseconds_;
    QList<double> switchBusyMilliseconds_;  // the main thread's share of each switch
    QList<double> switchCpuMilliseconds_;
    QList<double> frameMilliseconds_;
    QList<double> frameCpuMilliseconds_;
    QList<double> intervalMilliseconds_;
    QList<double> ringFrameMilliseconds_;
    QList<double> ringFrameCpuMilliseconds_;
    QList<double> ringIntervalMilliseconds_;
};

} // namespace

int main(int argc, char* argv[]) {
    fillInjectedValues();
    if (argc < 3) {
        std::fprintf(stderr, "usage: app_window_probe startup|switching|animation EXPECTED.json [APP OPTIONS...]\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString expectedPath = QString::fromLocal8Bit(argv[2]);
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    for (int i = 3; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    GlobalOptions options;
    try {
        options = parseGlobalOptions(arguments);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "app_window_probe: %s\n", qPrintable(error.message));
        return 2;
    }

    // As the program's own start.
    QCoreApplication::setOrganizationName(QStringLiteral("Dorez Vorn"));
    QCoreApplication::setApplicationName(QStringLiteral("dorez-vorn"));
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    MeteredApplication app(argc, argv);
    applyGlobalOptions(options);

    Agent agent(app, mode, readExpected(expectedPath));
    app.onFirstWindow([&agent](QQuickWindow* window) { agent.attach(window); });
    return runAppWindow(options);
}
