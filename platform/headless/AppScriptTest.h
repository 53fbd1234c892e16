#pragma once
// For tests that run the built app binary on a journey script with a fresh data folder. Only tests
// include this header.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace platform::headless::apptest {

namespace fs = std::filesystem;

inline std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The app binary under the build folder; empty when the build folder is not known.
inline fs::path AppPath() {
    const std::string bin = Env("CG_BINARY_DIR");
    return bin.empty() ? fs::path() : fs::path(bin) / "app" / "casual-games";
}

inline bool AppBuilt() {
    const fs::path app = AppPath();
    return !app.empty() && fs::exists(app);
}

// The source folder: from the environment, else from the build folder's cache, else from this
// header's own place in the tree (the test's environment list may carry only the first variable).
inline fs::path SourceDir() {
    const std::string dir = Env("CG_SOURCE_DIR");
    if (!dir.empty()) return dir;
    std::ifstream cache(fs::path(Env("CG_BINARY_DIR")) / "CMakeCache.txt");
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

// Runs a program and waits for it; its exit code, or -1 when it could not start or did not exit.
inline int RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The app, headless, on one script with the given seed and data folder.
inline int RunAppScript(const fs::path& script, const std::string& dataDir, int seed) {
    return RunProgram({AppPath().string(), "--headless", "--seed", std::to_string(seed), "--data-dir", dataDir,
                       "--script", script.string()});
}

// A fresh temporary folder, removed with everything in it when this goes out of scope.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix) {
        std::string tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace platform::headless::apptest
