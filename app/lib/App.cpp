/*
 * Turns the command line into one run of the program and its exit code. Main parses the arguments
 * into Options and passes them to Run, which registers the modules, checks the inputs, picks the
 * data folder, starts the engine with one host, loads the scene, plays it and closes the store.
 * The steps before the play return an optional exit code, and a value there ends the run.
 * Process-wide changes are noted in a RunGuard, whose destructor undoes them on early returns too.
 * The order counts: the seeded clock needs a started engine, and stored values must be in place
 * before the scene loads.
 */
#include "app/lib/App.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include "app/lib/Modules.h"
#include "platform/core/Log.h"
#include "platform/core/Registrations.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Offscreen.h"
#include "platform/headless/Engine.h"
#include "platform/headless/FrameCheck.h"
#include "platform/headless/Monkey.h"
#include "platform/headless/Runner.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptUi.h"
#include "platform/host/ScriptedHost.h"
#include "platform/host/StandInHost.h"
#include "platform/render/Graphics.h"
#include "platform/services/DateTime.h"
#include "platform/services/Paths.h"
#include "platform/services/Services.h"
#include "platform/store/Store.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::host::Printable;

constexpr const char* kProgram = "casual-games";
constexpr const char* kStoreFile = "store.db";
// 16 shifted left by 20 bits is 16,777,216 bytes. A file of exactly that size is still read, since
// ReadFile refuses only larger ones.
constexpr size_t kMaxScriptBytes = 16u << 20;

// The quotes show where the user's own text begins and ends inside a message.
std::string Q(const std::string& s) {
    std::string q;
    q.push_back('"');
    q.append(Printable(s, 200));
    q.push_back('"');
    return q;
}

// Accepts a number only if it fills the whole string: for "12x" from_chars stops at the x, so the
// end test fails. Leading spaces, a plus sign and values out of T's range are refused as well, and
// so is a minus when T is unsigned. After a false result out may have been changed ("12x" leaves
// 12 there), so use it only on true.
template <class T>
bool ParseWhole(const std::string& s, T& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b == e) return false;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

bool EndsWithPng(const std::string& path) {
    // Five characters is the least that leaves a name before the extension: "a.png" passes, ".png"
    // alone does not.
    if (path.size() < 5) return false;
    std::string ext = path.substr(path.size() - 4);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of non-ASCII names can have.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

// A language the device layer knows, by code ("de", "zh-CN") or name ("German").
bool ValidLanguage(const std::string& code) {
    platform::SystemLanguage l;
    // The length is tested first, so Parse never gets a text of more than 64 bytes. A text that
    // parses to Unknown is refused too.
    return code.size() <= 64 && platform::Device::Parse(code, l) && l != platform::SystemLanguage::Unknown;
}

// Fills text only on success and error only on failure. The file type is tested before opening,
// because opening a named pipe to read would wait for a writer.
bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = fs::exists(path, ec) ? "not a regular file" : "no such file";
        return false;
    }
    auto size = fs::file_size(path, ec);
    // Must come before the size comparison: on failure file_size returns the largest possible
    // value, which would be reported as a file that is too big.
    if (ec) {
        error = ec.message();
        return false;
    }
    if (size > kMaxScriptBytes) {
        error = "larger than 16 MiB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    std::ostringstream s;
    // An empty file sets the fail bit on s because nothing was inserted, but str() still gives "",
    // so it counts as read.
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Creates the folder if needed and checks that the store can live there.
bool PrepareDataDir(const std::string& dir, std::string& error) {
    // Two error codes, so that the is_directory call cannot overwrite the reason why the creation
    // failed.
    std::error_code created, ec;
    fs::create_directories(dir, created);
    if (!fs::is_directory(dir, ec)) {
        // Why it could not be made says more than that it is missing (a read-only parent).
        error = created ? created.message() : ec ? ec.message() : "not a folder";
        return false;
    }
    // A folder needs the execute bit to reach the files in it and the write bit to create new
    // ones, so all three rights are asked for.
    if (::access(dir.c_str(), R_OK | W_OK | X_OK) != 0) {
        error = "not readable and writable";
        return false;
    }
    return true;
}

// The registrations outlive a single Run, so a second Run in the same process keeps those of the
// first, even if its Environment names another registerModules.
void RegisterOnce(const Environment& env) {
    static bool registered = false;
    if (registered) return;
    registered = true;
    if (env.registerModules) env.registerModules();
    else RegisterModules();
}

// What a run sets process-wide, put back on every way out of it: the store closed, the write-failure
// warning, the clock (where it stopped kept), and the folder a limit run's shared files went to.
struct RunGuard {
    // Set just before Engine::Init and cleared by Finish just before its own Shutdown, so the
    // destructor shuts the engine down only when Finish was not reached.
    bool storeOpen = false;
    // Empty means nothing to delete. The whole tree under it is removed, so it may only name a
    // folder that belongs to this run alone.
    std::string scratchDir;
    std::string runClockFile;  // where a seeded run's calendar stopped, for the next run on its folder
    // Only into a file or nothing: opening a pipe there would wait for a reader.
    void KeepRunClock() const {
        // lstat does not follow links, so a symbolic link counts as not regular and is left alone.
        // When nothing is there lstat fails and the file is created.
        struct stat st {};
        if (::lstat(runClockFile.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return;
        // Written as bare digits without a newline, because ParseWhole in UseRunClock refuses
        // trailing characters.
        std::ofstream(runClockFile) << platform::DateTime::UtcNow().Ticks();
    }
    // The calendar's last instant has to be read before SetClock({}) takes the run's clock away.
    // The scratch folder goes last, after the shutdown and the clock file, with an error code so
    // that a failed removal throws nothing out of the destructor.
    ~RunGuard() {
        if (storeOpen) platform::headless::Engine::Shutdown();
        platform::Store::OnWriteFailure({});
        if (!runClockFile.empty()) KeepRunClock();
        platform::DateTime::SetClock({});
        std::error_code ec;
        if (!scratchDir.empty()) fs::remove_all(scratchDir, ec);
    }
};

// The run's two streams and its two ways of failing before it plays.
struct Console {
    // References, not copies: the streams must outlive the Console.
    std::ostream& out;
    std::ostream& err;
    // Both helpers return the exit code, so a caller can print and leave in one statement. This
    // one gives 2, for something wrong in what the user asked; Fail gives 1.
    int Usage(const std::string& msg) const {
        err << kProgram << ": " << msg << "\n";
        return kUsageError;
    }
    int Fail(const std::string& msg) const {
        err << kProgram << ": " << msg << "\n";
        return 1;
    }
};

// Every int key the code reads holds the value before the scene loads: a first pass loads the scene
// and runs a few frames to learn the keys it reads, a fresh store in memory gets them all, and keys
// first read later get the value when they are read.
void FillInts(const std::string& scene, int value) {
    platform::Store::OpenInMemory();
    platform::Store::FillIntReads(value);
    // 30 frames are half a second at 1/60 s each. If the scene does not load, the keys read up to
    // then are still used, and Run reports the failure when it loads the scene itself.
    if (platform::SceneManager::LoadImmediately(scene)) platform::headless::Runner().Step(30);
    // Taken as a copy before the store is opened anew below.
    const std::vector<std::string> keys = platform::Store::IntKeysRead();
    platform::World::Get().Reset();
    // The trial frames may have asked to quit, and a request left standing would end the real run
    // before its first frame.
    platform::Application::ClearQuit();
    platform::Store::OpenInMemory();
    // Set again for the new store, to cover keys that the trial frames never reached.
    platform::Store::FillIntReads(value);
    for (const std::string& k : keys) platform::Store::SetInt(k, value);
}

}  // namespace

// The defaults quoted here (600 frames, UI type 1, both buttons 1) repeat kDefaultFrames and the
// initial values in Options, so change them together.
std::string Usage() {
    return "usage: casual-games [options]\n"
           "  --scene NAME          scene to open (default firstScene)\n"
           "  --data-dir DIR        folder of the stored data (default $XDG_DATA_HOME/casual-games)\n"
           "  --ui-type N           the stand-in host's UI type answer (default 1)\n"
           "  --video-button 0|1    the stand-in host's video switch (default 1)\n"
           "  --rating-button 0|1   the stand-in host's rating switch (default 1)\n"
           "  --language CODE       device language, e.g. en or zh-CN\n"
           "  --headless            no window: fixed 1/60 s frames\n"
           "  --frames N            frames to run (headless default 600; windowed: until closed)\n"
           "  --seed N              random seed, for repeatable runs\n"
           "  --script FILE         run an automation script headless with the scripted host\n"
           "  --screenshot FILE.png render the last frame to a PNG file\n"
           "  --check               headless: check the last frame's layout (texts off screen, covered,\n"
           "                        over each other or low in contrast); each finding fails the run\n"
           "  --check-every N       headless: check every Nth frame's layout, texts still fading or\n"
           "                        scaling skipped; the first frame with findings fails the run\n"
           "  --switches 0|1        store the host switches \"videoAppear\" and \"commentAppear\" as 0 or 1\n"
           "                        before the scene loads (a scene opened directly never asks for them)\n"
           "  --fill-ints max|min   headless: every int key the code reads holds 2147483647 (or\n"
           "                        -2147483648), in a store in memory: the stored data is left alone\n"
           "  --list-scenes         print the scene names in build order\n"
           "  --monkey EVENTS       headless run of random taps, back keys and host answers\n"
           "  --monkey-all          the monkey over every scene in turn (EVENTS each)\n"
           "  --monkey-render N     the monkey also renders and checks every Nth frame as --check-every\n"
           "                        does; each distinct finding is printed once and fails the run\n"
           "  --help                this text\n";
}

// Goes through the arguments once from left to right and stops at the first problem. A repeated
// option replaces its earlier value. Rules about combinations are tested after the loop, so the
// order of the options does not matter to them.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions r;
    Options& o = r.options;
    // Both buttons default to true, so their values cannot tell "not given" from "given as 1". The
    // rule for --switches below needs to know.
    bool videoGiven = false, ratingGiven = false;
    auto fail = [&](const std::string& msg) {
        r.ok = false;
        r.error = msg;
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        if (name.rfind("--", 0) == 0) {
            // Only the first equals sign splits: "--script=a=b.txt" gives the value "a=b.txt".
            // "--scene=" gives an empty value and does not take the next argument instead.
            size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
                inlineValue = true;
            }
        } else {
            return fail("unexpected argument " + Q(name));
        }
        // Returns false for a form such as "--headless=1", leaving the field as it was.
        auto flag = [&](bool& field) {
            if (inlineValue) return false;
            field = true;
            return true;
        };
        if (name == "--headless" || name == "--list-scenes" || name == "--help" || name == "--monkey-all" ||
            name == "--check") {
            // The last arm stands for --help, so a new flag added to the condition above needs its
            // own arm here or it would switch on the help.
            bool& f = name == "--headless"      ? o.headless
                      : name == "--list-scenes" ? o.listScenes
                      : name == "--monkey-all"  ? o.monkeyAll
                      : name == "--check"       ? o.check
                                                : o.help;
            if (!flag(f)) return fail(name + " takes no value");
            continue;
        }
        // Names are looked up before a value is taken, so a misspelled option is reported as
        // unknown and not as lacking a value. Each name needs a branch below too; without one its
        // value would be dropped silently.
        static const char* kValued[] = {"--scene",         "--data-dir",      "--ui-type",  "--video-button",
                                        "--rating-button", "--language",      "--frames",   "--seed",
                                        "--script",        "--screenshot",    "--monkey",   "--check-every",
                                        "--switches",      "--monkey-render", "--fill-ints"};
        bool known = false;
        for (const char* k : kValued) known = known || name == k;
        if (!known) return fail("unknown option " + Q(name));
        if (!inlineValue) {
            if (i + 1 >= args.size()) return fail(name + " needs a value");
            // The next argument is taken whatever it looks like: "--scene --headless" asks for a
            // scene called "--headless". Raising i keeps the loop from reading the value as an
            // option.
            value = args[++i];
        }
        if (name == "--scene") {
            if (value.empty()) return fail("--scene needs a scene name");
            o.scene = value;
        } else if (name == "--data-dir") {
            if (value.empty()) return fail("--data-dir needs a folder");
            o.dataDir = value;
        } else if (name == "--ui-type") {
            int v = 0;
            if (!ParseWhole(value, v) || v < 0) return fail("--ui-type: " + Q(value) + " is not a whole number >= 0");
            o.uiType = v;
        } else if (name == "--video-button" || name == "--rating-button") {
            if (value != "0" && value != "1") return fail(name + ": " + Q(value) + " is not 0 or 1");
            (name == "--video-button" ? o.videoButton : o.ratingButton) = value == "1";
            (name == "--video-button" ? videoGiven : ratingGiven) = true;
        } else if (name == "--language") {
            if (!ValidLanguage(value))
                return fail("--language: " + Q(value) + " is not a known language (e.g. en, zh-CN, German)");
            o.language = value;
        } else if (name == "--frames") {
            int v = 0;
            if (!ParseWhole(value, v) || v < 0) return fail("--frames: " + Q(value) + " is not a whole number >= 0");
            o.frames = v;
        } else if (name == "--seed") {
            uint64_t v = 0;
            // The target is unsigned, so "-1" is refused by the parse itself and no range test is
            // needed.
            if (!ParseWhole(value, v)) return fail("--seed: " + Q(value) + " is not a whole number >= 0");
            o.seed = v;
        } else if (name == "--script") {
            if (value.empty()) return fail("--script needs a file");
            o.script = value;
        } else if (name == "--monkey") {
            int v = 0;
            // 0 is allowed and still makes a monkey run: later code tests whether the optional
            // holds a value, not whether the number is above zero.
            if (!ParseWhole(value, v) || v < 0) return fail("--monkey: " + Q(value) + " is not a whole number >= 0");
            o.monkey = v;
        } else if (name == "--monkey-render") {
            int v = 0;
            // 0 is refused because the field uses it for "never"; leaving the option out is the
            // way to say that.
            if (!ParseWhole(value, v) || v < 1)
                return fail("--monkey-render: " + Q(value) + " is not a whole number >= 1");
            o.monkeyRender = v;
        } else if (name == "--check-every") {
            int v = 0;
            if (!ParseWhole(value, v) || v < 1)
                return fail("--check-every: " + Q(value) + " is not a whole number >= 1");
            o.checkEvery = v;
        } else if (name == "--fill-ints") {
            if (value != "max" && value != "min") return fail("--fill-ints: " + Q(value) + " is not max or min");
            o.fillInts = value == "max" ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
        } else if (name == "--switches") {
            if (value != "0" && value != "1") return fail("--switches: " + Q(value) + " is not 0 or 1");
            o.switches = value == "1";
        } else if (name == "--screenshot") {
            if (!EndsWithPng(value)) return fail("--screenshot: " + Q(value) + " is not a .png file name");
            o.screenshot = value;
        }
    }
    // The stand-in host answers the switches on every scene start, so stored switches alone would be
    // overwritten by its own default at once: --switches sets what it answers too, unless said apart.
    if (o.switches) {
        // For "--switches 0 --rating-button 1" the video button becomes false, while the rating
        // button stays true as given.
        if (!videoGiven) o.videoButton = *o.switches == 1;
        if (!ratingGiven) o.ratingButton = *o.switches == 1;
    }
    // Tests that --frames was given, not its number, so "--frames 0" clashes with a script as
    // well.
    if (!o.script.empty() && o.frames)
        return fail("--frames cannot be combined with --script (the script sets the frames)");
    if (o.monkey && (!o.script.empty() || o.frames))
        return fail("--monkey cannot be combined with --script or --frames");
    if (o.monkeyAll && !o.monkey) return fail("--monkey-all needs --monkey EVENTS");
    if (o.monkeyRender && !o.monkey) return fail("--monkey-render needs --monkey EVENTS");
    if (o.check && o.monkey) return fail("--check cannot be combined with --monkey");
    if (o.checkEvery && o.monkey) return fail("--check-every cannot be combined with --monkey");
    // A script or a monkey run gets the scripted host and so never a window, which is why either
    // can stand in for --headless here.
    if (o.fillInts && !o.headless && !o.monkey && o.script.empty())
        return fail("--fill-ints needs --headless, --monkey or --script");
    r.ok = true;
    return r;
}

// Relative paths are passed over like empty ones, since they would make the folder depend on where
// the program was started. The error is written only when nothing usable is found.
std::string DefaultDataDir(std::string& error) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "casual-games").string();
    const char* home = std::getenv("HOME");
    if (home && *home && fs::path(home).is_absolute())
        return (fs::path(home) / ".local" / "share" / "casual-games").string();
    error = "neither XDG_DATA_HOME nor HOME names a folder; give --data-dir";
    return {};
}

namespace {

// The modules, then what the command line asks of them: an exit code when the run ends here.
std::optional<int> Register(const Options& o, const Environment& env, const Console& io) {
    // Has to come first: the clashes and the scene names asked for below are known only after the
    // modules have registered.
    RegisterOnce(env);
    if (const auto& clashes = platform::Registrations::Clashes(); !clashes.empty()) {
        for (const std::string& c : clashes) io.err << kProgram << ": modules clash: " << c << "\n";
        return 1;
    }
    if (platform::SceneManager::sceneCountInBuildSettings() == 0) {
        // Not a failure of the run: the build simply has nothing to show yet.
        io.err << kProgram << ": no scenes are registered in this build\n";
        return 0;
    }
    if (o.listScenes) {
        for (auto& n : platform::SceneManager::SceneNames()) io.out << n << "\n";
        return 0;
    }
    if (!platform::SceneManager::Exists(o.scene))
        return io.Usage("unknown scene " + Q(o.scene) + " (--list-scenes prints the names)");
    return std::nullopt;
}

// Everything the user gave is checked before anything runs or touches the data folder; the parts a
// killed run left beside the images this one writes are cleared.
std::optional<int> CheckInputs(const Options& o, platform::headless::Script& script, const Console& io) {
    if (!o.script.empty()) {
        std::string text, why;
        if (!ReadFile(o.script, text, why)) return io.Usage("cannot read script " + Q(o.script) + ": " + why);
        // The path is passed along with the text, and the parser's message is printed as it comes.
        if (!platform::headless::ParseScript(text, o.script, script, why)) return io.Usage(why);
    }
    if (!o.screenshot.empty()) {
        // Asked before the play, so that a long run does not end with a picture that cannot be
        // written. This counts as a failed run (1), whereas a bad script is a usage error (2).
        if (std::string why = platform::desktop::PngTargetProblem(o.screenshot); !why.empty())
            return io.Fail("cannot write the screenshot " + Q(o.screenshot) + ": " + why);
        platform::desktop::RemoveStaleParts(o.screenshot);
    }
    // Without a script this list has nothing from the user. A screenshot command may lack its
    // argument, so args is tested before its first element is used.
    for (const auto& c : script.commands)
        if (c.name == "screenshot" && !c.args.empty()) platform::desktop::RemoveStaleParts(c.args[0]);
    return std::nullopt;
}

// Where the run keeps its data: the store file in the data folder, or (a limit run) a store in
// memory and a scratch folder for shared files, so that the data folder is not even created.
std::optional<int> ChooseDataPlace(const Options& o, std::string& dir, std::string& storeFile, RunGuard& guard,
                                   const Console& io) {
    if (o.fillInts) {
        // The process id keeps runs going on at the same time apart: process 4242 uses
        // "casual-games-limits-4242". storeFile stays empty here, which Run passes on as a store
        // in memory.
        dir = (fs::temp_directory_path() / ("casual-games-limits-" + std::to_string(::getpid()))).string();
        guard.scratchDir = dir;
        return std::nullopt;
    }
    std::string why;
    // why is filled only if the default folder cannot be formed, the one case in which dir is
    // empty below.
    dir = o.dataDir.empty() ? DefaultDataDir(why) : o.dataDir;
    if (dir.empty()) return io.Fail(why);
    if (!PrepareDataDir(dir, why)) return io.Fail("data folder " + Q(dir) + " is not usable: " + why);
    storeFile = (fs::path(dir) / kStoreFile).string();
    return std::nullopt;
}

// A scripted run (a script, the monkey) answers as its lines say; any other as a host stand-in.
struct Hosts {
    // Exactly one of scripted and standIn is set, and bridge points to the same object. Other code
    // tests scripted to learn which kind of run this is.
    std::shared_ptr<platform::host::ScriptedHost> scripted;
    std::shared_ptr<platform::host::StandInHost> standIn;
    std::shared_ptr<platform::host::Bridge> bridge;
};
Hosts MakeHosts(const Options& o) {
    Hosts h;
    if (!o.script.empty() || o.monkey) {
        h.scripted = std::make_shared<platform::host::ScriptedHost>();
        h.bridge = h.scripted;
    } else {
        platform::host::StandInSettings s;
        s.uiType = o.uiType;
        s.videoButton = o.videoButton;
        s.ratingButton = o.ratingButton;
        h.standIn = std::make_shared<platform::host::StandInHost>(s);
        h.bridge = h.standIn;
    }
    return h;
}

bool Windowed(const Options& o, const Hosts& h, const Environment& env, const Console& io) {
    // A true result implies that standIn is set, which the window code relies on. The display is
    // looked for only after these tests, so the notice about a missing one appears only when a
    // window was wanted.
    if (o.headless || h.scripted || o.check || o.checkEvery || !env.allowWindow) return false;
    if (platform::desktop::DisplayAvailable()) return true;
    io.err << kProgram << ": no display found: running headless\n";
    return false;
}

// A seeded headless run repeats: its calendar goes on with the run's own frames from a fixed instant,
// or, on a data folder such a run used before (an app restart in a journey), from where that run's
// calendar stopped; so two runs of one journey store the same times, and a restart does not go back.
constexpr const char* kRunClockFile = "run-clock";

void UseRunClock(const std::string& dir, RunGuard& guard) {
    int64_t start = platform::DateTime(2026, 1, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc).Ticks();
    const fs::path file = fs::path(dir) / kRunClockFile;
    std::string text, why;
    // A missing file, other text around the number or a value out of range leaves the fixed start
    // in place, so a damaged file cannot stop the run.
    if (int64_t stopped = 0; ReadFile(file.string(), text, why) && ParseWhole(text, stopped) && stopped > 0 &&
                             stopped < platform::DateTime::MaxTicks)
        start = stopped;
    // The clock counts from the engine time at this moment, so the calendar begins exactly at
    // start.
    const double t0 = platform::Time::unscaledTime();
    auto now = [start, t0] {
        const double seconds = static_cast<double>(platform::Time::unscaledTime()) - t0;
        // Rounds the total elapsed time, not each frame, so errors do not add up: 60 frames of
        // 1/60 s give 1000 ms, while 60 frames rounded to 17 ms each would give 1020.
        return start + std::llround(seconds * 1000.0) * platform::TimeSpan::TicksPerMillisecond;
    };
    platform::DateTime::SetClock(now);
    // Set only once the clock is in place; a run that ends earlier writes no clock file.
    guard.runClockFile = file.string();
}

// The options of a monkey run that shape what it meets besides the seed, for its replay line.
std::string MonkeyReplayOptions(const Options& o) {
    std::string s;
    // Each part starts with a space so that the text can follow other options directly; with
    // neither option given it is empty.
    if (o.fillInts) s += *o.fillInts == std::numeric_limits<int>::max() ? " --fill-ints max" : " --fill-ints min";
    if (o.switches) s += " --switches " + std::to_string(*o.switches);
    return s;
}

int PlayMonkey(const Options& o, const Console& io) {
    platform::headless::MonkeyOptions mo;
    // Taken from the engine and not from the options, where the seed may be absent. Engine::Init
    // must have run before.
    mo.seed = platform::headless::Engine::seed();
    mo.events = *o.monkey;
    mo.renderEvery = o.monkeyRender;
    mo.replayOptions = MonkeyReplayOptions(o);
    mo.scenes = o.monkeyAll ? platform::SceneManager::SceneNames() : std::vector<std::string>{o.scene};
    platform::headless::Runner runner;
    auto result = platform::headless::RunMonkey(mo, runner, io.out);
    if (result.passed) return 0;
    if (!result.failure.empty()) io.err << result.failure << "\n";
    return 1;  // a crash, a hang or a layout finding
}

// A script's lines, or the frames asked for; the layout check watching as --check, --check-every and
// expect-readable ask (texts it sees still fading or scaling skipped).
int PlayHeadless(const Options& o, const platform::headless::Script& script, const Hosts& h, const Console& io) {
    // Declared before the runner, which gets only a raw pointer to it, so it is destroyed after
    // the runner. It stays null when no layout check is asked for.
    std::unique_ptr<platform::headless::FrameCheck> frameCheck;
    const bool readable = std::any_of(script.commands.begin(), script.commands.end(),
                                      [](const auto& c) { return c.name == "expect-readable"; });
    if (o.check || o.checkEvery || readable)
        frameCheck = std::make_unique<platform::headless::FrameCheck>(o.checkEvery);
    platform::headless::Runner runner;
    runner.SetFrameCheck(frameCheck.get());
    int code = 0;
    if (h.scripted) {
        auto result = platform::headless::RunScript(script, runner, *h.scripted, io.out);
        if (!result.passed) {
            io.err << result.message << "\n";
            code = 1;
        }
    } else {
        const int frames = o.frames.value_or(kDefaultFrames);
        // One frame per step, so that a quit request or a finding ends the loop right after the
        // frame that caused it. Quitting early is not a failure.
        for (int i = 0; i < frames && !platform::Application::quitRequested() && !runner.stopped(); ++i) runner.Step(1);
        if (runner.stopped()) {
            io.out << "check: " << frameCheck->failure() << "\n";
            code = 1;
        }
    }
    if (o.check && !(frameCheck && !frameCheck->failure().empty())) {
        std::vector<std::string> findings;
        std::string why;
        platform::headless::ui::Readable(findings, why, frameCheck.get());
        for (auto& f : findings) io.out << "check: " << f << "\n";
        if (!findings.empty()) code = 1;
    }
    return code;
}

// The store keeps retrying; the player in a window hears of it once.
void WarnOfWriteFailures(const Hosts& h) {
    // The handler holds its own share of the host, which therefore lives until RunGuard replaces
    // the handler. told is part of the handler's state, hence mutable. Only valid for a window
    // run, where standIn is set.
    platform::Store::OnWriteFailure([standIn = h.standIn, told = false](const std::string&) mutable {
        if (told) return;
        told = true;
        standIn->Warn("Progress cannot be saved: the disk is full or not writable");
    });
}

int PlayWindow(const Options& o, const Hosts& h) {
    platform::desktop::DesktopOptions d;
    // 0 stands for no limit, so "--frames 0" in a window is the same as leaving it out.
    d.maxFrames = o.frames.value_or(0);
    d.host = h.standIn;
    return platform::desktop::RunWindow(d);
}

// After the play: the screenshot, then the store closed and what it could not keep said.
int Finish(const Options& o, const std::string& storeFile, int code, RunGuard& guard, const Console& io) {
    // Must happen before the engine is shut down below. A failure changes only a code of 0, so a
    // failed play keeps its own code.
    if (!o.screenshot.empty() && !platform::Graphics::WritePng(o.screenshot)) {
        io.err << kProgram << ": the last frame could not be written to " << Q(o.screenshot) << "\n";
        if (code == 0) code = 1;
    }
    guard.storeOpen = false;
    platform::headless::Engine::Shutdown();
    // Asked after the shutdown, so the answers describe the store's final state. A replaced file
    // fails the run even when no change was lost.
    if (platform::Store::FileReplaced()) {
        const size_t lost = platform::Store::Unsaved();
        io.err << kProgram << ": the store " << Q(storeFile) << " was removed or replaced while running; " << lost
               << (lost == 1 ? " change was" : " changes were") << " not saved\n";
        if (code == 0) code = 1;
    } else if (size_t lost = platform::Store::Unsaved(); lost > 0) {
        io.err << kProgram << ": " << lost << (lost == 1 ? " change" : " changes") << " could not be saved to "
               << Q(storeFile) << "\n";
        if (code == 0) code = 1;
    }
    return code;
}

}  // namespace

int Run(const Options& o, const Environment& env) {
    const Console io{env.out ? *env.out : std::cout, env.err ? *env.err : std::cerr};
    // Answered before the registration, so the help works even when modules clash or no scene
    // exists.
    if (o.help) {
        io.out << Usage();
        return 0;
    }
    // The test is whether a code is present, not its value: --list-scenes ends the run here with
    // 0.
    if (auto code = Register(o, env, io)) return *code;
    platform::headless::Script script;
    if (auto code = CheckInputs(o, script, io)) return *code;

    // Stands before the engine starts, so each return from here on passes through its destructor.
    RunGuard guard;
    std::string dir, storeFile;
    if (auto code = ChooseDataPlace(o, dir, storeFile, guard, io)) return *code;
    const Hosts hosts = MakeHosts(o);
    platform::headless::EngineOptions eo;
    eo.seed = o.seed;
    eo.storeFile = storeFile;  // empty: a store in memory
    eo.host = hosts.bridge;
    // Set before Init, so that an Init that fails halfway is followed by a Shutdown too.
    guard.storeOpen = true;
    if (!platform::headless::Engine::Init(eo))
        return io.Fail("the store in " + Q(dir) + " could not be opened; nothing was run so nothing is lost");
    platform::Paths::SetDataDir(dir);
    if (!o.language.empty()) platform::Device::SetLanguage(o.language);

    const bool window = Windowed(o, hosts, env, io);
    if (window) WarnOfWriteFailures(hosts);
    if (!window) platform::desktop::InstallPngWriter();
    // Needs the engine's time, so it follows Init, and it comes before the first scene load so
    // that the scene already sees the run's calendar.
    if (!window && o.seed) UseRunClock(dir, guard);
    // A quit request left by an earlier Run in the same process would otherwise end this one at
    // once.
    platform::Application::ClearQuit();
    if (o.fillInts) FillInts(o.scene, *o.fillInts);
    // After FillInts, which opens a fresh store: switches written earlier would be lost, and here
    // they replace the filled value for these two keys.
    if (o.switches) {
        platform::Store::SetInt("videoAppear", *o.switches);
        platform::Store::SetInt("commentAppear", *o.switches);
    }
    if (!platform::SceneManager::LoadImmediately(o.scene))
        return io.Usage("scene " + Q(o.scene) + " could not be built");

    // The three ways do not overlap: a monkey run has the scripted host, for which Windowed
    // returns false.
    const int code = window ? PlayWindow(o, hosts) : o.monkey ? PlayMonkey(o, io) : PlayHeadless(o, script, hosts, io);
    return Finish(o, storeFile, code, guard, io);
}

// Starts at index 1 to leave out the program name. Parse errors go straight to std::cerr, as no
// Environment is involved yet, and end with exit code 2.
int Main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    ParsedOptions p = ParseOptions(args);
    if (!p.ok) {
        std::cerr << kProgram << ": " << p.error << " (see --help)\n";
        return kUsageError;
    }
    return Run(p.options);
}

}  // namespace app
