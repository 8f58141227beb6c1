// The launch sequence of the app delegate, on a real health store in the background.
#include "app/AppDelegate.h"
#include "activity/StoredKeys.h"
#include "activity/UserDefaults.h"
#include "notifications/PushNotificationService.h"
#include "support/HealthFixture.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

using test::HealthFixture;
using test::waitUntil;

TEST(AppLaunch, StartsTheStepsObserverSoMilestonesArePostedFromLaunchOn) {
    HealthFixture health;
    health.defaults().set(StoredKeys::notifications, qint64(1));
    health.addSteps("2024-03-15T08:00:00Z", "2024-03-15T09:00:00Z", 5000);

    AppDelegate appDelegate;
    appDelegate.applicationDidFinishLaunching();
    ASSERT_TRUE(waitUntil([&] { return health.notifications().addedRequests().size() == 1; }));
    EXPECT_EQ(health.notifications().addedRequests().last().content.body, QStringLiteral("Half is done"));
    EXPECT_NE(appDelegate.pushNotificationService(), nullptr);

    // Another app writes while ours runs in the background: 70 %.
    health.addSteps("2024-03-15T09:00:00Z", "2024-03-15T10:00:00Z", 2000);
    ASSERT_TRUE(waitUntil([&] { return health.notifications().addedRequests().size() == 2; }));
    EXPECT_EQ(health.notifications().addedRequests().last().content.body, QStringLiteral("Notification finish line"));
    HealthFixture::settle();
}

} // namespace
} // namespace dv
