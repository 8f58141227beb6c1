// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user of the window feels, measured on generated profiles of 1, 5 and 10 years of a phone
// and a watch: start-up to the first frame with today's steps and the week's bars against a bare
// Qt Quick window that imports QtQuick alone (bare/BareWindow.qml; bare/SameModulesWindow.qml, the
// same window importing the modules of all the app's screens, is a second column; the same window
// with each part of the work the home screen's first frame cannot do without, one at a time and
// together, shows what of the app's cost cannot go), switching
// periods (tap to the new bars on screen), and the main thread's time per frame while the ring
// sweeps and confetti flies. Each measurement runs the probes as child processes, offscreen with
// the software renderer.
#include "HealthDataGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace {

using namespace dv;

const QStringList periods{QStringLiteral("today"), QStringLiteral("week"), QStringLiteral("month"),
                          QStringLiteral("year")};
constexpr int profileYears[] = {1, 5, 10};
constexpr int mainProfileYears = 5;
// The profiles the start-up goals are set for.
constexpr int startupGoalProfileYears[] = {5, 10};
constexpr int startupRuns = 11;

// The percentile by the nearest rank; 0 for no values.
double percentile(QList<double> values, double fraction) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<qsizetype>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<qsizetype>(rank - 1, 0, values.size() - 1)];
}

double median(const QList<double>& values) { return percentile(values, 0.5); }

QList<double> numbers(const QJsonArray& array) {
    QList<double> values;
    for (const QJsonValue& value : array)
        values << value.toDouble();
    return values;
}

QProcessEnvironment childEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The zone the profiles were generated in.
    environment.insert("TZ", "Europe/Berlin");
    environment.insert("LANG", "C.UTF-8");
    return environment;
}

QStringList appOptions(const QString& profile) {
    return {"--profile", profile, "--now", QString::fromLatin1(bench::profileNow())};
}

[[noreturn]] void giveUp(const QString& message) {
    std::fprintf(stderr, "window_bench: %s\n", qPrintable(message));
    std::exit(1);
}

// Runs the program with the arguments; gives up unless it succeeds. Its standard output.
QByteArray runProgram(const QStringList& arguments) {
    QProcess program;
    program.setProcessEnvironment(childEnvironment());
    program.start(DOREZVORN_EXECUTABLE, arguments);
    if (!program.waitForFinished(120000) || program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        giveUp(arguments.join(' ') + " failed: " + QString::fromUtf8(program.readAllStandardError()));
    return program.readAllStandardOutput();
}

// The app's profile folder holding a copy of the generated health store (the app writes its
// settings and analytics beside it), past the first run's welcome page.
QString profileFolder(int years) {
    const QString folder = bench::benchDataDirectory() + QStringLiteral("/window-profile-%1y").arg(years);
    const QString store = folder + "/health.sqlite";
    if (!QFileInfo::exists(store)) {
        QDir().mkpath(folder);
        if (!QFile::copy(bench::profileDatabase(years), store))
            giveUp("could not copy the profile into " + folder);
    }
    runProgram({"--profile", folder, "defaults", "write", "vornWelcomeShown", "-bool", "true"});
    return folder;
}

// What `report --json` says the home screen shows on the profile, in the form the app probe reads.
QString expectedScreens(const QString& profile, int years) {
    const QString path = bench::benchDataDirectory() + QStringLiteral("/window-expected-%1y.json").arg(years);
    QJsonObject bars;
    QString stepsText;
    for (const QString& period : periods) {
        const QJsonObject json =
            QJsonDocument::fromJson(runProgram(appOptions(profile) << "report" << "--period" << period << "--json"))
                .object();
        stepsText = json.value("stepsText").toString();
        QJsonArray names;
        for (const QJsonValue& bar : json.value("bars").toArray())
            names.append(bar.toObject().value("name"));
        bars.insert(period, names);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        giveUp("could not write " + path);
    file.write(QJsonDocument(QJsonObject{{"stepsText", stepsText}, {"bars", bars}}).toJson());
    return path;
}

struct ProbeRun {
    double milliseconds = 0;  // from starting the process to its report
    QJsonObject report;
};

ProbeRun runProbe(const QString& program, const QStringList& arguments) {
    QProcess probe;
    probe.setProcessEnvironment(childEnvironment());
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    probe.start(program, arguments);
    while (!probe.canReadLine()) {
        if (!probe.waitForReadyRead(180000))
            giveUp(QFileInfo(program).fileName() + " ended without a report");
    }
    ProbeRun run{static_cast<double>(clock.nsecsElapsed()) / 1e6,
                 QJsonDocument::fromJson(probe.readLine()).object()};
    probe.waitForFinished(60000);
    if (run.report.contains("error"))
        giveUp(QFileInfo(program).fileName() + ": " + run.report.value("error").toString());
    return run;
}

struct Profile {
    QString folder;
    QString expected;
};

QStringList appProbeArguments(const char* mode, const Profile& profile) {
    return QStringList{mode, profile.expected} << appOptions(profile.folder) << "--screen" << "week";
}

struct Startup {
    double milliseconds = 0;
    double peakMegabytes = 0;
    double cpuMilliseconds = 0;  // every thread's, to the measured frame
    // Since the application object was made: the window made (its QML loaded), its first frame,
    // the frame measured.
    double window = 0;
    double firstFrame = 0;
    double ready = 0;
    QString renderer;
};

Startup medianStartup(const QList<ProbeRun>& runs) {
    QList<double> times;
    std::map<QString, QList<double>> fields;
    for (const ProbeRun& run : runs) {
        times << run.milliseconds;
        for (const char* field : {"peakKilobytes", "cpuMs", "windowMs", "firstFrameMs", "readyMs"})
            fields[field] << run.report.value(field).toDouble();
    }
    return {median(times),
            median(fields["peakKilobytes"]) / 1024,
            median(fields["cpuMs"]),
            median(fields["windowMs"]),
            median(fields["firstFrameMs"]),
            median(fields["readyMs"]),
            runs.isEmpty() ? QString() : runs.first().report.value("renderer").toString()};
}

void printStartup(const char* name, const Startup& startup, const Startup& bare) {
    std::printf("  %-28s %5.0f ms  %5.0f ms CPU  %5.1f MB peak  (process start to the application object %.0f ms, "
                "then window %.0f, first frame %.0f, measured frame %.0f)",
                name, startup.milliseconds, startup.cpuMilliseconds, startup.peakMegabytes,
                startup.milliseconds - startup.ready, startup.window, startup.firstFrame, startup.ready);
    if (&startup != &bare)
        std::printf("  time %.2fx, CPU %.2fx, memory %.2fx", startup.milliseconds / bare.milliseconds,
                    startup.cpuMilliseconds / bare.cpuMilliseconds, startup.peakMegabytes / bare.peakMegabytes);
    std::printf("\n");
}

// The bare window with a part of the home screen's work that its first frame cannot do without,
// one at a time and then all together (bare/CMakeLists.txt).
struct FloorProbe {
    const char* name;
    const char* program;
    bool readsStore;  // takes the 5-year profile's store and the time of "now"
};
const FloorProbe floorProbes[] = {
    {"+ the screen's texts", SCREEN_TEXTS_WINDOW_PROBE, false},
    {"+ the launch's store reads", LAUNCH_TOTALS_WINDOW_PROBE, true},
    {"+ ICU-formatted figures", SCREEN_FIGURES_WINDOW_PROBE, false},
    {"+ all three: the home floor", HOME_FLOOR_WINDOW_PROBE, true},
};

QStringList floorProbeArguments(const FloorProbe& probe, const Profile& profile) {
    if (!probe.readsStore)
        return {};
    return {profile.folder + "/health.sqlite", QString::fromLatin1(bench::profileNow())};
}

struct StartupFigures {
    Startup bare;         // QtQuick alone: the floor
    Startup sameModules;  // the bare window with every module the app's screens use
    std::map<QString, Startup> floor;  // by floor probe name
    std::map<int, Startup> home;  // by profile years
};

// Against the floor, the goals: time and CPU at most 1.5x, peak memory at most 1.3x.
void printGoals(int years, const Startup& home, const Startup& bare) {
    const double time = home.milliseconds / bare.milliseconds;
    const double cpu = home.cpuMilliseconds / bare.cpuMilliseconds;
    const double memory = home.peakMegabytes / bare.peakMegabytes;
    const auto verdict = [](double ratio, double goal) { return ratio <= goal ? "met" : "missed"; };
    std::printf("  %2d-year profile against the bare window: time %.2fx (goal at most 1.50x, %s), CPU %.2fx (goal at "
                "most 1.50x, %s), peak memory %.2fx (goal at most 1.30x, %s)\n",
                years, time, verdict(time, 1.5), cpu, verdict(cpu, 1.5), memory, verdict(memory, 1.3));
}

// One unmeasured run of each first (the files come into the page cache, the app makes its settings
// and outbox), then the bare windows and each profile in turn.
StartupFigures measureStartup(std::map<int, Profile>& profiles) {
    const Profile& floorProfile = profiles[mainProfileYears];
    runProbe(BARE_WINDOW_PROBE, {});
    runProbe(SAME_MODULES_WINDOW_PROBE, {});
    for (const FloorProbe& probe : floorProbes)
        runProbe(probe.program, floorProbeArguments(probe, floorProfile));
    for (int years : profileYears)
        runProbe(APP_WINDOW_PROBE, appProbeArguments("startup", profiles[years]));
    QList<ProbeRun> bareRuns;
    QList<ProbeRun> sameModulesRuns;
    std::map<QString, QList<ProbeRun>> floorRuns;
    std::map<int, QList<ProbeRun>> appRuns;
    for (int run = 0; run < startupRuns; ++run) {
        bareRuns << runProbe(BARE_WINDOW_PROBE, {});
        sameModulesRuns << runProbe(SAME_MODULES_WINDOW_PROBE, {});
        for (const FloorProbe& probe : floorProbes)
            floorRuns[probe.name] << runProbe(probe.program, floorProbeArguments(probe, floorProfile));
        for (int years : profileYears)
            appRuns[years] << runProbe(APP_WINDOW_PROBE, appProbeArguments("startup", profiles[years]));
    }
    StartupFigures figures{medianStartup(bareRuns), medianStartup(sameModulesRuns), {}, {}};
    for (const FloorProbe& probe : floorProbes)
        figures.floor[probe.name] = medianStartup(floorRuns[probe.name]);
    for (int years : profileYears)
        figures.home[years] = medianStartup(appRuns[years]);
    std::printf("Start-up to the first frame with today's steps and the week's bars (median of %d interleaved runs, "
                "%s renderer, offscreen; CPU time of every thread, peak resident memory at that frame):\n",
                startupRuns, qPrintable(figures.home[mainProfileYears].renderer));
    printStartup("bare window (QtQuick alone)", figures.bare, figures.bare);
    printStartup("bare window, same modules", figures.sameModules, figures.bare);
    for (const FloorProbe& probe : floorProbes)
        printStartup(probe.name, figures.floor[probe.name], figures.bare);
    for (int years : profileYears)
        printStartup(qPrintable(QStringLiteral("home, %1-year profile").arg(years)), figures.home[years], figures.bare);
    for (int years : startupGoalProfileYears)
        printGoals(years, figures.home[years], figures.bare);
    const Startup& homeFloor = figures.floor[std::cend(floorProbes)[-1].name];
    const Startup& home = figures.home[mainProfileYears];
    std::printf("  %2d-year profile against the home floor (what its first frame cannot do without): time %.2fx, CPU "
                "%.2fx, peak memory %.2fx; %.0f ms, %.0f ms of CPU and %.1f MB beyond it\n",
                mainProfileYears, home.milliseconds / homeFloor.milliseconds,
                home.cpuMilliseconds / homeFloor.cpuMilliseconds, home.peakMegabytes / homeFloor.peakMegabytes,
                home.milliseconds - homeFloor.milliseconds, home.cpuMilliseconds - homeFloor.cpuMilliseconds,
                home.peakMegabytes - homeFloor.peakMegabytes);
    std::printf("\n");
    return figures;
}

struct Switching {
    QList<double> milliseconds;     // tap to frame
    QList<double> cpuMilliseconds;  // the main thread's CPU time meanwhile
};

// Every period after every other, 25 taps each; by profile years.
std::map<int, Switching> measureSwitching(std::map<int, Profile>& profiles) {
    std::map<int, Switching> switching;
    std::map<int, QList<double>> allSwitches;
    std::printf("Switching periods, tap to the first frame with the new bars (ms):\n");
    std::printf("  profile  period   p50    p99    max    main thread busy p50 / p99 (its CPU time p50 / p99), longest "
                "delivery\n");
    for (int years : profileYears) {
        const QJsonObject report = runProbe(APP_WINDOW_PROBE, appProbeArguments("switching", profiles[years])).report;
        for (const QString& period : periods) {
            const QList<double> times = numbers(report.value(period).toArray());
            allSwitches[years] << times;
            std::printf("  %2d years %-7s %6.1f %6.1f %6.1f\n", years, qPrintable(period), median(times),
                        percentile(times, 0.99), percentile(times, 1));
        }
        const QList<double> busy = numbers(report.value("busyMs").toArray());
        const QList<double> cpu = numbers(report.value("busyCpuMs").toArray());
        std::printf("  %2d years all     %6.1f %6.1f %6.1f    %.1f / %.1f (%.1f / %.1f), %.1f\n", years,
                    median(allSwitches[years]), percentile(allSwitches[years], 0.99),
                    percentile(allSwitches[years], 1), median(busy), percentile(busy, 0.99), median(cpu),
                    percentile(cpu, 0.99), report.value("longestDeliveryMs").toDouble());
        switching[years] = {allSwitches[years], cpu};
    }
    std::printf("  %d-year profile: p99 %.1f ms (goal at most 33 ms)\n\n", mainProfileYears,
                percentile(allSwitches[mainProfileYears], 0.99));
    return switching;
}

void measureAnimation(std::map<int, Profile>& profiles) {
    const QJsonObject animation =
        runProbe(APP_WINDOW_PROBE, appProbeArguments("animation", profiles[mainProfileYears])).report;
    std::printf("Animation, main-thread time per frame (%s renderer, %dx%d window):\n",
                qPrintable(animation.value("renderer").toString()), animation.value("width").toInt(),
                animation.value("height").toInt());
    for (const char* name : {"ring", "confetti"}) {
        const QList<double> frames = numbers(animation.value(QLatin1String(name) + "FrameMs").toArray());
        const QList<double> cpu = numbers(animation.value(QLatin1String(name) + "FrameCpuMs").toArray());
        const QList<double> intervals = numbers(animation.value(QLatin1String(name) + "IntervalMs").toArray());
        std::printf("  %-9s %4lld frames  p50 %5.1f ms  p95 %5.1f ms  max %5.1f ms  (goal p95 under 16 ms); its CPU "
                    "time p50 %.1f ms, p95 %.1f ms; frame interval p50 %.1f ms, p95 %.1f ms\n",
                    name, static_cast<long long>(frames.size()), median(frames), percentile(frames, 0.95),
                    percentile(frames, 1), median(cpu), percentile(cpu, 0.95), median(intervals),
                    percentile(intervals, 0.95));
    }
    std::printf("\n");
}

} // namespace

// window_bench [startup] [switching] [animation]: the parts named, or all of them.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList parts = app.arguments().mid(1);
    if (parts.isEmpty())
        parts = {"startup", "switching", "animation"};
    std::map<int, Profile> profiles;
    for (int years : profileYears) {
        const QString folder = profileFolder(years);
        profiles[years] = {folder, expectedScreens(folder, years)};
    }
    std::optional<StartupFigures> startup;
    std::optional<std::map<int, Switching>> switching;
    if (parts.contains("startup"))
        startup = measureStartup(profiles);
    if (parts.contains("switching"))
        switching = measureSwitching(profiles);
    if (parts.contains("animation"))
        measureAnimation(profiles);

    // The README's growth table (the one-day query comes from healthstore_query_bench).
    if (startup && switching) {
        const Startup& bare = startup->bare;
        std::printf("| profile | start-up (bare window %.0f ms) | its CPU time (bare %.0f ms) | peak memory (bare %.1f MB) "
                    "| switching p50 / p99 | main-thread CPU per switch p50 / p99 |\n",
                    bare.milliseconds, bare.cpuMilliseconds, bare.peakMegabytes);
        std::printf("|---|---|---|---|---|---|\n");
        for (int years : profileYears) {
            const Startup& home = startup->home[years];
            const Switching& taps = (*switching)[years];
            std::printf("| %d years | %.0f ms (%.2fx) | %.0f ms (%.2fx) | %.1f MB (%.2fx) | %.1f / %.1f ms | %.1f / %.1f ms |\n",
                        years, home.milliseconds, home.milliseconds / bare.milliseconds, home.cpuMilliseconds,
                        home.cpuMilliseconds / bare.cpuMilliseconds, home.peakMegabytes,
                        home.peakMegabytes / bare.peakMegabytes, median(taps.milliseconds),
                        percentile(taps.milliseconds, 0.99), median(taps.cpuMilliseconds),
                        percentile(taps.cpuMilliseconds, 0.99));
        }
    }
    return 0;
}
