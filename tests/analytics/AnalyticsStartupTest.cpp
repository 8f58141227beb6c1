// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analytics/AnalyticsStartup.h"
#include "analytics/FirebaseAnalyticsReporter.h"
#include "analytics/VornDatabase.h"
#include "container/InjectedValues.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/clock/Clock.h"
#include "support/TestProfile.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace dv;

namespace {

// A client that never uploads, whatever the environment says.
class AnalyticsStartupTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared and destroyed in reverse, so the profile
    // exists when the client asks it for a path, and the fixture lets go of the client before the
    // profile goes.
    test::TestProfile profile;
    std::shared_ptr<AnalyticsClient> client = std::make_shared<AnalyticsClient>(
        profile.filePath("analytics.sqlite"), AnalyticsUploadSettings(), InjectedValues::clock().get());
};

} // namespace

TEST_F(AnalyticsStartupTest, ConfiguresErrorsOnlyLoggingAndRegistersTheReporter) {
    // The set-up finishes asynchronously; without the wait the level and the reporter below could
    // be read too early.
    configureAnalyticsAtStartup(client).waitForFinished();
    EXPECT_EQ(client->loggerLevel(), AnalyticsLoggerLevel::error);

    // Taken from the container after the set-up, so the cast shows which reporter was registered
    // there. It is an ASSERT because the next lines dereference the pointer.
    const auto reporter = InjectedValues::firebaseAnalyticsReporting().get();
    ASSERT_TRUE(std::dynamic_pointer_cast<FirebaseAnalyticsReporter>(reporter));
    reporter->logEvent("Host Event/1", {{"Some Key", "v"}});
    reporter->logEvent("Host_Event", {});

    // The limit lies above the two events expected, so a surplus event would fail the size check.
    // The list runs from the oldest event to the newest.
    const auto events = client->outbox().latest(10);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Host Event/1") << "the host's path keeps names as given";
    EXPECT_EQ(events[0].parameters, (QJsonObject{{"Some Key", "v"}}));
    EXPECT_FALSE(events[0].problem.isEmpty()) << "such a name is kept out of the upload";
    EXPECT_TRUE(events[1].parameters.isEmpty());
}

TEST_F(AnalyticsStartupTest, CloudProfileSwitchesCollection) {
    struct Case {
        const char* what;
        std::optional<VornUserProfile> profile;
        bool collectingBefore;
        bool collectingAfter;
    };
    // Without a profile both starting states are tried, since a single one could not tell "left
    // alone" from "set to that value". The other cases start from the opposite of what they
    // expect: consent never asked has to turn collection from off to on.
    const Case cases[] = {
        {"no profile leaves it off", std::nullopt, false, false},
        {"no profile leaves it on", std::nullopt, true, true},
        {"consent never asked", VornUserProfile{"u1", std::nullopt}, false, true},
        {"consent given", VornUserProfile{"u1", true}, false, true},
        {"consent refused", VornUserProfile{"u1", false}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The database is shared between passes and tests, so a profile stored earlier has to go
        // before a case that expects none.
        VornDatabase::shared()->signOut();
        if (c.profile)
            VornDatabase::shared()->storeCurrentUserProfile(*c.profile);
        client->setAnalyticsCollectionEnabled(c.collectingBefore);
        configureAnalyticsAtStartup(client).waitForFinished();
        EXPECT_EQ(client->isAnalyticsCollectionEnabled(), c.collectingAfter);
    }
}
