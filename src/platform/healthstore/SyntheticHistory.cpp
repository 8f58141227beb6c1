// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/healthstore/SyntheticHistory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dv {

namespace {

// Turns a seed and a calendar into invented activity, one day at a time. A day's generator first
// decides whether the watch is worn, then draws a sorted, spaced list of bouts, and each bout
// becomes one-minute samples for the devices present. Both devices measure the same underlying
// step count with their own offset and error, which is what makes their samples overlap without
// matching. Typed-in entries follow the day's device samples, and every sample passes through one
// lambda that drops whatever ends too late.
constexpr qint64 minuteMs = 60 * 1000;

// splitmix64: small, fast and the same on every platform (the standard distributions are not).
class Random {
public:
    explicit Random(quint64 seed) : state_(seed) {}

    quint64 next() {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // The top 53 bits fill a double's mantissa exactly, so the result is at least 0 and stays
    // below 1.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    // Both ends are included: between(2, 4) takes next() % 3, which is 0 to 2, and adds 2. Needs
    // high >= low, or the modulus is wrong or zero.
    int between(int low, int high) { return low + static_cast<int>(next() % static_cast<quint64>(high - low + 1)); }
    bool chance(double probability) { return uniform() < probability; }
    // Box-Muller transform of two uniform draws. The floor on u matters because uniform() can
    // return 0, whose logarithm is infinite.
    double normal(double mean, double deviation) {
        const double u = std::max(uniform(), 1e-12);
        return mean + deviation * std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * uniform());
    }

private:
    quint64 state_;
};

struct Bout {
    double startHour;
    int minutes;
    double cadence;  // steps per minute
    bool running;
};

std::vector<Bout> boutsOfDay(Random& random, int weekday) {
    const bool weekend = weekday == 1 || weekday == 7;
    // One day in ten is a lazy one at half length; other weekend days vary, other weekdays keep
    // the drawn lengths.
    const double energy = random.chance(0.1) ? 0.5 : weekend ? random.uniform(0.7, 1.3) : 1.0;
    std::vector<Bout> bouts;
    const auto add = [&](double hour, int minutes, double cadence, bool running = false) {
        // Only the length scales, not the cadence: 25 minutes at 0.5 becomes 12, and a 1-minute
        // errand stays at 1 rather than vanishing.
        bouts.push_back({hour, std::max(1, static_cast<int>(minutes * energy)), cadence, running});
    };
    if (!weekend) {
        add(random.uniform(7.2, 8.4), random.between(12, 25), 105);
        add(random.uniform(17.0, 18.3), random.between(12, 25), 102);
    }
    if (random.chance(0.6))
        add(random.uniform(12.0, 13.3), random.between(10, 30), 100);
    for (int i = random.between(2, 4); i > 0; --i)
        add(random.uniform(14.0, 17.5), random.between(3, 10), 90);
    for (int i = random.between(4, 10); i > 0; --i)
        add(random.uniform(9.0, 22.0), random.between(1, 3), 70);
    if (random.chance(0.15))
        add(random.uniform(18.5, 19.5), random.between(30, 45), 160, true);
    else if (random.chance(0.5))
        add(random.uniform(19.0, 20.5), random.between(20, 50), 110);
    // The spacing pass below compares neighbours only, so it needs the bouts in start order.
    std::sort(bouts.begin(), bouts.end(), [](const Bout& a, const Bout& b) { return a.startHour < b.startHour; });
    // A device never records two bouts at once: a bout starts after the one before it.
    for (std::size_t i = 1; i < bouts.size(); ++i) {
        const Bout& before = bouts[i - 1];
        // Works on the already moved predecessor, so delays add up along the day. A 30-minute bout
        // at 12.0 pushes one at 12.2 to 12.53. The 2 spare minutes also cover the phone's
        // 23-second shift.
        bouts[i].startHour = std::max(bouts[i].startHour, before.startHour + (before.minutes + 2) / 60.0);
    }
    std::erase_if(bouts, [](const Bout& bout) { return bout.startHour + bout.minutes / 60.0 > 23.9; });
    return bouts;
}

struct Device {
    const char* source;
    const char* model;
    qint64 shiftMs;        // where its minute samples start within the bout
    double countFactor;    // how it over- or under-counts steps
    double energyPerStep;  // kilocalories
};

// For 100 real steps the watch reports 97 to 103 and the phone 90 to 96, once the 3 % jitter is
// applied.
constexpr Device watch{syntheticWatchSource, "Watch", 0, 1.0, 0.045};
constexpr Device phone{syntheticPhoneSource, "iPhone", 23 * 1000, 0.93, 0.038};

} // namespace

void generateSyntheticHistory(const SyntheticHistoryOptions& options, const Calendar& calendar,
                              const std::function<void(const QuantitySample&)>& sink) {
    const qint64 endMs = toMsecs(options.end);
    const QDateTime lastDay = calendar.startOfDay(options.end);
    // One object is reused for all samples, so a sink that keeps a sample must copy it.
    QuantitySample sample;
    const auto write = [&](QuantityType::Kind kind, const Device& device, qint64 startMs, qint64 lengthMs,
                           double value, bool userEntered) {
        // A sample that ends after the end instant is dropped whole, not shortened; one that ends
        // exactly there is kept. The random draws happen either way, so a later end adds samples
        // without changing earlier ones.
        if (startMs + lengthMs > endMs)
            return;
        sample.type = QuantityType(kind);
        sample.startMs = startMs;
        sample.endMs = startMs + lengthMs;
        sample.value = value;
        sample.sourceName = userEntered ? syntheticUserSource : device.source;
        sample.deviceModel = userEntered ? "" : device.model;
        sample.wasUserEntered = userEntered;
        sink(sample);
    };
    for (int back = options.days - 1; back >= 0; --back) {
        const QDateTime dayStart = calendar.startOfDay(calendar.adding(CalendarUnit::Day, -back, lastDay));
        const DateParts date = calendar.parts(dayStart);
        // The date enters as a number such as 20260305. A fresh generator per day keeps the draws
        // of one day from affecting another.
        Random random(options.seed * 0x2545F4914F6CDD1DULL ^
                      static_cast<quint64>(date.year * 10000 + date.month * 100 + date.day));
        const bool watchWorn = random.chance(0.92);
        for (const Bout& bout : boutsOfDay(random, date.weekday)) {
            const qint64 boutStart = toMsecs(dayStart) + static_cast<qint64>(bout.startHour * 3600.0) * 1000;
            // Drawn per bout, unlike the watch, which is worn or left off for the whole day. A
            // bout with neither device leaves no samples.
            const bool phoneCarried = random.chance(bout.running ? 0.3 : 0.75);
            const double stride = bout.running ? random.uniform(1.0, 1.15) : random.uniform(0.70, 0.80);
            for (int minute = 0; minute < bout.minutes; ++minute) {
                const double steps = std::max(0.0, std::round(random.normal(bout.cadence, bout.cadence * 0.08)));
                for (const Device* device : {&watch, &phone}) {
                    if ((device == &watch && !watchWorn) || (device == &phone && !phoneCarried))
                        continue;
                    const qint64 start = boutStart + minute * minuteMs + device->shiftMs;
                    const double counted = std::round(steps * device->countFactor * random.uniform(0.97, 1.03));
                    write(QuantityType::Kind::stepCount, *device, start, minuteMs, counted, false);
                    // Distance and energy derive from the device's own count, not the true steps,
                    // so its three samples agree with each other.
                    write(QuantityType::Kind::distanceWalkingRunning, *device, start, minuteMs, counted * stride, false);
                    write(QuantityType::Kind::activeEnergyBurned, *device, start, minuteMs,
                          counted * device->energyPerStep * (bout.running ? 1.5 : 1.0), false);
                }
            }
        }
        // What the user typed in: a walk without devices now and then, as an instant or an interval.
        if (random.chance(0.08)) {
            const double steps = random.between(10, 30) * 100.0;
            const qint64 at = toMsecs(dayStart) + 20 * 3600 * 1000;
            // Length 0 makes start and end equal, an instant. The watch argument is only a filler
            // here: user entries take the user source and no model.
            write(QuantityType::Kind::stepCount, watch, at, 0, steps, true);
            write(QuantityType::Kind::distanceWalkingRunning, watch, at, 0, steps * 0.75, true);
        }
        if (random.chance(0.03)) {
            // 6.5 hours into the day for 30 minutes, ahead of the earliest possible bout at 7.2
            // hours. It is still written last, so samples within a day are not in time order.
            const qint64 from = toMsecs(dayStart) + 6 * 3600 * 1000 + 30 * minuteMs;
            write(QuantityType::Kind::stepCount, watch, from, 30 * minuteMs, 3000, true);
            write(QuantityType::Kind::activeEnergyBurned, watch, from, 30 * minuteMs, 140, true);
        }
    }
}

} // namespace dv
