// Runs the hub journeys in content/shell/scripts through the app's --script path, each on a fresh
// data folder.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/AppScriptTest.h"

namespace {
using namespace platform::headless::apptest;

class ScriptJourney : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptJourney, Passes) {
    const fs::path script = SourceDir() / "content" / "shell" / "scripts" / GetParam();
    // The script runs inside the built app, so without one the case is skipped, not failed.
    if (!AppBuilt()) GTEST_SKIP() << "the app is not built";
    ASSERT_TRUE(fs::exists(script)) << script;
    // Must stay in scope until the run ends, because the app works on this folder.
    ScratchDir data("shell-journey");
    ASSERT_TRUE(data.ok());
    EXPECT_EQ(RunAppScript(script, data.path(), 7), 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Hubs, ScriptJourney,
                         ::testing::Values("mainmenu.txt", "mainmenu-type2.txt", "jovelmain.txt",
                                           "mainmenu-controller.txt"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension is cut and dashes are replaced: "mainmenu-type2.txt"
                             // becomes mainmenu_type2.
                             std::string n = info.param;
                             n = n.substr(0, n.find('.'));
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
