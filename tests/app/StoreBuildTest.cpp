// SPDX-FileCopyrightText: 2026 Dorez Vorn developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The launch as a store build makes it: this program compiles the bundle (src/host/Bundle.cpp) as
// a release build does, so the sandbox switch of the environment decides which back-end key the
// host gets.
#include "LaunchSequence.h"
#include "platform/application/Application.h"
#include "support/PrivateSessionBus.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

struct SwitchCase {
    const char* name;
    const char* sandbox; // the environment's DOREZVORN_SANDBOX; nullptr: not set
    bool isSandbox;
    const char* supabaseKey;
};

void PrintTo(const SwitchCase& switchCase, std::ostream* out) {
    *out << switchCase.name;
}

class StoreBuildLaunchTest : public test::LaunchSequenceTest,
                             public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(StoreBuildLaunchTest, TheSandboxSwitchChoosesTheBackEndKey) {
    if (GetParam().sandbox)
        qputenv("DOREZVORN_SANDBOX", GetParam().sandbox);
    else
        qunsetenv("DOREZVORN_SANDBOX");
    InjectedValues::application().set(std::make_shared<Application>(test::noSessionBus()));
    useBundle(QString());
    launch();
    EXPECT_EQ(Bundle::isSandbox(), GetParam().isSandbox);
    ASSERT_TRUE(userManager->configuration());
    EXPECT_EQ(userManager->configuration()->supabaseKey, GetParam().supabaseKey);
}

INSTANTIATE_TEST_SUITE_P(Switches, StoreBuildLaunchTest,
                         ::testing::Values(SwitchCase{"Unset", nullptr, false, "store-backend-key"},
                                           SwitchCase{"Off", "0", false, "store-backend-key"},
                                           SwitchCase{"Other", "true", false, "store-backend-key"},
                                           SwitchCase{"On", "1", true, "sandbox-backend-key"}),
                         [](const auto& switchCase) { return std::string(switchCase.param.name); });

} // namespace
} // namespace dv
