// Runs the knife journeys of content/knife/scripts through the built app's --script path: one run
// from the hub through play, a continue, the result and the shop, then later runs on the same data
// folder (an app restart) that find the stored state again.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

std::string SourceDir() {
    std::string dir = Env("CG_SOURCE_DIR");
    if (!dir.empty()) return dir;
    std::ifstream cache(fs::path(Env("CG_BINARY_DIR")) / "CMakeCache.txt");
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return "";
}

TEST(KnifeJourney, HubPlayContinueGameOverShopAndBackThenRestarts) {
    const fs::path app = fs::path(Env("CG_BINARY_DIR")) / "app" / "casual-games";
    if (Env("CG_BINARY_DIR").empty() || !fs::exists(app)) GTEST_SKIP() << "the app is not built";
    const fs::path scripts = fs::path(SourceDir()) / "content" / "knife" / "scripts";
    std::string tmpl = (fs::temp_directory_path() / "knife-journey-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    for (const char* script : {"journey.txt", "after-restart.txt", "restart-2.txt"}) {
        ASSERT_TRUE(fs::exists(scripts / script)) << script;
        const int rc = RunApp({app.string(), "--headless", "--seed", "3", "--data-dir", tmpl, "--script",
                               (scripts / script).string()});
        EXPECT_EQ(rc, 0) << script;
        if (rc != 0) break;
    }
    fs::remove_all(tmpl);
}

}  // namespace
