#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <random>
#include <string>

#include "platform/store/Store.h"
#include "platform/store/tests/StoreTestSupport.h"

namespace {

using platform::Store;
using namespace storetest;

std::string Payload(int frame) { return std::string(static_cast<size_t>(frame * 37 % 300), char('a' + frame % 26)); }

// The child: one frame after another, each a set of keys that only make sense together, telling the
// parent after every Save which frame is now committed.
// Appending rather than "k" + to_string(): GCC 12 warns falsely (-Wrestrict) on the latter.
std::string Key(int i) {
    std::string k = "k";
    k += std::to_string(i);
    return k;
}

[[noreturn]] void PlayFrames(const std::string& path, int reportFd) {
    if (!Store::OpenFile(path)) _exit(3);
    for (int frame = Store::GetInt("frame") + 1;; ++frame) {
        Store::SetInt("frame", frame);
        for (int i = 0; i < 10; ++i) Store::SetInt(Key(i), frame * 10 + i);
        Store::SetString("s", Payload(frame));
        if (frame % 2) {
            Store::SetInt("odd", frame);
        } else {
            Store::DeleteKey("odd");
        }
        Store::Save();
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(4);
    }
}

void ExpectWholeFrame(int frame) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Store::GetInt(Key(i), -1), frame * 10 + i) << i;
    EXPECT_EQ(Store::GetString("s", "missing"), Payload(frame));
    EXPECT_EQ(Store::HasKey("odd"), frame % 2 == 1);
    if (frame % 2) {
        EXPECT_EQ(Store::GetInt("odd"), frame);
    }
}

class StoreCrashTest : public StoreDirTest {};

TEST_F(StoreCrashTest, KilledAtRandomMomentsKeepsEveryCommittedFrameWhole) {
    const unsigned seed = 0x5eed5;
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<long> delayNs(0, 15'000'000);
    int committed = 0;  // the last frame known to be in the file
    int killsMidRun = 0;
    for (int kill = 0; kill < 40; ++kill) {
        SCOPED_TRACE(::testing::Message() << "kill " << kill);
        Store::Close();  // a connection must not cross fork()
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            PlayFrames(path_, report[1]);
        }
        close(report[1]);
        // Wait for the child's first commit so that every kill lands mid-run, however loaded the machine.
        int reported = committed;
        if (int f; read(report[0], &f, sizeof f) == sizeof f) reported = f;
        const timespec delay{0, delayNs(rng)};
        nanosleep(&delay, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        for (int f; read(report[0], &f, sizeof f) == sizeof f;) reported = f;
        close(report[0]);
        if (reported > committed) ++killsMidRun;

        ::testing::internal::CaptureStderr();
        ASSERT_TRUE(Store::OpenFile(path_));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        const int frame = Store::GetInt("frame");
        // The frame being committed when the kill came may or may not have made it, nothing older is lost.
        EXPECT_GE(frame, reported);
        EXPECT_LE(frame, reported + 1);
        if (frame > 0) ExpectWholeFrame(frame);
        committed = frame;
        Store::Close();
        EXPECT_EQ(QuickCheck(path_), "ok");
        EXPECT_TRUE(AsideFiles(dir_).empty());
        if (::testing::Test::HasFailure()) break;
    }
    // Guards against a run where every kill came before the first commit.
    EXPECT_GE(killsMidRun, 20);
}

}  // namespace
