#include "app/GlobalConstants.h"

#include "app/cli/CommandLine.h"
#include "container/InjectedValues.h"
#include "platform/application/Application.h"
#include "support/PrivateSessionBus.h"
#include "support/TestProfile.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

TEST(GlobalConstantsTest, TabletAnswersFollowTheIdiomGivenOnTheCommandLine) {
    test::TestProfile profile;
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    struct Case {
        const char* idiom;
        bool isIPad;
        bool isTablet;
    };
    for (const Case c :
         {Case{"phone", false, false}, Case{"tablet", true, true}, Case{"desktop", true, false}}) {
        applyGlobalOptions(parseGlobalOptions(
            {QStringLiteral("dorez-vorn"), QStringLiteral("--idiom"), QString::fromLatin1(c.idiom)}));
        EXPECT_EQ(GlobalConstants::isIPad(), c.isIPad) << c.idiom;
        EXPECT_EQ(SystemHelper::shared().isTablet(), c.isTablet) << c.idiom;
    }
    EXPECT_THROW(parseGlobalOptions(
                     {QStringLiteral("dorez-vorn"), QStringLiteral("--idiom"), QStringLiteral("watch")}),
                 UsageError);
}

TEST(GlobalConstantsTest, AWindowTheSizeOfTheScreenGetsAllOfIt) {
    EXPECT_FALSE(GlobalConstants::isSplitOrSlideOver());
}

} // namespace
} // namespace dv
