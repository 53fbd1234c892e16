#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace platform::headless {

class Runner;

struct MonkeyOptions {
    uint64_t seed = 0;
    int events = 300;                 // per start scene, counted only while that scene is active
    std::vector<std::string> scenes;  // start scenes, run one after another (EVENTS each)
    double frameLimitSeconds = 1.0;   // a frame using more processor time than this is a hang
    // Every Nth frame is also rendered as the PNG capture renders it and run through the layout check
    // (0: none), judged as --check-every judges: against the looks of the frame before and of the last
    // frame checked, so texts still fading or scaling, fading veils and covers and sliding items wait.
    // Each distinct finding (scene, object, rule) is printed once; any fails the run at its end.
    int renderEvery = 0;
    // The run's other options that change what the stream meets (" --fill-ints max --switches 0"),
    // repeated in every replay line so that the line alone reproduces the run.
    std::string replayOptions;
};

struct MonkeySceneCount {
    std::string scene;  // a start scene
    int inScene = 0;    // events that began there: the run's EVENTS
    int elsewhere = 0;  // events that began in scenes the stream wandered into
};

struct MonkeyFinding {
    std::string scene;    // the active scene when it was first seen
    std::string start;    // the start scene of the stream that saw it
    std::string message;  // the check's text, naming the object by path and the rule
    int frame = 0;        // the monkey's frame count when it was first seen
    int event = 0;
};

struct MonkeyResult {
    bool passed = true;
    int eventsRun = 0;                                 // all events, wherever they began
    std::vector<MonkeySceneCount> perStart;            // one per start scene run
    std::vector<std::pair<std::string, int>> visited;  // scene, events that began there; first visit order
    int framesRendered = 0;                            // frames rendered and checked (renderEvery)
    std::vector<MonkeyFinding> findings;               // distinct layout findings, first seen first
    std::string failure;  // one line: what, seed, event, scene (empty when only layout findings failed it)
};

// What makes two layout findings one: the scene, the object path and the rule, not the measures
// (contrast, sizes) nor the text shown, which change from frame to frame.
std::string LayoutFindingKey(const std::string& scene, const std::string& message);

// A seeded stream of player and host chaos: taps, holds, drags and multi-touch (mostly on whatever is
// clickable right now), the back key, host answers to every callback the "Main Camera" behaviours take
// (valid, malformed, repeated, with nothing pending, after a scene change), key presses and scene
// reloads. The same seed and the same stored data give the same run. A start scene gets its EVENTS
// while it is active: when the stream leaves it (a back key, a button), a few events run where it went
// and then the scene is entered again. Events are numbered across both, so a failure's number replays.
//
// Run installs crash-signal and sanitizer-death handlers and an alarm watchdog that print the seed,
// the event number and the scene before the process dies, so any failure can be replayed with
// `--monkey EVENT --seed SEED --scene SCENE`.
MonkeyResult RunMonkey(const MonkeyOptions& options, Runner& runner, std::ostream& out);

// The generator behind the stream (splitmix64): fixed output for a seed on every platform.
class MonkeyRandom {
public:
    explicit MonkeyRandom(uint64_t seed) : s_(seed) {}
    uint64_t Next();
    int Below(int n);                 // [0, n), 0 for n <= 0
    float Between(float a, float b);  // [a, b]
    bool Chance(int percent) { return Below(100) < percent; }

private:
    uint64_t s_;
};

// The seed of the stream for one start scene: the run's seed mixed with the scene's name, so a
// failure seen in an all-scenes run replays from that scene alone.
uint64_t MonkeySceneSeed(uint64_t seed, const std::string& scene);

}  // namespace platform::headless
