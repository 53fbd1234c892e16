// The monkey itself: that it aims at what is clickable, answers every callback of the bridge object,
// repeats for a seed, and names seed, event and scene for every way a run can die.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>

#include "app/lib/App.h"
#include "platform/headless/Monkey.h"
#include "platform/headless/ScriptUi.h"
#include "platform/headless/TestSupport.h"
#include "platform/ui/UI.h"

using namespace platform;
using platform::headless::MonkeyOptions;
using platform::headless::MonkeyResult;

namespace {

// Picks what a click on the test button does to the run. A test sets the global before it starts
// the monkey, because the click listener is a plain function that takes no argument.
enum class Trap { None, Fault, Raise, Abort, Throw, Slow };
Trap trap = Trap::None;
// Tallies shared by the scene's listener and its bridge object. They add up across runs within one
// test, so a test that compares runs must zero them itself.
int clicks = 0, answers = 0, exits = 0;

// Offers two callbacks by name through DeclareMethods. Nothing in this fixture calls them, so a
// rising count shows that the monkey or the back key reached them.
struct Bridge : Behaviour {
    void Answer(const std::string&) { ++answers; }
    void GameExit() { ++exits; }
    void DeclareMethods(Methods& m) override {
        m.Add("Answer", &Bridge::Answer);
        m.Add("GameExit", &Bridge::GameExit);
    }
};

// Counts the click before the trap goes off, so that a click which throws or stalls is still in
// the tally.
void Spring() {
    ++clicks;
    switch (trap) {
        case Trap::None: break;
        // The address is volatile, so the compiler has to read it at run time and cannot reason
        // from the constant and drop the store.
        case Trap::Fault: {
            volatile uintptr_t address = 16;  // not null: a real fault in every build
            *reinterpret_cast<volatile int*>(address) = 1;
            break;
        }
        case Trap::Raise: raise(SIGSEGV); break;
        case Trap::Abort: abort();
        case Trap::Throw: throw std::runtime_error("trap");
        case Trap::Slow: {  // busy, as a runaway loop is: the limit counts processor time
            timespec t0{}, t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
            // The nanosecond difference may be negative; the seconds term makes up for it. From 1
            // s 900,000,000 ns to 2 s 200,000,000 ns gives 1,000,000,000 - 700,000,000 =
            // 300,000,000, and the loop ends.
            do clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            while ((t.tv_sec - t0.tv_sec) * 1'000'000'000L + (t.tv_nsec - t0.tv_nsec) < 300'000'000L);
            break;
        }
    }
}

// A small button in a corner: blind taps would hardly ever hit it.
void BuildTrap() {
    GameObject::Create("Main Camera")->AddComponent<Bridge>();
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* g = GameObject::CreateWith<RectTransform>("trap", canvas->transform());
    // The last two pairs are the centre and the size, so the button covers 30 to 70 units on both
    // axes, measured from the corner it is anchored to.
    static_cast<RectTransform*>(g->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {40, 40});
    g->AddComponent<Image>();
    g->AddComponent<Button>()->onClick.AddListener(Spring);
}

// Each test starts with no trap and zero tallies. Scenes are registered by name, and the Exists
// check lets a later test in the same process find one already there.
class Monkey : public platform::headless::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trap = Trap::None;
        clicks = answers = exits = 0;
        if (!SceneManager::Exists("Trap")) SceneManager::Register("Trap", BuildTrap);
    }
    // Runs the monkey on the "Trap" scene alone and drops its printed output; tests that read the
    // output or use another scene fill in MonkeyOptions themselves. The default limit of 1 second
    // lies well above the 0.3 seconds a slow click burns, so a test of slowness must pass a
    // smaller one.
    MonkeyResult RunOn(uint64_t seed, int events, double frameLimit = 1.0) {
        MonkeyOptions o;
        o.seed = seed;
        o.events = events;
        o.scenes = {"Trap"};
        o.frameLimitSeconds = frameLimit;
        std::ostringstream out;
        return platform::headless::RunMonkey(o, runner(), out);
    }
};

// Takes the raw status from wait: death by a signal gives true, so does exit code 1, and only a
// normal exit with code 0 gives false.
bool DiedBadly(int status) { return !(WIFEXITED(status) && WEXITSTATUS(status) == 0); }

TEST_F(Monkey, AimsAtButtonsAndAnswersEveryCallbackOfTheBridge) {
    MonkeyResult r = RunOn(3, 300);
    ASSERT_TRUE(r.passed) << r.failure;
    EXPECT_EQ(r.eventsRun, 300);
    // At one hit in 600, 300 blind taps would average half a click, so more than 30 can only come
    // from aiming.
    EXPECT_GT(clicks, 30);  // a blind tap hits this button about once in 600
    EXPECT_GT(answers, 10);
    EXPECT_GT(exits, 10);  // back key presses and direct answers
}

TEST_F(Monkey, SameSeedSameRunOtherSeedOtherRun) {
    // Sums up a run as one string of four counts. World and tallies are reset first, since SetUp
    // runs once per test and not once per call; otherwise the second run would start from what the
    // first left behind.
    auto fingerprint = [&](uint64_t seed) {
        World::Get().Reset();
        clicks = answers = exits = 0;
        MonkeyResult r = RunOn(seed, 150);
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a lambda that returns a string.
        EXPECT_TRUE(r.passed) << r.failure;
        return std::to_string(clicks) + "/" + std::to_string(answers) + "/" + std::to_string(exits) + "/" +
               std::to_string(host().total());
    };
    std::string a = fingerprint(11);
    // The repeat comes after a whole run has been played, so state that survives the reset would
    // also show up here as a difference.
    EXPECT_EQ(fingerprint(11), a);
    EXPECT_NE(fingerprint(12), a);
}

TEST_F(Monkey, SlowFrameOrExceptionStopsTheRunNamingSeedEventAndScene) {
    struct Case {
        Trap trap;
        std::string what;
    };
    for (const Case& c : {Case{Trap::Slow, "hang (a frame took"}, Case{Trap::Throw, "uncaught exception: trap"}}) {
        World::Get().Reset();
        trap = c.trap;
        clicks = 0;
        // The limit of 0.2 seconds is below the 0.3 seconds of processor time the slow trap uses,
        // so one click is enough to break it.
        MonkeyResult r = RunOn(5, 300, 0.2);
        ASSERT_FALSE(r.passed);
        // The first click must end the run; a second would mean that the monkey carried on after
        // the failure.
        EXPECT_EQ(clicks, 1);
        EXPECT_NE(r.failure.find(c.what), std::string::npos) << r.failure;
        // eventsRun counts the events that finished, so the fatal one is the next: with 41
        // finished, the message must say event=42.
        EXPECT_NE(r.failure.find("seed=5 event=" + std::to_string(r.eventsRun + 1) + " scene=Trap"), std::string::npos)
            << r.failure;
        // The replay has to include the fatal event itself, hence the same plus one in the event
        // count.
        EXPECT_NE(r.failure.find("--monkey " + std::to_string(r.eventsRun + 1) + " --seed 5 --scene Trap"),
                  std::string::npos);
    }
}

TEST_F(Monkey, CrashSignalsPrintSeedEventAndSceneBeforeDying) {
    // In this style the child starts the test program afresh and runs this test again up to the
    // death statement, instead of going on from a forked copy of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        Trap trap;
        const char* line;
    };
    // Under a sanitizer the fault's report follows the line and the process exits instead of being killed.
    for (const Case& c : {Case{Trap::Fault, "monkey: crash \\(SIGSEGV\\) at seed=8 event=[0-9]+ scene=Trap"},
                          Case{Trap::Raise, "monkey: crash \\(SIGSEGV\\) at seed=8 event=[0-9]+ scene=Trap"},
                          Case{Trap::Abort, "monkey: crash \\(SIGABRT\\) at seed=8 event=[0-9]+ scene=Trap"}}) {
        // Must be set before the death statement, because the child passes through this line too
        // and takes its trap from it.
        trap = c.trap;
        // The run happens in the child only, and the pattern is matched against the child's
        // stderr. Its MonkeyResult never gets back to the parent, so the event number can only be
        // matched as digits. A run that returns without dying fails the test.
        EXPECT_EXIT(RunOn(8, 300), DiedBadly, c.line);
    }
}

// The back key leaves this scene for "Trap": the run still gets its events here.
struct Leave : Behaviour {
    void GameExit() { SceneManager::LoadScene("Trap"); }
    void DeclareMethods(Methods& m) override { m.Add("GameExit", &Leave::GameExit); }
};

TEST_F(Monkey, EventsPerSceneAreSpentInThatScene) {
    // The scene holds just the bridge object and no button, so GameExit is its way out.
    if (!SceneManager::Exists("Leaver"))
        SceneManager::Register("Leaver", [] { GameObject::Create("Main Camera")->AddComponent<Leave>(); });
    MonkeyOptions o;
    o.seed = 4;
    o.events = 200;
    o.scenes = {"Leaver"};
    std::ostringstream out;
    MonkeyResult r = platform::headless::RunMonkey(o, runner(), out);
    ASSERT_TRUE(r.passed) << r.failure;
    ASSERT_EQ(r.perStart.size(), 1u);
    // Events spent after leaving are counted apart and do not use up the 200. With 15 elsewhere,
    // eventsRun would be 215, more than was asked for.
    EXPECT_EQ(r.perStart[0].inScene, 200);
    // Without this the test could pass on a run that never left the scene and so proved nothing.
    EXPECT_GT(r.perStart[0].elsewhere, 0);
    EXPECT_EQ(r.eventsRun, r.perStart[0].inScene + r.perStart[0].elsewhere);
    // Looked up by name, since the scene the run strays into may be listed as well.
    const auto leaver = std::find_if(r.visited.begin(), r.visited.end(), [](auto& v) { return v.first == "Leaver"; });
    ASSERT_NE(leaver, r.visited.end());
    EXPECT_EQ(leaver->second, 200);
    EXPECT_NE(
        out.str().find("Leaver: 200 events in the scene, " + std::to_string(r.perStart[0].elsewhere) + " elsewhere"),
        std::string::npos)
        << out.str();
}

// A screen the layout check fails (a label half off the screen, another dark on dark), and one whose
// only text is as dark but fades all the time, as a text still fading in does.
void Label(const char* name, Vector2 centre, Color colour) {
    // Looks up "Canvas" by name, so BuildTrap has to run before the first label is made.
    GameObject* g = GameObject::CreateWith<RectTransform>(name, GameObject::Find("Canvas")->transform());
    static_cast<RectTransform*>(g->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, centre, {400, 80});
    auto* t = g->AddComponent<Text>();
    t->text = "Score " + std::to_string(clicks);
    t->fontSize = 48;
    t->color = colour;
}
void BuildUnreadable() {
    BuildTrap();
    // Centred on x = 0 and 400 wide, it reaches from -200 to 200, so its left half is cut off.
    Label("Edge", {0, 640}, Color(1, 1, 1, 1));
    // Reaches from 160 to 560 across, clear of the left edge, so that darkness is its one fault.
    Label("Dim", {360, 900}, Color(0.05f, 0.05f, 0.05f, 1));
}
struct Fade : Behaviour {
    int frame = 0;
    void Update() override {
        auto* t = gameObject()->GetComponent<Text>();
        // Alpha climbs in steps of 0.02 from 0.3 to 0.88 and then drops back: frame 29 gives 0.88,
        // frame 30 gives 0.3 again. Neighbouring frames always differ, while frames 30 apart are
        // alike.
        t->color.a = 0.3f + 0.02f * static_cast<float>(++frame % 30);
        t->text = "Score " + std::to_string(frame);  // a text that changes is the same finding
    }
};
void BuildFading() {
    BuildTrap();
    Label("Dim", {360, 900}, Color(0.05f, 0.05f, 0.05f, 1));
    GameObject::Find("Dim")->AddComponent<Fade>();
}

TEST_F(Monkey, JudgesEveryNthFrameAsTheFrameCheckDoesAndFailsOnEachDistinctFindingOnce) {
    if (!SceneManager::Exists("Unreadable")) SceneManager::Register("Unreadable", BuildUnreadable);
    if (!SceneManager::Exists("Fading")) SceneManager::Register("Fading", BuildFading);
    // Checks the fixtures first: both scenes must fail when judged on a single frame, or a run
    // without findings further down would prove nothing. The step gives each scene a frame before
    // it is judged.
    SceneManager::LoadImmediately("Unreadable");
    runner().Step(1);
    std::vector<std::string> findings;
    std::string why;
    platform::headless::ui::Readable(findings, why);
    ASSERT_FALSE(findings.empty()) << "the fixture should fail the layout check";
    SceneManager::LoadImmediately("Fading");
    runner().Step(1);
    platform::headless::ui::Readable(findings, why);
    ASSERT_FALSE(findings.empty()) << "judged alone, without the frame before, the fading text is a finding";

    struct Case {
        const char* scene;
        int every;
        bool findings;
    };
    for (const Case& c : {Case{"Unreadable", 0, false}, Case{"Unreadable", 1, true}, Case{"Unreadable", 7, true},
                          Case{"Trap", 3, false}, Case{"Fading", 1, false}, Case{"Fading", 5, false},
                          // Every 30th frame shows the fade where it stood 30 frames before: only the
                          // frames between, watched unchecked, tell that it is still fading.
                          Case{"Fading", 30, false}}) {
        SCOPED_TRACE(std::string(c.scene) + " every " + std::to_string(c.every));
        World::Get().Reset();
        MonkeyOptions o;
        o.seed = 2;
        o.events = 30;
        o.scenes = {c.scene};
        o.renderEvery = c.every;
        std::ostringstream out;
        // The runner's frame count carries on from earlier work, so only the difference belongs to
        // this run.
        const int before = runner().framesRun();
        MonkeyResult r = platform::headless::RunMonkey(o, runner(), out);
        const int frames = runner().framesRun() - before;
        // Whole division: 100 frames at every 7th give 14 checks. Zero means that nothing is
        // rendered and must not reach the division.
        EXPECT_EQ(r.framesRendered, c.every == 0 ? 0 : frames / c.every);
        EXPECT_EQ(r.eventsRun, 30) << "findings stop no run";
        const std::string text = out.str();
        if (c.every > 0) {
            EXPECT_NE(text.find(std::to_string(r.framesRendered) + " frames rendered and checked"), std::string::npos)
                << text;
            const std::string last = "monkey: " + std::to_string(r.findings.size()) + " layout findings\n";
            // Guards the subtraction below: with a shorter text the unsigned difference would wrap
            // round and substr would throw.
            ASSERT_GE(text.size(), last.size());
            EXPECT_EQ(text.substr(text.size() - last.size()), last) << "the run ends with the count";
        }
        // Also takes in "Unreadable" at 0: its faults are there, but a run that renders nothing
        // cannot see them and has to pass.
        if (!c.findings) {
            EXPECT_TRUE(r.passed) << r.failure << "\n" << text;
            EXPECT_TRUE(r.findings.empty()) << text;
            continue;
        }
        EXPECT_FALSE(r.passed);
        // A run can fail with no failure text, so passed must be read on its own and not inferred
        // from an empty failure.
        EXPECT_EQ(r.failure, "") << "no crash, no hang";
        EXPECT_NE(text.find("monkey: replay: --headless --monkey 30 --seed 2 --monkey-render " +
                            std::to_string(c.every) + " --scene Unreadable\n"),
                  std::string::npos)
            << text;
        // The two faults, each once, however many frames showed them.
        ASSERT_EQ(r.findings.size(), 2u) << text;
        std::set<std::string> rules;
        for (const auto& f : r.findings) {
            EXPECT_EQ(f.scene, "Unreadable");
            EXPECT_GT(f.frame, 0);
            // Findings may come only from checked frames: at every 7th those are 7, 14, 21 and so
            // on.
            EXPECT_EQ(f.frame % c.every, 0);
            const std::string line = "monkey: layout finding in Unreadable (start Unreadable, frame " +
                                     std::to_string(f.frame) + ", event " + std::to_string(f.event) +
                                     "): " + f.message + "\n";
            EXPECT_NE(text.find(line), std::string::npos) << text;
            // Whatever does not name the edge label counts as the dim one. Two findings on the
            // same label would leave one entry in the set, and the size check below would fail.
            rules.insert(f.message.find("Canvas/Edge") != std::string::npos ? "edge" : "dim");
        }
        EXPECT_EQ(rules.size(), 2u) << text;
    }
}

// CI reads the app's exit code: a rendered run whose only fault is a layout finding fails, and its
// replay line carries every option that shaped the run.
TEST_F(Monkey, ARunWhoseOnlyFaultIsALayoutFindingExitsNonZeroWithAReplayLineThatReproducesIt) {
    // The process id keeps test processes running side by side out of each other's data folder.
    const std::string data = ::testing::TempDir() + "monkey-exit-" + std::to_string(::getpid());
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string replay;  // in the output; empty: no finding
    };
    // The replay texts end in a newline, so they also prove what is absent: the first case fails
    // if the line went on to list options that were not given.
    const Case cases[] = {
        {{"--scene", "Unreadable"}, 1, "--scene Unreadable\n"},
        {{"--scene", "Unreadable", "--fill-ints", "max", "--switches", "0"},
         1,
         "--scene Unreadable --fill-ints max --switches 0\n"},
        {{"--scene", "Unreadable", "--fill-ints", "min"}, 1, "--scene Unreadable --fill-ints min\n"},
        {{"--scene", "Trap"}, 0, ""},
    };
    for (const Case& c : cases) {
        // Labels a case by its fill value if it has one, otherwise by its scene: "Unreadable",
        // "max", "min", "Trap".
        SCOPED_TRACE(c.args.size() > 2 ? c.args[3] : c.args[1]);
        std::vector<std::string> args = {"--headless",      "--monkey", "20",         "--seed", "2",
                                         "--monkey-render", "3",        "--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // The arguments go through the real parser and then app::Run, so the exit code is the one
        // a command line would get.
        auto parsed = app::ParseOptions(args);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        std::ostringstream out, err;
        app::Environment env;
        env.registerModules = [] {
            if (!SceneManager::Exists("Unreadable")) SceneManager::Register("Unreadable", BuildUnreadable);
        };
        env.out = &out;
        env.err = &err;
        env.allowWindow = false;
        EXPECT_EQ(app::Run(parsed.options, env), c.code) << out.str() << err.str();
        if (c.replay.empty()) {
            EXPECT_NE(out.str().find("monkey: 0 layout findings\n"), std::string::npos) << out.str();
        } else {
            EXPECT_NE(out.str().find("monkey: replay: --headless --monkey 20 --seed 2 --monkey-render 3 " + c.replay),
                      std::string::npos)
                << out.str();
        }
    }
    // With an error code remove_all reports trouble there instead of throwing, so a failed
    // clean-up does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

TEST(MonkeyFindings, OneFindingIsTheSceneTheObjectAndTheRuleNotItsMeasures) {
    using platform::headless::LayoutFindingKey;
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // The first three pairs differ only in quoted text or measured numbers and must share a key;
    // the second has an escaped quote, which must not end the quoted part early. The others differ
    // in object, in rule, or in the second object named, and must stay apart.
    for (const Case& c : {
             Case{"text \"12\" (Canvas/Score) has contrast 2.10 (#101010 on #000000)",
                  "text \"13\" (Canvas/Score) has contrast 1.90 (#111111 on #020202)", true},
             Case{"text \"a\\\"b\" (Canvas/Score) is partly outside the screen",
                  "text \"c\" (Canvas/Score) is partly outside the screen", true},
             Case{"text \"Go\" (Canvas/A) is too small to read (capitals 7 px high, under 9)",
                  "text \"Go\" (Canvas/A) is too small to read (capitals 8 px high, under 9)", true},
             Case{"text \"12\" (Canvas/Score) has contrast 2.10 (#101010 on #000000)",
                  "text \"12\" (Canvas/Best) has contrast 2.10 (#101010 on #000000)", false},
             Case{"text \"12\" (Canvas/Score) is partly outside the screen",
                  "text \"12\" (Canvas/Score) has contrast 2.10 (#101010 on #000000)", false},
             Case{"text \"x\" (Canvas/A) is under text \"y\" (Canvas/B)",
                  "text \"x\" (Canvas/A) is under text \"y\" (Canvas/C)", false},
         }) {
        EXPECT_EQ(LayoutFindingKey("S", c.a) == LayoutFindingKey("S", c.b), c.same) << c.a << " / " << c.b;
        EXPECT_NE(LayoutFindingKey("S", c.a), LayoutFindingKey("T", c.a)) << "another scene, another finding";
    }
}

TEST(MonkeyOptions, ParsesAndRejects) {
    auto ok =
        app::ParseOptions({"--headless", "--monkey", "40", "--seed", "9", "--monkey-all", "--monkey-render", "5"});
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.options.monkey, 40);
    EXPECT_TRUE(ok.options.monkeyAll);
    EXPECT_EQ(ok.options.monkeyRender, 5);
    // Without the option the value is 0, the same 0 that means no rendering in a run, although
    // giving 0 explicitly is refused below.
    EXPECT_EQ(app::ParseOptions({"--monkey", "4"}).options.monkeyRender, 0);
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The vector type is spelled out because the bare inner braces give the loop no type to
    // deduce. Each second entry is a piece of the error text, enough to tell which check refused
    // the arguments.
    for (const Case& c : std::vector<Case>{{{"--monkey", "x"}, "--monkey: \"x\""},
                                           {{"--monkey", "-3"}, "--monkey"},
                                           {{"--monkey-all"}, "--monkey-all needs --monkey"},
                                           {{"--monkey-all=1", "--monkey", "3"}, "takes no value"},
                                           {{"--monkey", "3", "--script", "a.txt"}, "cannot be combined"},
                                           {{"--monkey", "3", "--frames", "9"}, "cannot be combined"},
                                           {{"--monkey-render", "2"}, "--monkey-render needs --monkey"},
                                           {{"--monkey", "3", "--monkey-render", "0"}, "--monkey-render: \"0\""},
                                           {{"--monkey", "3", "--monkey-render=x"}, "--monkey-render: \"x\""},
                                           {{"--monkey", "3", "--monkey-render"}, "needs a value"}}) {
        auto p = app::ParseOptions(c.args);
        EXPECT_FALSE(p.ok) << c.args[0];
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
    }
}

}  // namespace
