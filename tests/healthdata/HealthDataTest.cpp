// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Health data window's pages over the real store: access answers, source priority, import.
#include "support/HealthFixture.h"

#include "healthdata/HealthAccessViewModel.h"
#include "healthdata/HealthImportViewModel.h"
#include "healthdata/HealthSourcesViewModel.h"
#include "platform/application/Application.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dv {
namespace {

using test::HealthFixture;
using test::waitUntil;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Builds a sample with a named source and device, which the order of sources depends on. The times
// become absolute milliseconds, so the texts need an offset or Z; the other fields keep their
// defaults.
QuantitySample stepSample(const char* source, const char* device, const char* start, const char* end, double steps) {
    QuantitySample sample;
    sample.startMs = test::at(start).toMSecsSinceEpoch();
    sample.endMs = test::at(end).toMSecsSinceEpoch();
    sample.value = steps;
    sample.sourceName = source;
    sample.deviceModel = device;
    return sample;
}

QStringList sourceNames(const HealthSourcesViewModel& page) {
    QStringList names;
    for (const HealthSourceRow& row : page.sources())
        names << row.name;
    return names;
}

// Asks the store and not the page, so a test can tell an order that was saved from one that is
// just displayed.
QStringList storedOrder(SqliteHealthStore& store) {
    QStringList names;
    for (const SourceSummary& source : store.sources(QuantityType(QuantityType::Kind::stepCount)))
        names << source.name;
    return names;
}

// Sums over all quantity types, so a stray sample of another type would also show when a test
// claims that nothing was changed.
qint64 storedSampleCount(SqliteHealthStore& store) {
    qint64 count = 0;
    for (const QuantityType& type : QuantityType::all())
        for (const SourceSummary& source : store.sources(type))
            count += source.sampleCount;
    return count;
}

// Shows a window and waits until it has the focus.
bool focus(QWindow& window) {
    // Activation is a request that the window system answers later, hence the wait. A false result
    // means the focus did not arrive, and callers must stop there, since what they check next
    // depends on it.
    window.show();
    window.requestActivate();
    return waitUntil([&] { return QGuiApplication::focusWindow() == &window; });
}

TEST(HealthDataAccess, ASwitchTurnedOffHidesTheTypeAtOnceAndThePermissionStateFollowsOnReturn) {
    HealthFixture health;  // every type allowed
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 500);
    test::Recorder statuses(health.manager().currentStatusStepsPermissionSubject());
    QWindow appWindow;
    ASSERT_TRUE(focus(appWindow));

    HealthAccessViewModel access{InjectedValues::healthStore().get()};
    // setAllowed takes a row index, so the order checked here gives the later calls their meaning:
    // 0 is steps, 1 distance, 2 energy.
    ASSERT_EQ(access.rows().size(), 3);
    EXPECT_EQ(access.rows().at(0).title, "Steps");
    EXPECT_EQ(access.rows().at(1).title, "Walking + Running Distance");
    EXPECT_EQ(access.rows().at(2).title, "Active Energy");
    for (const HealthAccessRow& row : access.rows()) {
        EXPECT_TRUE(row.allowed);
        EXPECT_EQ(row.statusText, "Allowed");
    }

    // The user is in the Health data window: the app is in the background meanwhile.
    QWindow healthWindow;
    // The mark is what makes focus on this window count as being away: the application state is
    // background although a window of the same process is active.
    Application::markAsPlatformWindow(&healthWindow);
    ASSERT_TRUE(focus(healthWindow));
    EXPECT_EQ(InjectedValues::application().get()->applicationState(), ApplicationState::background);

    access.setAllowed(0, false);
    EXPECT_FALSE(access.rows().at(0).allowed);
    EXPECT_EQ(access.rows().at(0).statusText, "Denied");
    EXPECT_EQ(health.store().authorizationStatus(QuantityType(QuantityType::Kind::stepCount)),
              HKAuthorizationStatus::sharingDenied);
    EXPECT_EQ(health.loadToday(), std::nullopt) << "a denied type reads as having no samples";

    access.setAllowed(1, false);
    access.setAllowed(2, false);
    // Pending events are let through first; otherwise a status that was merely still on its way
    // would pass as one not sent.
    test::HealthFixture::settle();
    EXPECT_EQ(statuses.last(), HKAuthorizationStatus::sharingAuthorized) << "nothing follows while away";

    // Coming back to the app's own window is what brings the published status up to date, and it
    // arrives asynchronously, so the test waits for it.
    ASSERT_TRUE(focus(appWindow));
    EXPECT_TRUE(waitUntil([&] { return statuses.last() == HKAuthorizationStatus::sharingDenied; }));

    // Denying access hid the samples without deleting them: the same 500 steps are back as soon as
    // the type is allowed.
    access.setAllowed(0, true);
    EXPECT_EQ(health.loadToday()->stepCount, 500);
}

TEST(HealthDataSources, ReorderingAPhoneAndAWatchThatOverlapChangesTheMergedTotals) {
    HealthFixture health;  // 2024-03-15T10:30Z, UTC
    // Watch and phone both cover 08:00 to 09:00, and the source of higher priority supplies that
    // hour. Watch first gives 1000 + 300 = 1300, phone first 800 + 300 = 1100. Adding up all the
    // samples would give 2100.
    health.store().save({
        stepSample("Anna's Watch", "Watch", "2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 1000),
        stepSample("Anna's Phone", "iPhone", "2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 800),
        stepSample("Anna's Phone", "iPhone", "2024-03-15T09:30:00Z", "2024-03-15T10:00:00Z", 300),
    });
    HealthSourcesViewModel sources{InjectedValues::healthStore().get(), InjectedValues::clock().get(),
                                   InjectedValues::unitObserver().get()};
    EXPECT_THAT(sourceNames(sources), ElementsAre("Anna's Watch", "Anna's Phone")) << "watches come before phones";
    EXPECT_EQ(sources.sources().at(0).deviceKind, "Watch");
    EXPECT_EQ(sources.sources().at(1).deviceKind, "Phone");
    EXPECT_EQ(sources.sources().at(1).details, "Mar 15, 2024 – Mar 15, 2024 · 2 samples");
    ASSERT_EQ(sources.dayTotals().size(), 7);
    EXPECT_EQ(sources.dayTotals().last().label, "Fri, Mar 15");
    // The thousands are set apart by a no-break space. The escape takes exactly four hex digits,
    // so the 300 after it is plain text.
    EXPECT_EQ(sources.dayTotals().last().value, "1\u00a0300") << "the watch's hour and the phone's half hour";

    ASSERT_TRUE(sources.moveSource(1, 0));
    EXPECT_THAT(sourceNames(sources), ElementsAre("Anna's Phone", "Anna's Watch"));
    EXPECT_EQ(sources.dayTotals().last().value, "1\u00a0100") << "the phone's hour counts now";
    EXPECT_THAT(storedOrder(health.store()), ElementsAre("Anna's Phone", "Anna's Watch"))
        << "the store's priority, as `sources --priority` sets it";
    EXPECT_EQ(health.loadToday()->stepCount, 1100) << "the app reads the same merged total";

    sources.restoreDefaultOrder();
    EXPECT_THAT(sourceNames(sources), ElementsAre("Anna's Watch", "Anna's Phone"));
    EXPECT_EQ(sources.dayTotals().last().total, 1300);

    // With two sources the valid positions are 0 and 1, so 2 as origin and -1 as target are both
    // refused by returning false.
    EXPECT_FALSE(sources.moveSource(2, 0));
    EXPECT_FALSE(sources.moveSource(0, -1));

    // Index 1 selects walking and running distance. A type without samples has no sources, but its
    // day totals remain and read zero in the current unit.
    sources.setSelectedType(1);
    EXPECT_TRUE(sources.sources().isEmpty());
    EXPECT_EQ(sources.emptyText(), "No Walking + Running Distance samples yet.");
    EXPECT_EQ(sources.dayTotals().last().value, "0.00 km");
}

// A CSV file of `rows` one-minute step samples from one phone.
QString writeCsv(const QTemporaryDir& dir, const QString& name, int rows, const QByteArray& extra = {}) {
    QFile file(dir.filePath(name));
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a string.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("type,start,end,value,source\n");
    const QDateTime start = test::at("2024-01-01T00:00:00Z");
    // Row i covers minute i and is the same in every file, so a longer file repeats all the rows
    // of a shorter one. The import tests use this to get samples that are already there.
    for (int i = 0; i < rows; ++i) {
        const QDateTime at = start.addSecs(60LL * i);
        file.write(QStringLiteral("steps,%1,%2,12,Imported Phone\n")
                       .arg(at.toString(Qt::ISODate), at.addSecs(60).toString(Qt::ISODate))
                       .toUtf8());
    }
    file.write(extra);
    // The file is closed, and its buffer written out, when it goes out of scope here, so the
    // caller gets the path of a complete file.
    return file.fileName();
}

// True as soon as the import no longer runs, also after a cancel or a failure, so callers check
// the state separately.
bool finished(const HealthImportViewModel& page) {
    return waitUntil([&] { return !page.running(); }, std::chrono::seconds(60));
}

TEST(HealthDataImport, SumsUpWhatItAddedAndWhatWasAlreadyThere) {
    HealthFixture health;
    QTemporaryDir dir;
    const QString path = writeCsv(dir, "steps.csv", 3);
    HealthImportViewModel page{InjectedValues::healthStore().get(), InjectedValues::importFolderService().get()};
    page.start(QUrl::fromLocalFile(path));
    ASSERT_TRUE(finished(page));
    EXPECT_EQ(page.state(), HealthImportViewModel::State::Finished);
    EXPECT_EQ(page.fileName(), "steps.csv");
    EXPECT_DOUBLE_EQ(page.progress(), 1);
    EXPECT_THAT(page.resultText().toStdString(),
                HasSubstr("3 samples added, 0 already there, 0 records of other types skipped, in "));

    // The first three of the five rows are those of steps.csv, so two are new and the store ends
    // with 5 samples, not 8. Samples are recognised although the file has another name.
    page.start(QUrl::fromLocalFile(writeCsv(dir, "more.csv", 5)));
    ASSERT_TRUE(finished(page));
    EXPECT_THAT(page.resultText().toStdString(), HasSubstr("2 samples added, 3 already there"));
    EXPECT_EQ(storedSampleCount(health.store()), 5);
}

TEST(HealthDataImport, ShowsHowFarAndHowFastWhileItRuns) {
    HealthFixture health;
    QTemporaryDir dir;
    HealthImportViewModel page{InjectedValues::healthStore().get(), InjectedValues::importFolderService().get()};
    page.start(QUrl::fromLocalFile(writeCsv(dir, "large.csv", 100000)));
    // The text has to be caught while the import is under way, which is why the file has 100000
    // rows.
    ASSERT_TRUE(waitUntil([&] { return !page.progressText().isEmpty(); }, std::chrono::seconds(60)));
    EXPECT_THAT(page.progressText().toStdString(), ::testing::MatchesRegex("[0-9 ]+ records · [0-9 ]+ records/s"));
    ASSERT_TRUE(finished(page));
    EXPECT_EQ(page.state(), HealthImportViewModel::State::Finished);
    EXPECT_THAT(page.resultText().toStdString(), HasSubstr("100\u00a0000 samples added"));
}

TEST(HealthDataImport, CancelAndAMalformedFileLeaveTheStoreAsItWas) {
    HealthFixture health;
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 500);
    QTemporaryDir dir;
    HealthImportViewModel page{InjectedValues::healthStore().get(), InjectedValues::importFolderService().get()};

    // About 5 MB: the import reads it in many chunks and stops at the next one.
    page.start(QUrl::fromLocalFile(writeCsv(dir, "large.csv", 100000)));
    // start returns while the import is still going, which leaves cancel something to stop. The
    // state is settled only after the wait.
    EXPECT_TRUE(page.running());
    page.cancel();
    ASSERT_TRUE(finished(page));
    EXPECT_EQ(page.state(), HealthImportViewModel::State::Cancelled);
    EXPECT_EQ(page.resultText(), "The import was cancelled. Nothing was changed.");
    // The one sample is the one added before the import, so no row read before the cancel was
    // kept.
    EXPECT_EQ(storedSampleCount(health.store()), 1);

    page.start(QUrl::fromLocalFile(writeCsv(dir, "broken.csv", 2, "steps,2024-01-02T00:00:00Z,2024-01-02T00:01:00Z,many,Phone\n")));
    ASSERT_TRUE(finished(page));
    EXPECT_EQ(page.state(), HealthImportViewModel::State::Failed);
    EXPECT_THAT(page.resultText().toStdString(), HasSubstr("broken.csv, line 4, column value: 'many' is not a number"));
    EXPECT_THAT(page.resultText().toStdString(), HasSubstr("Nothing was changed."));
    EXPECT_EQ(storedSampleCount(health.store()), 1) << "the two good rows before it are not kept either";

    // No wait is needed here: a missing file has already failed by the time start returns.
    page.start(QUrl::fromLocalFile(dir.filePath("missing.csv")));
    EXPECT_EQ(page.state(), HealthImportViewModel::State::Failed);
    EXPECT_THAT(page.resultText().toStdString(), HasSubstr("missing.csv: no such file"));
}

TEST(HealthDataImport, AWatchedFolderImportsWhatAppearsAndPostsOneNotificationAFile) {
    HealthFixture health;
    QTemporaryDir dir;
    HealthImportViewModel page{InjectedValues::healthStore().get(), InjectedValues::importFolderService().get()};
    page.watchFolder(QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(page.watchedFolder(), QDir(dir.path()).absolutePath());
    writeCsv(dir, "steps.csv", 3);
    writeCsv(dir, "broken.csv", 1, "steps,later,later,1,Phone\n");

    // Bound by reference, so the wait sees requests that are added later.
    const auto& posted = health.notifications().addedRequests();
    ASSERT_TRUE(waitUntil([&] { return posted.size() == 2; }, std::chrono::seconds(60)));
    // broken.csv is reported first although it was written second. Its first row is valid but is
    // not kept, so the 3 stored samples all come from steps.csv.
    EXPECT_EQ(posted[0].content.title, "A file could not be imported");
    EXPECT_THAT(posted[0].content.body.toStdString(), HasSubstr("broken.csv, line 3, column start"));
    EXPECT_EQ(posted[1].content.title, "New health data imported");
    EXPECT_EQ(posted[1].content.body, "steps.csv: 3 new samples");
    EXPECT_EQ(storedSampleCount(health.store()), 3);

    // An empty URL ends the watching and clears the folder shown.
    page.watchFolder(QUrl());
    EXPECT_TRUE(page.watchedFolder().isEmpty());
}

} // namespace
} // namespace dv
