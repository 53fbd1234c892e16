#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of casual-games.
struct Options {
    std::string scene = "firstScene";
    std::string dataDir;  // empty: the default data folder
    int uiType = 1;
    bool videoButton = true;
    bool ratingButton = true;
    std::string language;  // empty: the system's
    bool headless = false;
    std::optional<int> frames;  // headless default: kDefaultFrames; windowed: until closed
    std::optional<uint64_t> seed;
    std::string script;
    std::string screenshot;
    bool listScenes = false;
    bool help = false;
    std::optional<int> monkey;    // events of a monkey run (headless, scripted host)
    bool monkeyAll = false;       // the monkey over every registered scene, that many events each
    int monkeyRender = 0;         // the monkey renders and checks every Nth frame (0: never)
    bool check = false;           // headless: the layout check on the last frame; findings fail the run
    int checkEvery = 0;           // headless: the layout check every Nth frame; the first finding fails
    std::optional<int> switches;  // "videoAppear" and "commentAppear" stored as this before the scene loads
    std::optional<int> fillInts;  // headless, store in memory: every int key the code reads holds this
};

constexpr int kDefaultFrames = 600;
constexpr int kUsageError = 2;

struct ParsedOptions {
    bool ok = false;
    Options options;
    std::string error;  // one line naming the problem
};

// Never throws; args exclude the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string Usage();

// $XDG_DATA_HOME/casual-games, else ~/.local/share/casual-games; empty (with the reason) if neither
// can be formed.
std::string DefaultDataDir(std::string& error);

// What a run needs from its surroundings; tests replace the modules and the streams.
struct Environment {
    std::function<void()> registerModules;  // empty: app::RegisterModules
    std::ostream* out = nullptr;            // empty: std::cout
    std::ostream* err = nullptr;            // empty: std::cerr
    bool allowWindow = true;
};

// Runs the app as the options say and returns the process exit code: 0 success, 1 a failed run
// (an expectation, the data folder, a screenshot), 2 a usage error (bad option, unknown scene, bad
// script line). The store is always closed before returning.
int Run(const Options& options, const Environment& env = {});

// Parses and runs; what main() calls.
int Main(int argc, char** argv);

}  // namespace app
