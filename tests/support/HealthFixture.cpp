// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/HealthFixture.h"

#include "activity/UserDefaults.h"
#include "activity/GoalManager.h"
#include "activity/UnitManager.h"
#include "app/cli/HomeReport.h"
#include "container/InjectedValues.h"
#include "platform/application/Application.h"
#include "platform/clock/Clock.h"
#include "support/PrivateSessionBus.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>

namespace dv::test {

// Sets up a test's container and health data, then drives the real manager over it. The
// constructor puts fakes in InjectedValues, the add helpers save samples into the profile's store,
// and the load helpers start a fetch, block until it finishes and read the result from the
// manager's subject. Fixture and app code meet only through that container, so the fakes go in
// before the store or manager is first asked for.
QDateTime at(const char* iso) {
    const QDateTime date = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    // EXPECT_TRUE doesn't stop the test, so an unreadable text is reported and the invalid date
    // still goes back to the caller.
    EXPECT_TRUE(date.isValid()) << iso;
    return date.toUTC();
}

void RecordingAnalytics::trackEvent(AnalyticsEvent event, const std::optional<AnalyticsParameters>& parameters) {
    sent_.push_back({event, parameters});
}

// Matches on the event alone: two sends with different parameters count as 2.
int RecordingAnalytics::count(AnalyticsEvent event) const {
    return static_cast<int>(
        std::count_if(sent_.begin(), sent_.end(), [event](const Sent& sent) { return sent.event == event; }));
}

HealthFixture::HealthFixture() : HealthFixture(Options{}) {}

// profile_ is declared first in the class, so it is built before the fakes and destroyed after
// them.
HealthFixture::HealthFixture(Options options)
    : profile_(at(options.now), options.zone),
      prompter_(std::make_shared<ScriptedAuthorizationPrompter>(options.prompt)),
      notifications_(std::make_shared<InMemoryNotificationCenter>()),
      analytics_(std::make_shared<RecordingAnalytics>()) {
    InjectedValues::healthAccessPrompter().set(prompter_);
    InjectedValues::notificationCenter().set(notifications_);
    InjectedValues::analytics().set(analytics_);
    InjectedValues::application().set(std::make_shared<Application>(noSessionBus()));
    if (options.answered) {
        for (const QuantityType& type : QuantityType::all())
            store().setAuthorizationStatus(type, HKAuthorizationStatus::sharingAuthorized);
    }
}

// Runs before any member is destroyed, so pool tasks finish while the profile and the fakes still
// exist.
HealthFixture::~HealthFixture() { settle(); }

UserDefaults& HealthFixture::defaults() { return *InjectedValues::userDefaults().get(); }

// The cast is unchecked: call this only while the container's clock is a FixedClock.
FixedClock& HealthFixture::clock() { return static_cast<FixedClock&>(*InjectedValues::clock().get()); }

namespace {

QuantitySample phoneSample(QuantityType::Kind kind, const QDateTime& start, const QDateTime& end, double value,
                           bool userEntered) {
    QuantitySample sample;
    sample.type = QuantityType(kind);
    // The store takes milliseconds since the epoch: 2024-03-15T10:30:00Z becomes 1710498600000.
    sample.startMs = start.toMSecsSinceEpoch();
    sample.endMs = end.toMSecsSinceEpoch();
    sample.value = value;
    sample.sourceName = userEntered ? "Health" : "Phone";
    sample.deviceModel = "iPhone";
    sample.wasUserEntered = userEntered;
    return sample;
}

} // namespace

void HealthFixture::addSteps(const char* start, const char* end, double count, bool userEntered) {
    store().save({phoneSample(QuantityType::Kind::stepCount, at(start), at(end), count, userEntered)});
}

void HealthFixture::addStepsAt(const char* moment, double count) {
    // The end is always 60 seconds after the start, so a moment of 23:59:30 gives a sample that
    // crosses midnight.
    store().save({phoneSample(QuantityType::Kind::stepCount, at(moment), at(moment).addSecs(60), count, false)});
}

void HealthFixture::addDistance(const char* start, const char* end, double metres) {
    store().save({phoneSample(QuantityType::Kind::distanceWalkingRunning, at(start), at(end), metres, false)});
}

void HealthFixture::addEnergy(const char* start, const char* end, double kilocalories) {
    store().save({phoneSample(QuantityType::Kind::activeEnergyBurned, at(start), at(end), kilocalories, false)});
}

QList<StepRecord> HealthFixture::loadRecords(StepRecord::Category category) {
    manager().setLastSentCategory(category);
    manager().fetchRecords(category, manager().isAppleHealthReadingEnabled()).waitForFinished();
    // The records come from the subject, not from the fetch's future, hence the wait above; a
    // subject without a value gives an empty list.
    return manager().stepsForCurrentRecordTypeSubject().value().value_or(PeriodRecords{}).records;
}

std::optional<StepRecord> HealthFixture::loadToday() {
    manager().fetchTodaysSteps(manager().isAppleHealthReadingEnabled()).waitForFinished();
    return manager().todaysStepsSubject().value();
}

void HealthFixture::settle() {
    // A task may post to the main thread, and what runs there may start another task.
    for (int round = 0; round < 3; ++round) {
        // Waiting comes first, so that whatever the finished tasks posted is already queued when
        // processEvents runs. A task started there is awaited in the next round.
        QThreadPool::globalInstance()->waitForDone();
        processEvents();
    }
}

QStringList startTexts(const QList<StepRecord>& records) {
    QStringList texts;
    for (const StepRecord& record : records)
        texts.append(reportTimeText(record.date));
    return texts;
}

// Keeps the order of the records, so entry i belongs to the same bucket as entry i of startTexts.
std::vector<int> stepCounts(const QList<StepRecord>& records) {
    std::vector<int> counts;
    for (const StepRecord& record : records)
        counts.push_back(record.stepCount);
    return counts;
}

} // namespace dv::test
