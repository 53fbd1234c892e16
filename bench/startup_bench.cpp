// Cold start: the whole app process from exec to its first rendered headless frame of "firstScene",
// with every built module registered (--frames 1), and, in process, what registering the modules
// costs. Adding a module must add table inserts only: no scene is built and no clip is synthesized
// until it is used.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/lib/Modules.h"
#include "platform/Engine.h"
#include "platform/core/Registrations.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path AppPath() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "casual-games"; }

int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    const int rc = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ProcessToFirstFrame(benchmark::State& state) {
    const fs::path app = AppPath();
    char tmpl[] = "/tmp/cg-startup-XXXXXX";
    if (!fs::exists(app) || !mkdtemp(tmpl)) return state.SkipWithError("the app is not built");
    const std::vector<std::string> args = {app.string(), "--headless", "--frames", "1", "--data-dir", tmpl};
    for (auto _ : state)
        if (Run(args) != 0) return state.SkipWithError("the app failed");
    fs::remove_all(tmpl);
}
BENCHMARK(BM_ProcessToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessHelp(benchmark::State& state) {
    const fs::path app = AppPath();
    if (!fs::exists(app)) return state.SkipWithError("the app is not built");
    const std::vector<std::string> args = {app.string(), "--help"};
    for (auto _ : state) Run(args);
}
BENCHMARK(BM_ProcessHelp)->Unit(benchmark::kMillisecond)->UseRealTime();

// Registering every module happens once per process (later calls are no-ops), so each iteration times
// the first call in a fresh child and reports it through a pipe.
void BM_RegisterEveryModule(benchmark::State& state) {
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) return state.SkipWithError("no pipe");
        pid_t pid = fork();
        if (pid == 0) {
            auto t0 = std::chrono::steady_clock::now();
            app::RegisterModules();
            double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            (void)!write(fds[1], &s, sizeof s);
            _exit(platform::Registrations::Clashes().empty() ? 0 : 1);
        }
        double seconds = 0;
        (void)!read(fds[0], &seconds, sizeof seconds);
        close(fds[0]);
        close(fds[1]);
        int status = 0;
        waitpid(pid, &status, 0);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_RegisterEveryModule)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
