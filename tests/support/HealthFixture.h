// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analytics/AnalyticsProtocol.h"
#include "container/InjectedValues.h"
#include "health/HealthKitManager.h"
#include "platform/healthstore/AuthorizationPrompter.h"
#include "platform/healthstore/SqliteHealthStore.h"
#include "platform/notifications/InMemoryNotificationCenter.h"
#include "support/QtPrinters.h"
#include "support/TestProfile.h"

#include <QDateTime>
#include <QList>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace dv {
class UserDefaults;
class FixedClock;
}

namespace dv::test {

// An ISO 8601 text with its offset ("2024-03-15T00:30:00-07:00"), as an instant; fails the test
// when the text is no date.
QDateTime at(const char* iso);

// Every event the app sends, in order. Main thread.
class RecordingAnalytics final : public AnalyticsProtocol {
public:
    void trackEvent(AnalyticsEvent event, const std::optional<AnalyticsParameters>& parameters) override;
    void applicationDidLaunch() override {}

    struct Sent {
        AnalyticsEvent event;
        std::optional<AnalyticsParameters> parameters;
    };
    const std::vector<Sent>& sent() const { return sent_; }
    int count(AnalyticsEvent event) const;

private:
    std::vector<Sent> sent_;
};

// Every value a subject sent, from whichever thread it came.
template <typename T>
class Recorder {
public:
    explicit Recorder(const CurrentValueSubject<T>& subject)
        : subscription_(subject.sink([this](const T& value) {
              std::lock_guard lock(mutex_);
              values_.push_back(value);
          })) {}

    std::vector<T> values() const {
        std::lock_guard lock(mutex_);
        return values_;
    }
    std::size_t count() const { return values().size(); }
    T last() const { return values().back(); }

private:
    mutable std::mutex mutex_;
    std::vector<T> values_;
    Cancellable subscription_;
};

// A fresh container on a temporary profile (fixed clock and zone) whose health store is the real
// SQLite store of the profile, with an in-memory notification centre, recorded analytics and an
// application without a focused window (in the background).
class HealthFixture {
public:
    struct Options {
        const char* now = "2024-03-15T10:30:00Z";
        QByteArray zone = "UTC";
        // What the access sheet answers when asked.
        ScriptedAuthorizationPrompter::Decision prompt = ScriptedAuthorizationPrompter::Decision::allowAll;
        // Store "allowed" for every type before the manager exists.
        bool answered = true;
    };

    HealthFixture();
    explicit HealthFixture(Options options);
    ~HealthFixture();

    SqliteHealthStore& store() { return *InjectedValues::healthStore().get(); }
    HealthKitManager& manager() { return *InjectedValues::healthKitManager().get(); }
    UserDefaults& defaults();
    FixedClock& clock();
    ScriptedAuthorizationPrompter& prompter() { return *prompter_; }
    InMemoryNotificationCenter& notifications() { return *notifications_; }
    RecordingAnalytics& analytics() { return *analytics_; }

    // Saves samples from one phone; times are ISO 8601 with offsets.
    void addSteps(const char* start, const char* end, double count, bool userEntered = false);
    // A one-minute step sample from the phone that begins at the moment.
    void addStepsAt(const char* moment, double count);
    void addDistance(const char* start, const char* end, double metres);
    void addEnergy(const char* start, const char* end, double kilocalories);

    // Runs fetchRecords(for:readingEnabled:) with the stored switch and waits for it.
    QList<StepRecord> loadRecords(StepRecord::Category category);
    // Runs fetchTodaysSteps(readingEnabled:) with the stored switch and waits for it.
    std::optional<StepRecord> loadToday();

    // Waits until every task of the shared pool has finished and the main thread is idle.
    static void settle();

private:
    TestProfile profile_;
    std::shared_ptr<ScriptedAuthorizationPrompter> prompter_;
    std::shared_ptr<InMemoryNotificationCenter> notifications_;
    std::shared_ptr<RecordingAnalytics> analytics_;
};

// Bucket starts as the report prints them: local time with the UTC offset.
QStringList startTexts(const QList<StepRecord>& records);
std::vector<int> stepCounts(const QList<StepRecord>& records);

} // namespace dv::test
