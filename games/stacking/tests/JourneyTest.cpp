// The stacking journey in content/stacking/scripts through the built app's --script path, on a fresh
// data folder.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

int RunApp(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StackingJourney, HubThreeDropsAMissGameOverAndBack) {
    const fs::path app = fs::path(Env("CG_BINARY_DIR")) / "app" / "casual-games";
    // The test registration passes CG_SOURCE_DIR too, but as a second ENVIRONMENT value it does not
    // always arrive; this file's own place in the tree gives the same folder.
    fs::path source = Env("CG_SOURCE_DIR");
    if (source.empty()) source = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    const fs::path script = source / "content" / "stacking" / "scripts" / "journey.txt";
    if (Env("CG_BINARY_DIR").empty() || !fs::exists(app)) GTEST_SKIP() << "the app is not built";
    ASSERT_TRUE(fs::exists(script)) << script;
    std::string dir = (fs::temp_directory_path() / "stacking-journey-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const int rc = RunApp({app.string(), "--headless", "--seed", "7", "--data-dir", dir, "--script", script.string()});
    fs::remove_all(dir);
    EXPECT_EQ(rc, 0);
}

}  // namespace
