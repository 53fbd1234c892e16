// The app binary of this build on a disk that takes large commits and on one that refuses writes: a
// run never ends 0 with a change that did not reach the file, and what was stored stays whole.
#if defined(__GNUC__) && !defined(__clang__)
// GCC 12 under the address sanitizer takes std::regex's own std::function members for uninitialized.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Child {
    rlim_t fileSizeLimit = RLIM_INFINITY;  // bytes; SIGXFSZ is ignored, as when a disk is full
    bool asNobody = false;                 // root writes through file modes
};

// The child's exit code when, as nobody, it cannot execute even the copy of the app.
constexpr int kNobodyCannotRun = 121;

struct Outcome {
    int code = -1;
    std::string err;
};

class StoreFull : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("CG_BINARY_DIR");
        ASSERT_TRUE(bin) << "CG_BINARY_DIR is not set (ctest sets it)";
        binary_ = (fs::path(bin) / "app" / "casual-games").string();
        dir_ = fs::temp_directory_path() / ("cg-store-full-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_ / "ro", fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }

    Outcome Run(std::vector<std::string> args, const Child& how = {}) {
        const std::string errFile = (dir_ / "stderr.txt").string();
        const bool dropRoot = how.asNobody && geteuid() == 0;
        // Nobody may not reach the build folder (a checkout in a home only its owner can read), so it
        // runs a copy placed in the test's own folder.
        const std::string exe = dropRoot ? NobodyCopy() : binary_;
        args.insert(args.begin(), exe);
        pid_t pid = fork();
        if (pid == 0) {
            int fd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, 2);
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{how.fileSizeLimit, how.fileSizeLimit};
            if (how.fileSizeLimit != RLIM_INFINITY) setrlimit(RLIMIT_FSIZE, &limit);
            if (dropRoot && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(120);
            if (dropRoot && access(exe.c_str(), X_OK) != 0) _exit(kNobodyCannotRun);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        Outcome o;
        o.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::ifstream in(errFile);
        o.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return o;
    }

    std::string NobodyCopy() {
        const fs::path copy = dir_ / "bin" / "casual-games";
        if (!fs::exists(copy)) {
            fs::create_directories(copy.parent_path());
            fs::copy_file(binary_, copy);
            fs::permissions(copy.parent_path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                    fs::perms::others_read | fs::perms::others_exec);
            fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
        }
        return copy.string();
    }

    Outcome Script(const std::string& text, const Child& how = {}) {
        const std::string file = (dir_ / "script.txt").string();
        std::ofstream(file) << text;
        return Run({"--script", file, "--data-dir", (dir_ / "data").string()}, how);
    }

    std::string binary_;
    fs::path dir_;
};

const std::string kBig(200'000, 'x');

TEST_F(StoreFull, AFrameLargerThanOneWriteIsStoredWithTheFramesAfterIt) {
    Outcome run = Script("set-string big \"" + kBig + "\"\nset-int after 5\nframes 1\nset-int later 6\nframes 1\n");
    EXPECT_EQ(run.code, 0) << run.err;
    Outcome check = Script("expect-string big \"" + kBig + "\"\nexpect-int after 5\nexpect-int later 6\n");
    EXPECT_EQ(check.code, 0) << check.err.substr(0, 300);
}

TEST_F(StoreFull, WritesThatFailEndTheRunNonZeroNamingTheLossAndKeepWhatWasStored) {
    Child full;
    full.fileSizeLimit = 64 * 1024;
    Outcome run = Script(
        "set-int before 1\nset-string name ann\nframes 2\n"
        "set-string big \"" +
            kBig + "\"\nset-int after 5\nframes 200\n",
        full);
    EXPECT_EQ(run.code, 1) << run.err;
    // The two changes of the script and whatever the scene itself stored meanwhile.
    EXPECT_TRUE(
        std::regex_search(run.err, std::regex("casual-games: [0-9]+ changes could not be saved to \".*store.db\"")))
        << run.err;
    Outcome check = Script("expect-int before 1\nexpect-string name ann\nexpect-missing big\nexpect-missing after\n");
    EXPECT_EQ(check.code, 0) << check.err;
}

TEST_F(StoreFull, UnusablePathsFailBeforeTheRunSayingWhy) {
    fs::create_directories(dir_ / "ro");
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir_ / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        Child how;
        std::string says;
    };
    const Case cases[] = {
        {"screenshot in a missing folder",
         {"--headless", "--frames", "5", "--screenshot", (dir_ / "missing" / "shot.png").string(), "--data-dir",
          (dir_ / "data").string()},
         {},
         "no such folder"},
        {"data folder under a read-only parent",
         {"--headless", "--frames", "5", "--data-dir", (dir_ / "ro" / "data").string()},
         {.asNobody = true},
         "Permission denied"},
    };
    std::string skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_ / "data");
        Outcome o = Run(c.args, c.how);
        if (o.code == kNobodyCannotRun && c.how.asNobody) {
            // Root passes through file modes, so only another user shows the refusal; here even a copy
            // in the temporary folder cannot be executed by nobody (a private or noexec temporary folder).
            skipped += std::string(c.what) + ": nobody cannot execute a copy of the app in " + dir_.string() + "\n";
            continue;
        }
        EXPECT_EQ(o.code, 1) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(dir_ / "data")) << "the run began";
    }
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

}  // namespace
