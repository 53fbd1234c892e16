// Screenshot targets that are not plain files, through --screenshot and a script's line, each run
// by the built app under a time limit: none hangs the run, each ends with the exit code and reason
// it should, and what stood at the path stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/desktop/Offscreen.h"
#include "platform/headless/AppScriptTest.h"

namespace {

namespace fs = std::filesystem;
using namespace platform::headless::apptest;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// What stood at the path, as a comparable text: a link's target, a file's bytes, the kind.
std::string Standing(const fs::path& p) {
    std::error_code ec;
    if (fs::is_symlink(p, ec)) return "link to " + fs::read_symlink(p, ec).string();
    const fs::file_status st = fs::status(p, ec);
    if (fs::is_directory(st)) return "folder";
    if (fs::is_fifo(st)) return "fifo";
    if (fs::is_regular_file(st)) return "file " + Read(p);
    return fs::exists(st) ? "other" : "nothing";
}

class ScreenshotTargets : public ::testing::Test {
protected:
    void SetUp() override {
        if (!AppBuilt()) GTEST_SKIP() << "the app binary is not known (CG_BINARY_DIR)";
        std::string tmpl = ::testing::TempDir() + "shot-targets-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        if (!dir_.empty()) {
            fs::permissions(dir_ / "ro", fs::perms::owner_all, ec);
            fs::remove_all(dir_, ec);
        }
    }
    // The app's exit code (124: killed by the time limit) and what it printed.
    int RunApp(const std::vector<std::string>& args, std::string& printed) {
        std::string cmd = "exec timeout -k 5 30 ";
        cmd += Quote(AppPath().string());
        for (const std::string& a : args) cmd.append(" ").append(Quote(a));
        const fs::path log = dir_ / "out.log";
        cmd.append(" >").append(Quote(log.string())).append(" 2>&1");
        const int code = RunProgram({"/bin/sh", "-c", cmd});
        printed = Read(log);
        return code;
    }
    fs::path dir_;
};

TEST_F(ScreenshotTargets, NoTargetHangsTheRunAndEachFailsWithItsReasonLeavingWhatStoodThere) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;  // what stands at the path
        int code;
        std::string says;        // --screenshot: in the output, before the run when it fails
        std::string scriptSays;  // a script's line: the writer's reason
    };
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, 1, "it is a folder", "it is a folder"},
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, 1, "neither a file nor a device",
         "neither a file nor a device"},
        {"link to /dev/full", [](const fs::path& p) { fs::create_symlink("/dev/full", p); }, 1, "could not be written",
         "No space left on device"},
        {"link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, 0, "", ""},
        {"dangling link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "nowhere.png", p); }, 1,
         "link to nothing", "link to nothing"},
        {"missing folder", [](const fs::path&) {}, 1, "no such folder", "No such file or directory"},
        {"read-only folder",
         [](const fs::path& p) {
             std::ofstream(p) << "old image";
             fs::permissions(p.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         1, "not writable", "Permission denied"},
        {"an old file", [](const fs::path& p) { std::ofstream(p) << "old image"; }, 0, "", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        for (bool byScript : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byScript ? ", script line" : ", --screenshot"));
            const bool readOnly = std::string(c.name) == "read-only folder";
            if (readOnly && ::geteuid() == 0) continue;  // the superuser writes into any folder
            const fs::path where = dir_ / std::to_string(n++);
            const fs::path folder = readOnly                                  ? where / "ro"
                                    : std::string(c.name) == "missing folder" ? where / "missing"
                                                                              : where;
            fs::create_directories(std::string(c.name) == "missing folder" ? where : folder);
            const fs::path shot = folder / "shot.png";
            c.make(shot);
            const std::string before = Standing(shot);
            const std::string data = (where / "data").string();
            std::vector<std::string> args;
            if (byScript) {
                const fs::path script = where / "shot.txt";
                std::ofstream(script) << "frames 2\nscreenshot \"" << shot.string() << "\"\nframes 1\n";
                args = {"--script", script.string(), "--data-dir", data};
            } else {
                args = {"--headless", "--frames", "3", "--screenshot", shot.string(), "--data-dir", data};
            }
            std::string printed;
            const int code = RunApp(args, printed);
            ASSERT_NE(code, 124) << "the run hung";
            EXPECT_EQ(code, c.code) << printed;
            EXPECT_NE(printed.find(byScript ? c.scriptSays : c.says), std::string::npos) << printed;
            // A full device is known only when written to; everything else fails before the run.
            if (c.code != 0 && !byScript && std::string(c.name) != "link to /dev/full") {
                EXPECT_NE(printed.find("cannot write the screenshot"), std::string::npos) << printed;
                EXPECT_FALSE(fs::exists(data)) << "it failed before the run";
            }
            if (byScript && c.code != 0) {
                EXPECT_NE(printed.find("shot.txt:2: screenshot"), std::string::npos) << printed;
            }
            if (std::string(c.name) == "an old file") {
                EXPECT_EQ(Read(shot).substr(1, 3), "PNG");
            } else {
                EXPECT_EQ(Standing(shot), before);
            }
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(folder, ec))
                EXPECT_EQ(e.path().filename().string().find(".part-"), std::string::npos) << e.path();
        }
    }
}

// A run killed while writing its image leaves "NAME.part-PID" beside it; the next start that writes
// there removes it (its process is gone) and leaves a living process's part alone.
TEST_F(ScreenshotTargets, APartLeftByAKilledRunIsRemovedAtTheNextStart) {
    const fs::path shot = dir_ / "shot.png";
    const fs::path dead = dir_ / "shot.png.part-999999999",
                   alive = dir_ / ("shot.png.part-" + std::to_string(getpid()));
    std::ofstream(dead) << "half an image";
    std::ofstream(alive) << "being written";
    std::ofstream(dir_ / "other.png.part-999999999") << "not ours";
    std::string printed;
    EXPECT_EQ(
        RunApp({"--headless", "--frames", "2", "--screenshot", shot.string(), "--data-dir", (dir_ / "data").string()},
               printed),
        0)
        << printed;
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(alive));
    EXPECT_TRUE(fs::exists(dir_ / "other.png.part-999999999"));
    EXPECT_EQ(Read(shot).substr(1, 3), "PNG");
}

// A part whose writer still runs as another user stays: that process cannot be signalled, yet it
// lives. Run wherever there is another user to be: as the superuser the clean-up runs as "nobody"
// against this process; as anyone else, against process 1 when another user owns it.
TEST(StaleParts, APartOfAnotherUsersLivingProcessStaysAndOneOfAGoneProcessIsRemoved) {
    pid_t owner = ::getpid();
    if (::geteuid() != 0) {
        struct stat init {};
        if (::stat("/proc/1", &init) != 0 || init.st_uid == ::geteuid()) GTEST_SKIP() << "no other user's process";
        owner = 1;
    }
    std::string tmpl = ::testing::TempDir() + "stale-parts-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    fs::permissions(dir, fs::perms::all);  // the other user removes what is stale
    const fs::path living = dir / ("shot.png.part-" + std::to_string(owner)), gone = dir / "shot.png.part-999999999";
    std::ofstream(living) << "being written";
    std::ofstream(gone) << "half an image";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(3);
        platform::desktop::RemoveStaleParts((dir / "shot.png").string());
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the clean-up could not run as another user";
    EXPECT_TRUE(fs::exists(living));
    EXPECT_FALSE(fs::exists(gone));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
