// Runs that once died, replayed through the app binary of this build (the sanitizer build's binary
// under the sanitizer preset, where each of them used to end in a report).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Replay {
    const char* what;
    std::vector<std::string> args;  // "SCRIPT" stands for the script file
    const char* script;
};

const Replay kReplays[] = {
    // Every tap: the handle copy of the pointer state read the copy-in-progress slot through a
    // thread-local wrapper that the sanitizer build saw as a null pointer.
    {"monkey seed 1, first event on the launch scene",
     {"--headless", "--monkey", "1", "--seed", "1", "--scene", "firstScene"},
     ""},
    {"one tap", {"--script", "SCRIPT"}, "tap 100 100\n"},
};

int RunApp(const std::string& binary, std::vector<std::string> args, const fs::path& data) {
    args.insert(args.begin(), binary);
    args.push_back("--data-dir");
    args.push_back(data.string());
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ReliabilityFindings, ReplaysRunClean) {
    const char* bin = std::getenv("CG_BINARY_DIR");
    ASSERT_TRUE(bin) << "CG_BINARY_DIR is not set (ctest sets it)";
    std::string binary = (fs::path(bin) / "app" / "casual-games").string();
    fs::path dir = fs::temp_directory_path() / ("cg-findings-" + std::to_string(getpid()));
    for (const Replay& r : kReplays) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::vector<std::string> args = r.args;
        for (auto& a : args)
            if (a == "SCRIPT") {
                a = (dir / "script.txt").string();
                std::ofstream(a) << r.script;
            }
        EXPECT_EQ(RunApp(binary, args, dir / "data"), 0) << r.what;
    }
    fs::remove_all(dir);
}

}  // namespace
