#include "app/lib/App.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <system_error>

#include "app/lib/Modules.h"
#include "platform/core/Log.h"
#include "platform/core/Registrations.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/desktop/Desktop.h"
#include "platform/headless/Engine.h"
#include "platform/headless/FrameCheck.h"
#include "platform/headless/Monkey.h"
#include "platform/headless/Runner.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptUi.h"
#include "platform/host/ScriptedHost.h"
#include "platform/host/StandInHost.h"
#include "platform/render/Graphics.h"
#include "platform/services/Paths.h"
#include "platform/services/Services.h"
#include "platform/store/Store.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::host::Printable;

constexpr const char* kProgram = "casual-games";
constexpr const char* kStoreFile = "store.db";
constexpr size_t kMaxScriptBytes = 16u << 20;

std::string Q(const std::string& s) {
    std::string q;
    q.push_back('"');
    q.append(Printable(s, 200));
    q.push_back('"');
    return q;
}

template <class T>
bool ParseWhole(const std::string& s, T& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b == e) return false;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

bool EndsWithPng(const std::string& path) {
    if (path.size() < 5) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

// A language the device layer knows, by code ("de", "zh-CN") or name ("German").
bool ValidLanguage(const std::string& code) {
    platform::SystemLanguage l;
    return code.size() <= 64 && platform::Device::Parse(code, l) && l != platform::SystemLanguage::Unknown;
}

bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        error = fs::exists(path, ec) ? "not a regular file" : "no such file";
        return false;
    }
    auto size = fs::file_size(path, ec);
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
    s << in.rdbuf();
    text = s.str();
    return true;
}

// Creates the folder if needed and checks that the store can live there.
bool PrepareDataDir(const std::string& dir, std::string& error) {
    std::error_code created, ec;
    fs::create_directories(dir, created);
    if (!fs::is_directory(dir, ec)) {
        // Why it could not be made says more than that it is missing (a read-only parent).
        error = created ? created.message() : ec ? ec.message() : "not a folder";
        return false;
    }
    if (::access(dir.c_str(), R_OK | W_OK | X_OK) != 0) {
        error = "not readable and writable";
        return false;
    }
    return true;
}

// A screenshot that could not be written at the end would waste the whole run: its folder must exist.
// Known before the run: a screenshot that could not be written, or whose writing would wait for a
// reader, fails before anything runs.
bool ScreenshotTargetUsable(const std::string& file, std::string& error) {
    fs::path dir = fs::path(file).parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = fs::exists(dir, ec) ? "not a folder" : "no such folder";
        return false;
    }
    if (::access(dir.c_str(), W_OK | X_OK) != 0) {
        error = "the folder is not writable";
        return false;
    }
    struct stat link {
    }, st{};
    if (::lstat(file.c_str(), &link) != 0) return true;  // a new file
    if (::stat(file.c_str(), &st) != 0) {
        error = "it is a link to nothing";
        return false;
    }
    if (S_ISDIR(st.st_mode)) error = "it is a folder";
    else if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode))
        error = "it is neither a file nor a device (a pipe or a socket would wait for a reader)";
    return error.empty();
}

// A killed run leaves the image it was writing beside the target ("NAME.part-PID"): removed at the
// next start once that process is gone.
void RemoveStaleParts(const std::string& file) {
    const fs::path target(file);
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = target.filename().string() + ".part-";
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const std::string pidText = rest.substr(0, rest.find('-'));
        long pid = 0;
        auto [end2, bad] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
        if (bad != std::errc() || end2 != pidText.data() + pidText.size() || pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;  // still writing
        std::error_code rm;
        if (it->is_regular_file(rm)) fs::remove(it->path(), rm);
    }
}

void RegisterOnce(const Environment& env) {
    static bool registered = false;
    if (registered) return;
    registered = true;
    if (env.registerModules) env.registerModules();
    else RegisterModules();
}

// Closes the store on every way out of a run.
struct StoreGuard {
    bool armed = false;
    ~StoreGuard() {
        if (armed) platform::headless::Engine::Shutdown();
        platform::Store::OnWriteFailure({});
    }
};

// Every int key the code reads holds the value before the scene loads: a first pass loads the scene
// and runs a few frames to learn the keys it reads, a fresh store in memory gets them all, and keys
// first read later get the value when they are read.
void FillInts(const std::string& scene, int value) {
    platform::Store::OpenInMemory();
    platform::Store::FillIntReads(value);
    if (platform::SceneManager::LoadImmediately(scene)) platform::headless::Runner().Step(30);
    const std::vector<std::string> keys = platform::Store::IntKeysRead();
    platform::World::Get().Reset();
    platform::Application::ClearQuit();
    platform::Store::OpenInMemory();
    platform::Store::FillIntReads(value);
    for (const std::string& k : keys) platform::Store::SetInt(k, value);
}

}  // namespace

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

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions r;
    Options& o = r.options;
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
            size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
                inlineValue = true;
            }
        } else {
            return fail("unexpected argument " + Q(name));
        }
        auto flag = [&](bool& field) {
            if (inlineValue) return false;
            field = true;
            return true;
        };
        if (name == "--headless" || name == "--list-scenes" || name == "--help" || name == "--monkey-all" ||
            name == "--check") {
            bool& f = name == "--headless"      ? o.headless
                      : name == "--list-scenes" ? o.listScenes
                      : name == "--monkey-all"  ? o.monkeyAll
                      : name == "--check"       ? o.check
                                                : o.help;
            if (!flag(f)) return fail(name + " takes no value");
            continue;
        }
        static const char* kValued[] = {"--scene",         "--data-dir",      "--ui-type",  "--video-button",
                                        "--rating-button", "--language",      "--frames",   "--seed",
                                        "--script",        "--screenshot",    "--monkey",   "--check-every",
                                        "--switches",      "--monkey-render", "--fill-ints"};
        bool known = false;
        for (const char* k : kValued) known = known || name == k;
        if (!known) return fail("unknown option " + Q(name));
        if (!inlineValue) {
            if (i + 1 >= args.size()) return fail(name + " needs a value");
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
            if (!ParseWhole(value, v)) return fail("--seed: " + Q(value) + " is not a whole number >= 0");
            o.seed = v;
        } else if (name == "--script") {
            if (value.empty()) return fail("--script needs a file");
            o.script = value;
        } else if (name == "--monkey") {
            int v = 0;
            if (!ParseWhole(value, v) || v < 0) return fail("--monkey: " + Q(value) + " is not a whole number >= 0");
            o.monkey = v;
        } else if (name == "--monkey-render") {
            int v = 0;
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
        if (!videoGiven) o.videoButton = *o.switches == 1;
        if (!ratingGiven) o.ratingButton = *o.switches == 1;
    }
    if (!o.script.empty() && o.frames)
        return fail("--frames cannot be combined with --script (the script sets the frames)");
    if (o.monkey && (!o.script.empty() || o.frames))
        return fail("--monkey cannot be combined with --script or --frames");
    if (o.monkeyAll && !o.monkey) return fail("--monkey-all needs --monkey EVENTS");
    if (o.monkeyRender && !o.monkey) return fail("--monkey-render needs --monkey EVENTS");
    if (o.check && o.monkey) return fail("--check cannot be combined with --monkey");
    if (o.checkEvery && o.monkey) return fail("--check-every cannot be combined with --monkey");
    if (o.fillInts && !o.headless && !o.monkey && o.script.empty())
        return fail("--fill-ints needs --headless, --monkey or --script");
    r.ok = true;
    return r;
}

std::string DefaultDataDir(std::string& error) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "casual-games").string();
    const char* home = std::getenv("HOME");
    if (home && *home && fs::path(home).is_absolute())
        return (fs::path(home) / ".local" / "share" / "casual-games").string();
    error = "neither XDG_DATA_HOME nor HOME names a folder; give --data-dir";
    return {};
}

int Run(const Options& o, const Environment& env) {
    std::ostream& out = env.out ? *env.out : std::cout;
    std::ostream& err = env.err ? *env.err : std::cerr;
    auto usageError = [&](const std::string& msg) {
        err << kProgram << ": " << msg << "\n";
        return kUsageError;
    };
    auto failure = [&](const std::string& msg) {
        err << kProgram << ": " << msg << "\n";
        return 1;
    };

    if (o.help) {
        out << Usage();
        return 0;
    }
    RegisterOnce(env);
    if (const auto& clashes = platform::Registrations::Clashes(); !clashes.empty()) {
        for (const std::string& c : clashes) err << kProgram << ": modules clash: " << c << "\n";
        return 1;
    }
    if (platform::SceneManager::sceneCountInBuildSettings() == 0) {
        // Not a failure of the run: the build simply has nothing to show yet.
        err << kProgram << ": no scenes are registered in this build\n";
        return 0;
    }
    if (o.listScenes) {
        for (auto& n : platform::SceneManager::SceneNames()) out << n << "\n";
        return 0;
    }
    if (!platform::SceneManager::Exists(o.scene))
        return usageError("unknown scene " + Q(o.scene) + " (--list-scenes prints the names)");

    // Everything the user gave is checked before anything runs or touches the data folder.
    platform::headless::Script script;
    if (!o.script.empty()) {
        std::string text, why;
        if (!ReadFile(o.script, text, why)) return usageError("cannot read script " + Q(o.script) + ": " + why);
        if (!platform::headless::ParseScript(text, o.script, script, why)) return usageError(why);
    }

    if (std::string why; !o.screenshot.empty() && !ScreenshotTargetUsable(o.screenshot, why))
        return failure("cannot write the screenshot " + Q(o.screenshot) + ": " + why);
    if (!o.screenshot.empty()) RemoveStaleParts(o.screenshot);
    for (const auto& c : script.commands)
        if (c.name == "screenshot" && !c.args.empty()) RemoveStaleParts(c.args[0]);

    std::string dir = o.dataDir, why;
    if (dir.empty()) dir = DefaultDataDir(why);
    if (dir.empty()) return failure(why);
    if (!PrepareDataDir(dir, why)) return failure("data folder " + Q(dir) + " is not usable: " + why);

    bool scripted = !o.script.empty() || o.monkey;
    std::shared_ptr<platform::host::ScriptedHost> scriptedHost;
    std::shared_ptr<platform::host::StandInHost> standIn;
    std::shared_ptr<platform::host::Bridge> host;
    if (scripted) {
        scriptedHost = std::make_shared<platform::host::ScriptedHost>();
        host = scriptedHost;
    } else {
        platform::host::StandInSettings s;
        s.uiType = o.uiType;
        s.videoButton = o.videoButton;
        s.ratingButton = o.ratingButton;
        standIn = std::make_shared<platform::host::StandInHost>(s);
        host = standIn;
    }

    platform::headless::EngineOptions eo;
    eo.seed = o.seed;
    eo.storeFile = (fs::path(dir) / kStoreFile).string();
    eo.host = host;
    StoreGuard guard;
    guard.armed = true;
    if (!platform::headless::Engine::Init(eo))
        return failure("the store in " + Q(dir) + " could not be opened; nothing was run so nothing is lost");
    platform::Paths::SetDataDir(dir);
    if (!o.language.empty()) platform::Device::SetLanguage(o.language);

    bool window = !o.headless && !scripted && !o.check && !o.checkEvery && env.allowWindow;
    if (window && !platform::desktop::DisplayAvailable()) {
        err << kProgram << ": no display found: running headless\n";
        window = false;
    }
    if (window) {
        // The store keeps retrying; the player hears of it once.
        platform::Store::OnWriteFailure([standIn, told = false](const std::string&) mutable {
            if (told) return;
            told = true;
            standIn->Warn("Progress cannot be saved: the disk is full or not writable");
        });
    }
    if (!window) platform::desktop::InstallPngWriter();
    platform::Application::ClearQuit();
    if (o.fillInts) FillInts(o.scene, *o.fillInts);
    if (o.switches) {
        platform::Store::SetInt("videoAppear", *o.switches);
        platform::Store::SetInt("commentAppear", *o.switches);
    }
    if (!platform::SceneManager::LoadImmediately(o.scene))
        return usageError("scene " + Q(o.scene) + " could not be built");

    // The layout check watching the frames: every Nth one, and what --check and expect-readable judge
    // skips texts it sees still fading or scaling.
    std::unique_ptr<platform::headless::FrameCheck> frameCheck;
    const bool readable = std::any_of(script.commands.begin(), script.commands.end(),
                                      [](const auto& c) { return c.name == "expect-readable"; });
    if (!window && !o.monkey && (o.check || o.checkEvery || readable))
        frameCheck = std::make_unique<platform::headless::FrameCheck>(o.checkEvery);

    int code = 0;
    if (window) {
        platform::desktop::DesktopOptions d;
        d.maxFrames = o.frames.value_or(0);
        d.host = standIn;
        code = platform::desktop::RunWindow(d);
    } else if (o.monkey) {
        platform::headless::MonkeyOptions mo;
        mo.seed = platform::headless::Engine::seed();
        mo.events = *o.monkey;
        mo.renderEvery = o.monkeyRender;
        mo.scenes = o.monkeyAll ? platform::SceneManager::SceneNames() : std::vector<std::string>{o.scene};
        platform::headless::Runner runner;
        auto result = platform::headless::RunMonkey(mo, runner, out);
        if (!result.passed) {
            if (!result.failure.empty()) err << result.failure << "\n";
            code = 1;
        }
    } else if (scripted) {
        platform::headless::Runner runner;
        runner.SetFrameCheck(frameCheck.get());
        auto result = platform::headless::RunScript(script, runner, *scriptedHost, out);
        if (!result.passed) {
            err << result.message << "\n";
            code = 1;
        }
    } else {
        platform::headless::Runner runner;
        runner.SetFrameCheck(frameCheck.get());
        int frames = o.frames.value_or(kDefaultFrames);
        for (int i = 0; i < frames && !platform::Application::quitRequested() && !runner.stopped(); ++i) runner.Step(1);
        if (runner.stopped()) {
            out << "check: " << frameCheck->failure() << "\n";
            code = 1;
        }
    }

    if (o.check && !window && !(frameCheck && !frameCheck->failure().empty())) {
        std::vector<std::string> findings;
        std::string why;
        platform::headless::ui::Readable(findings, why, frameCheck.get());
        for (auto& f : findings) out << "check: " << f << "\n";
        if (!findings.empty() && code == 0) code = 1;
    }
    if (!o.screenshot.empty() && !platform::Graphics::WritePng(o.screenshot)) {
        err << kProgram << ": the last frame could not be written to " << Q(o.screenshot) << "\n";
        if (code == 0) code = 1;
    }
    guard.armed = false;
    platform::headless::Engine::Shutdown();
    if (platform::Store::FileReplaced()) {
        const size_t lost = platform::Store::Unsaved();
        err << kProgram << ": the store " << Q(eo.storeFile) << " was removed or replaced while running; " << lost
            << (lost == 1 ? " change was" : " changes were") << " not saved\n";
        if (code == 0) code = 1;
    } else if (size_t lost = platform::Store::Unsaved(); lost > 0) {
        err << kProgram << ": " << lost << (lost == 1 ? " change" : " changes") << " could not be saved to "
            << Q(eo.storeFile) << "\n";
        if (code == 0) code = 1;
    }
    return code;
}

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
