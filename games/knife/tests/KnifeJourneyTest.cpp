// Runs the knife journeys of content/knife/scripts through the built app's --script path: one run
// from the hub through play, a continue, the result and the shop, then later runs on the same data
// folder (an app restart) that find the stored state again.
#include <gtest/gtest.h>

#include "platform/headless/AppScriptTest.h"

namespace {
using namespace platform::headless::apptest;

TEST(KnifeJourney, HubPlayContinueGameOverShopAndBackThenRestarts) {
    if (!AppBuilt()) GTEST_SKIP() << "the app is not built";
    const fs::path scripts = SourceDir() / "content" / "knife" / "scripts";
    ScratchDir data("knife-journey");
    ASSERT_TRUE(data.ok());
    for (const char* script : {"journey.txt", "after-restart.txt", "restart-2.txt"}) {
        ASSERT_TRUE(fs::exists(scripts / script)) << script;
        const int rc = RunAppScript(scripts / script, data.path(), 3);
        EXPECT_EQ(rc, 0) << script;
        if (rc != 0) break;
    }
}

}  // namespace
