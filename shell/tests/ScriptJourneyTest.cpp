// Runs the hub journeys in content/shell/scripts through the app's --script path, each on a fresh
// data folder.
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

// The source folder: from the environment, else from the build folder's cache (the test's environment
// list may carry only the first variable).
std::string SourceDir() {
    std::string dir = Env("CG_SOURCE_DIR");
    if (!dir.empty()) return dir;
    std::ifstream cache(fs::path(Env("CG_BINARY_DIR")) / "CMakeCache.txt");
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return "";
}

class ScriptJourney : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptJourney, Passes) {
    fs::path app = fs::path(Env("CG_BINARY_DIR")) / "app" / "casual-games";
    fs::path script = fs::path(SourceDir()) / "content" / "shell" / "scripts" / GetParam();
    if (Env("CG_BINARY_DIR").empty() || !fs::exists(app)) GTEST_SKIP() << "the app is not built";
    ASSERT_TRUE(fs::exists(script)) << script;
    std::string tmpl = (fs::temp_directory_path() / "shell-journey-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    int rc = RunApp({app.string(), "--headless", "--seed", "7", "--data-dir", tmpl, "--script", script.string()});
    fs::remove_all(tmpl);
    EXPECT_EQ(rc, 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Hubs, ScriptJourney,
                         ::testing::Values("mainmenu.txt", "mainmenu-type2.txt", "jovelmain.txt",
                                           "mainmenu-controller.txt"),
                         [](const auto& info) {
                             std::string n = info.param;
                             n = n.substr(0, n.find('.'));
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
