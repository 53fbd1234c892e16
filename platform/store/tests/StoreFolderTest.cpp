// One run owns a data folder; what lies at the store's paths is checked before anything is opened.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/store/Store.h"
#include "platform/store/tests/StoreTestSupport.h"

namespace {

using platform::Store;
using namespace storetest;

// Every entry below `dir` with its kind and, for files, its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const fs::file_status st = fs::symlink_status(e.path());
        all[e.path().string()] = fs::is_regular_file(st) ? "file " + ReadBytes(e.path())
                                                         : "kind " + std::to_string(static_cast<int>(st.type()));
    }
    return all;
}

std::string ReadAll(int fd) {
    std::string text;
    char buf[512];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    return text;
}

// A child that opens the store, saves frame after frame and reports each saved frame on `report`;
// one refused says so on its stderr and exits 2.
pid_t StartRun(const std::string& path, int report, int err) {
    const pid_t child = fork();
    if (child != 0) return child;
    dup2(err, 2);
    if (!Store::OpenFile(path)) _exit(2);
    for (int frame = Store::GetInt("frame") + 1;; ++frame) {
        Store::SetInt("frame", frame);
        Store::SetString("check", std::to_string(frame * 7));
        Store::Save();
        if (write(report, &frame, sizeof frame) != sizeof frame) _exit(4);
    }
}

class StoreFolderTest : public StoreDirTest {};

TEST_F(StoreFolderTest, ASecondRunIsRefusedNamingTheFirstAndTouchesNothing) {
    MakeStoreFile(path_);
    int report[2], err[2];
    ASSERT_EQ(pipe(report), 0);
    ASSERT_EQ(pipe(err), 0);
    Store::Close();
    const pid_t first = StartRun(path_, report[1], err[1]);
    ASSERT_GE(first, 0);
    close(report[1]);
    close(err[1]);
    int frame = 0;
    ASSERT_EQ(read(report[0], &frame, sizeof frame), static_cast<ssize_t>(sizeof frame));
    ASSERT_EQ(kill(first, SIGSTOP), 0);  // its files hold still while they are compared
    int stopped = 0;
    ASSERT_EQ(waitpid(first, &stopped, WUNTRACED), first);
    ASSERT_TRUE(WIFSTOPPED(stopped));
    const auto before = Snapshot(dir_);

    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Store::OpenFile(path_));
    const std::vector<std::string> lines = Lines(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot use " + path_ + " (the data folder is in use by another run (pid " +
                            std::to_string(first) + ")"),
              std::string::npos)
        << lines[0];
    Store::SetInt("frame", -1);
    Store::Close();
    EXPECT_TRUE(Snapshot(dir_) == before) << "the refused run changed the folder";

    // The kernel drops the lock of a killed run: the next run opens with what it saved.
    kill(first, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    for (int f; read(report[0], &f, sizeof f) == sizeof f;) frame = f;
    close(report[0]);
    close(err[0]);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Store::OpenFile(path_));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_GE(Store::GetInt("frame"), frame);
    EXPECT_EQ(Store::GetString("playerName"), "Ann");
}

// Two runs started together on one folder, both killed at a random moment: one works, the other
// refuses with its reason; nothing is moved aside and no saved frame is lost.
TEST_F(StoreFolderTest, PairsStartedTogetherAndKilledLoseNothing) {
    const unsigned seed = 0x9a125;
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<long> delayNs(0, 8'000'000);
    int saved = 0, refusals = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        if (round % 8 == 0) fs::remove_all(dir_ / "pair");  // a fresh folder now and then
        const std::string path = (dir_ / "pair" / "store.db").string();
        Store::Close();
        int report[2], err[2][2];
        ASSERT_EQ(pipe(report), 0);
        pid_t runs[2];
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(pipe(err[i]), 0);
            runs[i] = StartRun(path, report[1], err[i][1]);
            ASSERT_GE(runs[i], 0);
            close(err[i][1]);
        }
        close(report[1]);
        // Kills land after the first save, however loaded the machine.
        int reported = saved;
        if (int f; read(report[0], &f, sizeof f) == sizeof f) reported = std::max(reported, f);
        const timespec delay{0, delayNs(rng)};
        nanosleep(&delay, nullptr);
        int exits[2] = {};
        std::string said[2];
        for (int i = 0; i < 2; ++i) {
            kill(runs[i], SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(runs[i], &status, 0), runs[i]);
            exits[i] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            said[i] = ReadAll(err[i][0]);
            close(err[i][0]);
        }
        for (int f; read(report[0], &f, sizeof f) == sizeof f;) reported = std::max(reported, f);
        close(report[0]);
        // A refused run may be killed after saying why and before it exits.
        for (int i = 0; i < 2; ++i) {
            if (said[i].find("the data folder is in use by another run") != std::string::npos) {
                ++refusals;
                EXPECT_TRUE(exits[i] == 2 || exits[i] == -1) << exits[i];
            } else {
                EXPECT_EQ(exits[i], -1) << "a run ended on its own: " << said[i];
                EXPECT_EQ(said[i], "");
            }
        }
        if (!fs::exists(path)) continue;  // killed before either made the file
        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(Store::OpenFile(path));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        const int frame = Store::GetInt("frame");
        EXPECT_GE(frame, reported) << "a saved frame was lost";
        EXPECT_LE(frame, reported + 1);
        if (frame > 0) {
            EXPECT_EQ(Store::GetString("check"), std::to_string(frame * 7));
        }
        saved = frame;
        Store::Close();
        EXPECT_EQ(QuickCheck(path), "ok");
        for (const auto& e : fs::directory_iterator(dir_ / "pair")) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name.find(".corrupt-") == std::string::npos && name.find(".foreign-") == std::string::npos)
                << name;
        }
        if (HasFailure()) break;
        if (round % 8 == 7) saved = 0;
    }
    EXPECT_GE(refusals, 5) << "the runs hardly ever met";
}

// Anything but a regular file at one of the store's paths: one line naming it, at once (a fifo
// blocks an open for reading until a writer comes), the memory store, and the folder untouched.
TEST_F(StoreFolderTest, ANonRegularFileAtAStorePathIsNamedAndNothingIsTouched) {
    struct Case {
        const char* name;
        const char* at;  // the path it takes
        std::function<void(const fs::path&)> make;
        const char* kind;
    };
    const auto fifo = [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); };
    const Case cases[] = {
        {"a fifo as the store", "store.db", fifo, "a fifo"},
        {"a fifo as the log", "store.db-wal", fifo, "a fifo"},
        {"a fifo as the log's index", "store.db-shm", fifo, "a fifo"},
        {"a folder as the log", "store.db-wal", [](const fs::path& p) { fs::create_directories(p); }, "a folder"},
        {"a device as the store", "store.db", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         "a device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = dir_ / std::to_string(&c - cases);
        fs::create_directories(dir);
        if (std::string(c.at) != "store.db") MakeStoreFile(dir / "store.db");
        c.make(dir / c.at);
        const auto before = Snapshot(dir);
        alarm(20);  // a hang fails the test instead of stalling the suite
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(Store::OpenFile((dir / "store.db").string()));
        const std::vector<std::string> lines = Lines(::testing::internal::GetCapturedStderr());
        alarm(0);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find((dir / c.at).string() + " is " + c.kind), std::string::npos) << lines[0];
        Store::SetInt("coins", 3);
        Store::Close();
        EXPECT_EQ(Store::GetInt("coins"), 3);
        EXPECT_TRUE(Snapshot(dir) == before) << "the folder was changed";
    }
}

}  // namespace
