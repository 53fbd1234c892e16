// The stacking journey in content/stacking/scripts through the built app's --script path, on a fresh
// data folder.
#include <gtest/gtest.h>

#include "platform/headless/AppScriptTest.h"

namespace {
using namespace platform::headless::apptest;

TEST(StackingJourney, HubThreeDropsAMissGameOverAndBack) {
    const fs::path script = SourceDir() / "content" / "stacking" / "scripts" / "journey.txt";
    if (!AppBuilt()) GTEST_SKIP() << "the app is not built";
    ASSERT_TRUE(fs::exists(script)) << script;
    ScratchDir data("stacking-journey");
    ASSERT_TRUE(data.ok());
    EXPECT_EQ(RunAppScript(script, data.path(), 7), 0);
}

}  // namespace
