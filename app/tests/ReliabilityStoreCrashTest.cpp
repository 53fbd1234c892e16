// The app killed at random moments while a script writes the store hard: after every kill the store
// opens, holds exactly the state of some completed frame of the killed run (nothing of a later frame,
// nothing missing of an earlier one) and no value is torn.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <variant>

#include "platform/store/Store.h"

namespace fs = std::filesystem;
using platform::Store;

namespace {

constexpr int kFrames = 1200;  // frames of one run's script: long enough for several commit windows
constexpr int kKeys = 48;      // keys rotated through
constexpr int kPerFrame = 12;  // writes per frame
constexpr int kKills = 40;
constexpr int kFrameKey = 100000;  // "crash.frame" = run * kFrameKey + frame

using Value = std::variant<int, float, std::string>;
using State = std::map<std::string, Value>;

std::string LongText(int run, int frame, int j) {
    std::string s = "r" + std::to_string(run) + "f" + std::to_string(frame) + "k" + std::to_string(j) + "-";
    while (s.size() < 1500) s += static_cast<char>('a' + (s.size() * 7 + static_cast<size_t>(frame)) % 26);
    return s;
}

// The writes of one frame of a run, in script order.
std::vector<std::pair<std::string, Value>> FrameWrites(int run, int frame) {
    std::vector<std::pair<std::string, Value>> w;
    for (int t = 0; t < kPerFrame; ++t) {
        int j = (frame * 5 + t) % kKeys;
        std::string key = "crash." + std::to_string(j);
        switch (t % 3) {
            case 0: w.emplace_back(key, Value(run * kFrameKey + frame)); break;
            case 1: w.emplace_back(key, Value(static_cast<float>(frame) + 0.5f)); break;
            case 2: w.emplace_back(key, Value(LongText(run, frame, j))); break;
        }
    }
    w.emplace_back("crash.frame", Value(run * kFrameKey + frame));
    return w;
}

std::string Script(int run, int frames = kFrames) {
    std::ostringstream s;
    for (int f = 1; f <= frames; ++f) {
        for (auto& [k, v] : FrameWrites(run, f)) {
            if (auto* i = std::get_if<int>(&v)) s << "set-int " << k << " " << *i << "\n";
            if (auto* x = std::get_if<float>(&v)) s << "set-float " << k << " " << *x << "\n";
            if (auto* t = std::get_if<std::string>(&v)) s << "set-string " << k << " \"" << *t << "\"\n";
        }
        s << "frames 1\n";
    }
    return s.str();
}

std::string Show(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
    return "string of " + std::to_string(std::get<std::string>(v).size()) + " bytes \"" +
           std::get<std::string>(v).substr(0, 20) + "...\"";
}

// The crash.* keys of the store file (opened, read, closed again).
bool ReadStore(const fs::path& dir, State& out, std::string& why) {
    out.clear();
    if (!Store::OpenFile((dir / "store.db").string())) {
        why = "the store did not open";
        return false;
    }
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt-") != std::string::npos) {
            why = "the store was set aside as corrupt: " + e.path().filename().string();
            Store::Close();
            return false;
        }
    for (const std::string& k : Store::Keys()) {
        if (k.rfind("crash.", 0) != 0) continue;
        switch (Store::TypeOf(k)) {
            case Store::Type::Int: out[k] = Store::GetInt(k); break;
            case Store::Type::Float: out[k] = Store::GetFloat(k); break;
            case Store::Type::String: out[k] = Store::GetString(k); break;
            case Store::Type::None: break;
        }
    }
    Store::Close();
    Store::OpenInMemory();
    return true;
}

pid_t Launch(const std::string& binary, const fs::path& script, const fs::path& data) {
    pid_t pid = fork();
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(binary.c_str(), binary.c_str(), "--script", script.c_str(), "--data-dir", data.c_str(), "--seed", "1",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

class StoreCrash : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("CG_BINARY_DIR");
        ASSERT_TRUE(bin) << "CG_BINARY_DIR is not set (ctest sets it)";
        binary = (fs::path(bin) / "app" / "casual-games").string();
        ASSERT_TRUE(fs::exists(binary)) << binary;
        dir = fs::temp_directory_path() / ("cg-crash-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path WriteScript(int run, int frames = kFrames) {
        fs::path p = dir / ("run" + std::to_string(run) + ".txt");
        std::ofstream(p) << Script(run, frames);
        return p;
    }
    // Runs a script to its end; the seconds it took.
    double RunToEnd(const fs::path& script) {
        auto t0 = std::chrono::steady_clock::now();
        pid_t pid = Launch(binary, script, dir / "data");
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }

    std::string binary;
    fs::path dir;
};

TEST_F(StoreCrash, KilledAtRandomTheStoreHoldsTheLastCompletedFrame) {
    // Runs to their end: how long start-up and a whole run take, and that a finished run leaves its
    // last frame. Kills then fall between the end of start-up and a little after the end of a run.
    State state;
    std::string why;
    double startSeconds = RunToEnd(WriteScript(0, 1));
    double runSeconds = RunToEnd(WriteScript(0));
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(ReadStore(dir / "data", state, why)) << why;
    ASSERT_EQ(state["crash.frame"], Value(kFrames));

    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> unit(0, 1);
    // The window kills fall in; it follows what the kills find, since a loaded machine runs the app
    // slower or faster than when it was measured: a kill before the first frame moves it later, one
    // after the last frame moves it sooner.
    double lo = startSeconds * 0.8, hi = runSeconds * 1.05;
    pid_t pid = 0;
    int status = 0;
    int midRun = 0;  // kills that landed after some frame and before the last
    // Should kills still bunch up before the first frame or after the last, more follow (up to four
    // times as many) until enough have landed mid-run.
    int run = 1;
    for (; run <= kKills || (midRun <= kKills / 4 && run <= 4 * kKills); ++run) {
        fs::path script = WriteScript(run);
        double delay = lo + (hi - lo) * unit(rng);
        pid = Launch(binary, script, dir / "data");
        usleep(static_cast<useconds_t>(delay * 1e6));
        kill(pid, SIGKILL);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        fs::remove(script);

        State now;
        ASSERT_TRUE(ReadStore(dir / "data", now, why)) << "kill " << run << " after " << delay << " s: " << why;
        // The last completed frame of this run, 0 if none committed.
        int frame = 0;
        if (auto* f = std::get_if<int>(&now["crash.frame"]); f && *f / kFrameKey == run) frame = *f % kFrameKey;
        if (frame > 0 && frame < kFrames) ++midRun;
        if (frame == 0) {
            lo = delay;
            hi = std::max(hi, lo * 1.5);
        } else if (frame >= kFrames) {
            hi = delay;
            lo = std::min(lo, hi / 1.5);
        }
        State expected = state;
        for (int f = 1; f <= frame; ++f)
            for (auto& [k, v] : FrameWrites(run, f)) expected[k] = v;
        for (auto& [k, v] : expected) {
            auto it = now.find(k);
            ASSERT_TRUE(it != now.end()) << "kill " << run << " at frame " << frame << ": " << k << " is missing";
            ASSERT_EQ(Show(it->second), Show(v)) << "kill " << run << " at frame " << frame << ": " << k;
            ASSERT_TRUE(it->second == v) << "kill " << run << " at frame " << frame << ": " << k << " is torn";
        }
        ASSERT_EQ(now.size(), expected.size()) << "kill " << run << ": keys of a later frame are there";
        state = now;
    }
    std::cout << run - 1 << " kills, " << midRun << " in the middle of a run\n";
    // A good share of the kills must land mid-run, or the test proves little.
    EXPECT_GT(midRun, kKills / 4);
}

}  // namespace
