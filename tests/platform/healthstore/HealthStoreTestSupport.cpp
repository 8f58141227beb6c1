// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HealthStoreTestSupport.h"

#include "platform/calendar/Calendar.h"
#include "platform/sqlite/Sqlite.h"

#include <future>
#include <thread>

namespace dv::test {

// Gives tests a ready store and a blocking way to query it. ISO texts become UTC times, which feed
// both the samples to save and the bounds to query. A statistics query answers through a handler,
// and the helpers here turn that into a return value, narrowed to one bucket where a test needs a
// single number. Row counts bypass the store and read its database file. Time texts need Z or an
// offset, since Qt takes one without as local time.
QDateTime at(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toUTC(); }

qint64 ms(const char* iso) { return at(iso).toMSecsSinceEpoch(); }

StoreFixture::StoreFixture()
    : clock_(std::make_shared<FixedClock>(at("2024-03-15T10:30:00Z"))),
      prompter_(std::make_shared<ScriptedAuthorizationPrompter>(ScriptedAuthorizationPrompter::Decision::allowAll)) {
    reopen();
    // Set only on this first store; reopen() does not repeat it.
    for (const QuantityType& type : QuantityType::all())
        store_->setAuthorizationStatus(type, HKAuthorizationStatus::sharingAuthorized);
}

// References taken from store() earlier, StoreTest::store included, do not follow to the new
// store, so a test that reopens must call store() again.
void StoreFixture::reopen() {
    // Dropped first, so that the old store is gone before the new one opens the same file, unless
    // a test still holds a copy from shared().
    store_.reset();
    store_ = std::make_shared<SqliteHealthStore>(databasePath(), clock_, prompter_);
}

void StoreTest::TearDown() { Calendar::setCurrentZone("UTC"); }

QuantitySample sample(QuantityType type, const char* start, const char* end, double value, const char* source,
                      const char* deviceModel, bool userEntered) {
    QuantitySample result;
    result.type = type;
    result.startMs = ms(start);
    result.endMs = ms(end);
    result.value = value;
    result.sourceName = source;
    result.deviceModel = deviceModel;
    result.wasUserEntered = userEntered;
    return result;
}

QueryResult runStatistics(HealthStore& store, QuantityType type, std::optional<SamplePredicate> predicate,
                          const QDateTime& anchor, DateComponents interval, const QDateTime& from,
                          const QDateTime& to) {
    std::promise<QueryResult> done;
    auto query = std::make_shared<StatisticsCollectionQuery>(type, std::move(predicate),
                                                             StatisticsOptions::cumulativeSum, anchor, interval);
    const auto caller = std::this_thread::get_id();
    // Capturing locals by reference works because get() below keeps this frame alive until the
    // handler has set the result.
    query->setInitialResultsHandler([&](const StatisticsCollectionQuery&,
                                        std::shared_ptr<const StatisticsCollection> collection,
                                        std::optional<HealthError> error) {
        QueryResult result;
        result.handlerOnCallersThread = std::this_thread::get_id() == caller;
        result.error = error;
        if (collection) {
            result.error = collection->enumerateStatistics(from, to, [&](const Statistics& statistics) {
                const auto sum = statistics.sumQuantity();
                // A bucket without a sum stays empty rather than 0, so tests can tell no data from
                // a zero total.
                result.buckets.push_back({statistics.startDate(),
                                          sum ? std::optional(sum->doubleValue(type.canonicalUnit())) : std::nullopt});
            });
        }
        done.set_value(result);
    });
    store.execute(query);
    return done.get_future().get();
}

std::optional<double> sumBetween(HealthStore& store, QuantityType type, const char* from, DateComponents interval,
                                 std::optional<SamplePredicate> predicate) {
    // The same instant as anchor, start and end selects the one bucket that begins there.
    const QueryResult result = runStatistics(store, type, std::move(predicate), at(from), interval, at(from), at(from));
    // An empty result therefore means an error, an unexpected number of buckets or a bucket
    // without data.
    if (result.error || result.buckets.size() != 1)
        return std::nullopt;
    return result.buckets.front().sum;
}

SamplePredicate excludingUserEntered() {
    return SamplePredicate::notPredicate(SamplePredicate::forMetadata(HKMetadataKeyWasUserEntered, true));
}

qint64 storedSampleCount(const QString& databasePath) {
    // A connection of its own sees committed rows only.
    sqlite::Connection connection(databasePath);
    return connection.singleInteger("SELECT COUNT(*) FROM samples");
}

QString testDataPath(const char* name) {
    return QStringLiteral(DOREZVORN_TEST_DATA_DIR "/healthstore/") + QString::fromUtf8(name);
}

QString fixturePath(const char* name) {
    return QStringLiteral(DOREZVORN_TEST_DATA_DIR "/health-exports/") + QString::fromUtf8(name);
}

} // namespace dv::test
