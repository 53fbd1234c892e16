/*
 * Drives the app in-process through app::ParseOptions and app::Run, then checks the exit code, the
 * two captured streams, the store and the files left on disk. Small test scenes take the place of
 * the real modules: their behaviours record what they saw in file-level variables or in the store,
 * and the tests read those once the run has returned. The fixture gives a test its own temporary
 * folder, streams and Environment. The file-level variables, the frame counter and the open store
 * are shared by the whole process, so tests reset them, compare before and after, or reopen the
 * store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/App.h"
#include "platform/Engine.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/TextRenderer.h"
#include "platform/host/StandInHost.h"
#include "platform/input/Input.h"
#include "platform/services/DateTime.h"
#include "platform/services/Paths.h"
#include "platform/services/Services.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Counts builds of firstScene only. SetUp sets it to zero, so 0 after a run of the default scene
// shows that the run stopped before loading it.
int built = 0;
long long switchesSeen = -1;  // wide: the limit runs read the switches at the int limits too

// Counts presses in the store rather than in a variable, so a script's expect-int line can read
// the count and a later run can find it on disk.
struct Tapper : Behaviour {
    void Update() override {
        if (Input::GetMouseButtonDown(0)) Store::SetInt("taps", Store::GetInt("taps") + 1);
    }
};

// What a scene saw of the store: a gift given on a first start, a key read at once and one read
// only after some time (a level reached).
int giftSeen = 0, coinsSeen = 0, lateSeen = 0;
// Needs a run of at least 90 frames to read its key. The default of 3 differs from both int
// limits, so a read that missed the fill would show.
struct LateReader : Behaviour {
    int frames = 0;
    void Update() override {
        if (++frames == 90) lateSeen = Store::GetInt("level7", 3);
    }
};

// Removes the data folder under the running app, then saves.
struct FolderRemover : Behaviour {
    // The removal at frame 3 and the write at frame 5 are apart, so the app runs on without its
    // folder before there is a change to save. That single write is the "1 change" the failing run
    // reports.
    int frames = 0;
    void Update() override {
        ++frames;
        if (frames == 3) fs::remove_all(Paths::DataDir());
        if (frames == 5) Store::SetInt("coins", 9);
    }
};

// Stores the calendar's time, in ticks, at the scene's first frame and a second of frames later.
struct ClockReader : Behaviour {
    // Frames 1 and 61 are 60 frames apart, which the seeded runs must show as exactly one second.
    // A run shorter than 61 frames leaves clockLater unwritten.
    int frames = 0;
    void Update() override {
        ++frames;
        // Ticks are 64-bit counts, too large for an int value, so they are kept as text and read
        // back with std::stoll.
        if (frames == 1) Store::SetString("clockStart", std::to_string(DateTime::UtcNow().Ticks()));
        if (frames == 61) Store::SetString("clockLater", std::to_string(DateTime::UtcNow().Ticks()));
    }
};

// Passed to the app as env.registerModules. The order here is the order --list-scenes prints, so a
// new scene also changes the text expected in ListsScenesInBuildOrder.
void RegisterTestScenes() {
    SceneManager::Register("firstScene", [] {
        ++built;
        GameObject::Create("Main Camera")->AddComponent<Tapper>();
    });
    SceneManager::Register("other", [] { GameObject::Create("Main Camera"); });
    SceneManager::Register("switches", [] {
        // Read while the scene is being built, so the values must be stored before that. The two
        // switches become separate digits: both 1 gives 11, only the video one gives 10, and both
        // missing gives -11.
        switchesSeen = Store::GetInt("videoAppear", -1) * 10LL + Store::GetInt("commentAppear", -1);
        GameObject::Create("Main Camera");
    });
    // A label that shrinks to a speck at its 20th frame.
    SceneManager::Register("shrinking", [] {
        // The names of this object and its child make up the path "Canvas/Count" that the check
        // prints with its finding.
        GameObject* c = GameObject::CreateWith<RectTransform>("Canvas");
        c->AddComponent<Canvas>();
        GameObject* g = GameObject::CreateWith<RectTransform>("Count", c->transform());
        static_cast<RectTransform*>(g->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {360, 640}, {300, 60});
        auto* t = g->AddComponent<Text>();
        t->text = "x12";
        t->fontSize = 40;
        struct Shrink : Behaviour {
            int frames = 0;
            void Update() override {
                // Equality makes the change happen once. With a check on every 5th frame, the
                // first one to report the small text is at frame 25.
                if (++frames == 20) GetComponent<Text>()->fontSize = 8;
            }
        };
        g->AddComponent<Shrink>();
    });
    SceneManager::Register("vanishing", [] { GameObject::Create("Main Camera")->AddComponent<FolderRemover>(); });
    SceneManager::Register("clock", [] { GameObject::Create("Main Camera")->AddComponent<ClockReader>(); });
    SceneManager::Register("filled", [] {
        // The scene writes 5 and reads it straight back, so a fill that covered only keys already
        // stored would show 5 here instead of the limit.
        if (!Store::HasKey("gift")) Store::SetInt("gift", 5);
        giftSeen = Store::GetInt("gift");
        coinsSeen = Store::GetInt("coins");
        GameObject::Create("Main Camera")->AddComponent<LateReader>();
    });
}

// Keeps runs apart from the real modules and from the user's data, provided the test passes a
// --data-dir or redirects the default one.
class AppRun : public ::testing::Test {
protected:
    void SetUp() override {
        built = 0;
        // The process id and the test name together keep tests running in parallel processes out
        // of each other's folders. A folder left by a killed run with the same id is removed
        // first.
        dir = fs::temp_directory_path() / ("cg-app-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        env.registerModules = RegisterTestScenes;
        env.out = &out;
        env.err = &err;
        // Keeps a run from opening a window even on a machine with a display. Only the fallback
        // test turns this on.
        env.allowWindow = false;
    }
    // Links are removed, not followed, so the link to /dev/full made by one test goes without
    // touching the device.
    void TearDown() override { fs::remove_all(dir); }

    std::string WriteScript(const std::string& name, const std::string& text) {
        auto p = dir / name;
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before a run opens the script.
        std::ofstream(p) << text;
        return p.string();
    }
    // Clears both streams first, so a test that runs the app several times sees only the last
    // run's output. The parse check is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        auto parsed = app::ParseOptions(args);
        EXPECT_TRUE(parsed.ok) << parsed.error;
        return app::Run(parsed.options, env);
    }
    // SetUp does not create this folder, so its presence after a run tells whether the run made
    // it.
    std::string Data() { return (dir / "data").string(); }

    fs::path dir;
    // env holds pointers to these streams. They are declared before it, so they are destroyed
    // after it.
    std::ostringstream out, err;
    app::Environment env;
};

// Arguments are given without the program name. The expected text is searched for inside the
// error, so cases listing just an option name leave the rest of the wording free.
TEST(AppOptions, RejectsBadValuesNamingTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Some rows need their exact shape: 99999999999 is a whole number but exceeds the int limit of
    // 2147483647, and "huge" comes with --headless so that the missing --headless cannot be the
    // reason for the refusal.
    std::vector<Case> cases = {
        {{"--frames", "abc"}, "--frames: \"abc\" is not a whole number"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "1.5"}, "--frames"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--frames"}, "--frames needs a value"},
        {{"--seed", "-4"}, "--seed"},
        {{"--ui-type", "two"}, "--ui-type"},
        {{"--video-button", "yes"}, "--video-button: \"yes\" is not 0 or 1"},
        {{"--rating-button", "2"}, "--rating-button"},
        {{"--language", "../../etc"}, "--language"},
        {{"--language", "e"}, "--language"},
        {{"--language", "Klingon"}, "not a known language"},
        {{"--screenshot", "shot.jpg"}, "not a .png"},
        {{"--scene", ""}, "--scene"},
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"firstScene"}, "unexpected argument"},
        {{"--headless=1"}, "takes no value"},
        {{"--script", "a.txt", "--frames", "10"}, "cannot be combined"},
        {{"--check-every", "0"}, "--check-every: \"0\" is not a whole number >= 1"},
        {{"--check-every", "5", "--monkey", "10"}, "cannot be combined"},
        {{"--switches", "2"}, "--switches: \"2\" is not 0 or 1"},
        {{"--fill-ints", "huge", "--headless"}, "--fill-ints: \"huge\" is not max or min"},
        {{"--fill-ints", "max"}, "--fill-ints needs --headless"},
    };
    for (auto& c : cases) {
        auto r = app::ParseOptions(c.args);
        EXPECT_FALSE(r.ok) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.args[0] << " -> " << r.error;
    }
}

// The stand-in host answers what --switches stored, unless its own switch is given apart.
TEST(AppOptions, SwitchesSetTheStandInHostsAnswersUnlessGivenApart) {
    struct Case {
        std::vector<std::string> args;
        bool video, rating;
    };
    // The third row puts --switches last and still expects the rating button on, so a switch given
    // apart wins whatever the order. The empty row pins the defaults, both on.
    const Case cases[] = {
        {{"--switches", "0"}, false, false},
        {{"--switches", "1", "--video-button", "0"}, false, true},
        {{"--rating-button", "1", "--switches", "0"}, false, true},
        {{}, true, true},
    };
    for (const auto& c : cases) {
        auto r = app::ParseOptions(c.args);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.options.videoButton, c.video) << c.args.size();
        EXPECT_EQ(r.options.ratingButton, c.rating) << c.args.size();
    }
}

TEST(AppOptions, ParsesEveryOption) {
    // Covers both ways to give a value, "--data-dir=/tmp/x" and "--ui-type 2", and a .PNG ending
    // in capitals, which is accepted and kept as typed. The seed is 2^64 - 1, which a signed
    // 64-bit parse could not hold.
    auto r = app::ParseOptions({"--scene", "other", "--data-dir=/tmp/x", "--ui-type", "2", "--video-button", "0",
                                "--rating-button", "0", "--language", "zh-CN", "--headless", "--frames", "12", "--seed",
                                "18446744073709551615", "--screenshot", "a.PNG", "--list-scenes"});
    ASSERT_TRUE(r.ok) << r.error;
    const app::Options& o = r.options;
    EXPECT_EQ(o.scene, "other");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.uiType, 2);
    EXPECT_FALSE(o.videoButton);
    EXPECT_FALSE(o.ratingButton);
    EXPECT_EQ(o.language, "zh-CN");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.screenshot, "a.PNG");
    EXPECT_TRUE(o.listScenes);

    auto d = app::ParseOptions({});
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.options.scene, "firstScene");
    EXPECT_EQ(d.options.uiType, 1);
    EXPECT_TRUE(d.options.videoButton && d.options.ratingButton && !d.options.headless);
    // Frames is optional, so "not given" can be told apart from any number.
    EXPECT_FALSE(d.options.frames.has_value());
}

TEST_F(AppRun, ListsScenesInBuildOrder) {
    EXPECT_EQ(Run({"--list-scenes"}), 0);
    EXPECT_EQ(out.str(), "firstScene\nother\nswitches\nshrinking\nvanishing\nclock\nfilled\n");
    EXPECT_EQ(built, 0);
}

// One tap stores taps = 1, so the third script line fails. A failed expectation exits with 1,
// while a script that cannot be parsed exits with 2.
TEST_F(AppRun, FailingExpectationExitsOneNamingTheLine) {
    std::string script = WriteScript("journey.txt", "frames 1\ntap 10 10\nexpect-int taps 3\n");
    EXPECT_EQ(Run({"--script", script, "--data-dir", Data(), "--seed", "7"}), 1);
    EXPECT_NE(err.str().find("journey.txt:3: expect-int taps 3: found int 1"), std::string::npos) << err.str();
}

// The first line is valid and the second is not. No scene built and no data folder show that the
// whole script is parsed before its first line acts.
TEST_F(AppRun, BadScriptLineIsRejectedBeforeAnythingRuns) {
    std::string script = WriteScript("bad.txt", "tap 10 10\nframes ten\n");
    EXPECT_EQ(Run({"--script", script, "--data-dir", Data()}), 2);
    EXPECT_NE(err.str().find("bad.txt:2: frames: \"ten\" is not a whole number"), std::string::npos) << err.str();
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(fs::exists(Data()));
}

// An unknown scene or an unreadable script counts as wrong usage and gives 2. A data folder that
// cannot be used gives 1, here because a plain file stands at its path.
TEST_F(AppRun, UsageAndDataFolderErrors) {
    EXPECT_EQ(Run({"--headless", "--scene", "nowhere", "--data-dir", Data()}), 2);
    EXPECT_NE(err.str().find("unknown scene \"nowhere\""), std::string::npos) << err.str();
    EXPECT_EQ(Run({"--script", (dir / "missing.txt").string(), "--data-dir", Data()}), 2);
    EXPECT_NE(err.str().find("cannot read script"), std::string::npos) << err.str();

    std::ofstream(dir / "afile") << "x";
    EXPECT_EQ(Run({"--headless", "--frames", "1", "--data-dir", (dir / "afile").string()}), 1);
    EXPECT_NE(err.str().find("data folder"), std::string::npos) << err.str();
    EXPECT_EQ(built, 0);
}

TEST_F(AppRun, StoredValuesSurviveBetweenRuns) {
    std::string first = WriteScript("a.txt", "set-int Coin 500\ntap 1 1\nframes 1\n");
    // This script sets nothing itself, so both values, the one set by the first script and the one
    // counted by the scene, must come from the earlier run.
    std::string second = WriteScript("b.txt", "expect-int Coin 500\nexpect-int taps 1\n");
    EXPECT_EQ(Run({"--script", first, "--data-dir", Data()}), 0) << err.str();
    Store::OpenInMemory();  // forget the values in memory: the second run must read the file
    EXPECT_EQ(Run({"--script", second, "--data-dir", Data()}), 0) << err.str();
    EXPECT_TRUE(fs::exists(dir / "data" / "store.db"));
}

TEST_F(AppRun, HeadlessRunsTheGivenFramesWithTheStandInHost) {
    // The frame counter is not reset between runs in one process, so the test measures the
    // difference.
    int frames0 = Time::frameCount(), built0 = built;
    std::string shot = (dir / "last.png").string();
    EXPECT_EQ(Run({"--headless", "--frames", "5", "--language", "de", "--data-dir", Data(), "--screenshot", shot}), 0)
        << err.str();
    std::ifstream png(shot, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    // If the file is missing, the array stays zero and the comparison fails.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_EQ(Time::frameCount() - frames0, 5);
    EXPECT_EQ(built - built0, 1);
    EXPECT_EQ(Device::languageName(), "German");
    EXPECT_TRUE(dynamic_cast<host::StandInHost*>(&host::Bridge::Current()));
}

// A screenshot that does not reach the disk whole (here a link to a full device) fails the run or
// the script's line, and the log line says why.
TEST_F(AppRun, ScreenshotOnAFullDiskFailsTheRunWithTheReason) {
    const std::string shot = (dir / "full.png").string();
    // /dev/full opens normally but fails writes with ENOSPC, which gives a full disk without
    // filling one.
    fs::create_symlink("/dev/full", shot);
    // The set-int line stands after the failing screenshot. The missing key at the end of the test
    // shows that the script stopped there.
    const std::string script = WriteScript("shot.txt", "frames 2\nscreenshot " + shot + "\nset-int after 1\n");
    // The reason is built with strerror, so it matches the system's own wording.
    const std::string full = std::string("could not be written: ") + std::strerror(ENOSPC);
    struct Case {
        std::vector<std::string> args;
        std::string said;
    };
    const Case cases[] = {
        {{"--headless", "--frames", "10", "--screenshot", shot}, "the last frame could not be written to \"" + shot},
        {{"--script", script}, "shot.txt:2: screenshot " + shot + ": the frame could not be written to"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", Data()});
        ::testing::internal::CaptureStderr();
        // Two outputs are checked: env.err holds the message for the user, while the log goes to
        // the process's real stderr, which gtest captures around this call.
        EXPECT_EQ(Run(args), 1);
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
        EXPECT_NE(log.find(full), std::string::npos) << log;
        // The link must still be a link: a run that replaced it with a regular file would have
        // avoided the full device.
        EXPECT_TRUE(fs::is_symlink(shot));
    }
    EXPECT_FALSE(Store::HasKey("after"));
}

// Every int key the code reads holds the limit: those read as the scene loads before it loads (a
// first start's gift too), those read later as they are read; the stored data is left alone.
TEST_F(AppRun, FillIntsPutsEveryIntTheCodeReadsAtTheLimitAndLeavesTheStoreAlone) {
    const std::string keep = WriteScript("keep.txt", "set-int coins 7\nframes 1\n");
    ASSERT_EQ(Run({"--script", keep, "--data-dir", Data()}), 0) << err.str();
    // Runs on the default scene, which touches only "taps", so it sees the other keys as the
    // filled run left them: coins still 7, and neither level7 nor the gift stored.
    const std::string check =
        WriteScript("check.txt", "expect-int coins 7\nexpect-missing level7\nexpect-missing gift\n");
    struct Case {
        const char* fill;
        int value;
        std::vector<std::string> run;
    };
    // The minimum is written as a subtraction because 2147483648 does not fit an int, so negating
    // that literal would not give an int.
    const Case cases[] = {
        {"max", 2147483647, {"--headless", "--frames", "120"}},
        {"min", -2147483647 - 1, {"--headless", "--frames", "120"}},
        {"max", 2147483647, {"--monkey", "40", "--seed", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fill) + " " + c.run[0]);
        // Cleared for each case, so a value seen in the case before cannot make this one pass.
        giftSeen = coinsSeen = lateSeen = 0;
        std::vector<std::string> args = c.run;
        args.insert(args.end(), {"--scene", "filled", "--fill-ints", c.fill, "--data-dir", Data()});
        EXPECT_EQ(Run(args), 0) << err.str() << out.str();
        EXPECT_EQ(giftSeen, c.value);
        EXPECT_EQ(coinsSeen, c.value);
        // Just the 120-frame runs are sure to pass frame 90, where the late key is read. The
        // monkey run is given events, not frames.
        if (c.run[0] == "--headless") {
            EXPECT_EQ(lateSeen, c.value);
        }
        // Drops the values held in memory, so the check script reads what is really on disk.
        Store::OpenInMemory();
        EXPECT_EQ(Run({"--script", check, "--data-dir", Data()}), 0) << err.str();
    }
}

// A limit run creates no data folder, neither the one given nor the default one.
TEST_F(AppRun, FillIntsCreatesNoDataFolder) {
    const fs::path given = dir / "given", xdg = dir / "xdg";
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, because changing the environment may invalidate the pointer getenv
    // returned.
    const std::string keptXdg = oldXdg ? oldXdg : "";
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    // The first row names a folder; the others fall back to the default under XDG_DATA_HOME, which
    // points into the test's folder. The script row also stores a value, so even a write must not
    // create one.
    const std::vector<std::string> cases[] = {
        {"--headless", "--frames", "5", "--data-dir", given.string()},
        {"--headless", "--frames", "5"},
        {"--monkey", "10", "--seed", "4"},
        {"--script", WriteScript("set.txt", "set-int coins 3\nframes 2\n")},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run[0] + " " + run[1] + (run.size() > 3 ? " " + run[3] : ""));
        std::vector<std::string> args = run;
        args.insert(args.end(), {"--scene", "filled", "--fill-ints", "max"});
        EXPECT_EQ(Run(args), 0) << err.str() << out.str();
        EXPECT_FALSE(fs::exists(given));
        EXPECT_FALSE(fs::exists(xdg));
    }
    // A variable that was unset is unset again, since an empty one is not the same. The loop uses
    // only EXPECT, so a failed check does not skip this.
    if (oldXdg) {
        ::setenv("XDG_DATA_HOME", keptXdg.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

// A seeded headless run takes its calendar from the run: two runs of one journey (or one monkey
// stream) on fresh folders store the same times, a second of frames is a second of its calendar, and
// a restart does not go back in time. A run without a seed reads the system's clock.
TEST_F(AppRun, TwoSeededRunsStoreTheSameTimes) {
    const std::string journey = WriteScript("clock.txt", "frames 62\n");
    const std::vector<std::string> seeded[] = {
        {"--script", journey, "--seed", "7"},
        {"--headless", "--frames", "62", "--seed", "7"},
        {"--monkey", "30", "--seed", "3"},
    };
    for (const auto& run : seeded) {
        SCOPED_TRACE(run[0]);
        std::string start[2], later[2];
        for (int i = 0; i < 2; ++i) {
            std::vector<std::string> args = run;
            args.insert(args.end(),
                        {"--scene", "clock", "--data-dir", (dir / ("seeded" + std::to_string(i))).string()});
            ASSERT_EQ(Run(args), 0) << err.str() << out.str();
            start[i] = Store::GetString("clockStart");
            later[i] = Store::GetString("clockLater");
        }
        EXPECT_EQ(start[0], start[1]);
        EXPECT_EQ(later[0], later[1]);
        // Only the runs with a fixed frame count are held to the exact second between frames 1 and
        // 61.
        if (run[0] != "--monkey") {
            EXPECT_EQ(std::stoll(later[0]) - std::stoll(start[0]), TimeSpan::TicksPerSecond);
        }
    }
    // A restart on the same folder goes on from where the last run's calendar stopped.
    const std::string first = Store::GetString("clockLater");
    ASSERT_EQ(Run({"--script", journey, "--seed", "7", "--scene", "clock", "--data-dir", (dir / "seeded1").string()}),
              0)
        << err.str();
    EXPECT_GT(std::stoll(Store::GetString("clockStart")), std::stoll(first));
    // Without a seed the stored time must lie between two readings of the system clock, one taken
    // before the run and one after it.
    const int64_t before = DateTime::UtcNow().Ticks();
    ASSERT_EQ(Run({"--headless", "--frames", "2", "--scene", "clock", "--data-dir", Data()}), 0) << err.str();
    const int64_t stored = std::stoll(Store::GetString("clockStart"));
    EXPECT_GE(stored, before);
    EXPECT_LE(stored, DateTime::UtcNow().Ticks());
}

// The data folder removed under a running app: the run says so in one line and fails.
TEST_F(AppRun, AStoreRemovedWhileRunningFailsTheRunSayingSo) {
    EXPECT_EQ(Run({"--headless", "--scene", "vanishing", "--frames", "10", "--data-dir", Data()}), 1) << err.str();
    EXPECT_NE(err.str().find("casual-games: the store \"" + Data() +
                             "/store.db\" was removed or replaced while "
                             "running; 1 change was not saved\n"),
              std::string::npos)
        << err.str();
    EXPECT_FALSE(fs::exists(Data())) << "nothing made the folder again";
}

TEST_F(AppRun, SwitchesAreStoredBeforeTheSceneLoads) {
    // Both passes use one folder, so the second must overwrite the stored 0 with 1. The reset to
    // -1 makes a scene that was never built fail, as the expected values are 0 and 11.
    for (int v : {0, 1}) {
        switchesSeen = -1;
        EXPECT_EQ(Run({"--headless", "--scene", "switches", "--frames", "1", "--switches", std::to_string(v),
                       "--data-dir", Data()}),
                  0)
            << err.str();
        EXPECT_EQ(switchesSeen, v * 11);
    }
}

// Every Nth frame is checked; the first with findings ends the run there, naming the frame.
TEST_F(AppRun, CheckEveryStopsAtTheFirstFrameWithFindings) {
    if (!desktop::FontSet::Get().any()) GTEST_SKIP() << "no fonts installed";
    int frames0 = Time::frameCount();
    EXPECT_EQ(Run({"--headless", "--scene", "shrinking", "--frames", "60", "--check-every", "5", "--data-dir", Data()}),
              1);
    // rfind from position 0 that returns 0 means "starts with", so the finding must be the first
    // thing printed.
    EXPECT_EQ(out.str().rfind("check: frame 25: text \"x12\" (Canvas/Count) is too small to read", 0), 0u) << out.str();
    EXPECT_EQ(Time::frameCount() - frames0, 25);
    // Fifteen frames end before the label shrinks at its 20th, so the checks at 5, 10 and 15 find
    // nothing and the run succeeds.
    EXPECT_EQ(Run({"--headless", "--scene", "shrinking", "--frames", "15", "--check-every", "5", "--data-dir", Data()}),
              0)
        << out.str();
}

// Where a seeded run keeps its calendar stands a pipe: the run ends all the same, and the pipe stays.
TEST_F(AppRun, APipeWhereTheCalendarIsKeptHangsNoRun) {
    fs::create_directories(Data());
    const fs::path pipe = fs::path(Data()) / "run-clock";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // Opening a pipe to read normally blocks until a writer appears, and here none does. The run
    // goes into a child process so that a hang cannot stop the tests.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit skips destructors and exit handlers, so the child neither removes the shared folder
    // nor reports test results. The run's return value reaches the parent as the exit status.
    if (child == 0) _exit(Run({"--headless", "--frames", "2", "--seed", "4", "--data-dir", Data()}));
    int status = 0;
    pid_t done = 0;
    // waitpid with WNOHANG returns 0 while the child is still running. 200 tries of 50 ms give it
    // about ten seconds.
    for (int i = 0; i < 200 && done == 0; ++i) {
        done = ::waitpid(child, &status, WNOHANG);
        if (done == 0) ::usleep(50'000);
    }
    // The child is killed and reaped, but done stays 0, so the check below still reports the hang.
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    EXPECT_NE(done, 0) << "the run hung";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(AppRun, NoDisplayFallsBackToHeadless) {
    if (platform::desktop::DisplayAvailable()) GTEST_SKIP() << "a display is available here";
    // Windows are allowed here, so the missing display alone makes the run headless. It must still
    // keep to the three frames.
    env.allowWindow = true;
    int frames0 = Time::frameCount();
    EXPECT_EQ(Run({"--frames", "3", "--data-dir", Data()}), 0) << err.str();
    EXPECT_NE(err.str().find("no display found: running headless"), std::string::npos) << err.str();
    EXPECT_EQ(Time::frameCount() - frames0, 3);
}

}  // namespace
