/*
 * Drives the app with a random but repeatable stream of input, host answers and scene changes, and
 * reports the first failure with a command line that replays it. RunMonkey installs the
 * process-wide signal handlers, then hands the start scenes one by one to a single Monkey, whose
 * RunScene seeds the generators, loads the scene and fires events. Events advance the app through
 * Frame, which times the step and, when rendering is on, passes the frame's looks to the layout
 * check. The handlers share only g_context with the rest, so Context has to refresh it before work
 * that may crash or hang.
 */
#include "platform/headless/Monkey.h"

#include <dlfcn.h>
#include <link.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/desktop/Offscreen.h"
#include "platform/headless/FrameCheck.h"
#include "platform/headless/Runner.h"
#include "platform/host/Bridge.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Graphics.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIQuery.h"

namespace platform::headless {

// The state only advances by a fixed step and wraps on overflow; the shifts and multiplies
// scramble a copy of it. Changing a constant, or adding a draw somewhere in the stream, changes
// what later draws give and so breaks the replay of recorded seeds.
uint64_t MonkeyRandom::Next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// For n <= 0 nothing is drawn, so such a call leaves the stream where it was.
int MonkeyRandom::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

// The shift keeps the top 53 bits, as many as a double holds exactly, and the factor is 2^-53, so
// u lies in [0, 1). Rounding the result to float can still give b itself.
float MonkeyRandom::Between(float a, float b) {
    double u = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    return static_cast<float>(a + (b - a) * u);
}

// Bytes are folded in one at a time, xor before multiply, so the order of the letters counts too.
// The final draw scrambles the mixed value, so that close run seeds do not give close stream
// seeds.
uint64_t MonkeySceneSeed(uint64_t seed, const std::string& scene) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : scene) h = (h ^ c) * 1099511628211ull;
    MonkeyRandom r(seed ^ h);
    return r.Next();
}

// For example, the message A/B "12" has contrast 2.1 loses the quoted text and then everything
// after the rule, leaving A/B  has contrast, with both spaces around the quote kept. The same
// label showing "13" at contrast 1.9 gives the same key.
std::string LayoutFindingKey(const std::string& scene, const std::string& message) {
    std::string m;
    // Quoted texts dropped ("12" and "13" are the same score label).
    for (size_t i = 0; i < message.size(); ++i) {
        if (message[i] != '"') {
            m += message[i];
            continue;
        }
        // A backslash skips the character after it, so an escaped quote does not end the quoted
        // text. Without a closing quote the rest of the message is dropped.
        for (++i; i < message.size() && message[i] != '"'; ++i)
            if (message[i] == '\\') ++i;
    }
    // Measures dropped: the rule stays.
    for (const char* rule : {" has contrast", " is too small to read"})
        if (size_t at = m.find(rule); at != std::string::npos) m = m.substr(0, at + std::strlen(rule));
    return scene + "\n" + m;
}

namespace {

// A frame's cost is the processor time of this thread, not the wall clock: on a machine loaded by
// other processes (CI runs one monkey per processor) a frame can wait long for a core without being
// slow. A frame that blocks instead of computing is the watchdog's.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
constexpr unsigned kWatchdogSeconds = 10;  // a frame that never returns
constexpr int kExcursion = 3;              // events run where the stream went before it goes back

// The line that crash handlers print: kept current before every frame, written with write(2) only.
char g_context[512] = "monkey: not started\n";
// Kept beside the text so that the handlers need not measure it.
size_t g_contextLen = std::strlen(g_context);
// Indexed by signal number; the five crash signals installed below all fit under 32.
struct sigaction g_previous[32];

// write may take only part of the text, so the loop goes on from where it stopped. On an error or
// zero it gives up, since a handler has nowhere to report that. Unlike stdio, write may be called
// inside a signal handler.
void WriteRaw(const char* s, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(2, s, n);
        if (w <= 0) return;
        s += w;
        n -= static_cast<size_t>(w);
    }
}
void WriteRaw(const char* s) { WriteRaw(s, std::strlen(s)); }

// Prints where the stream was, then steps aside. The signal stays blocked while its handler runs,
// so the raised copy at the end waits until this function returns and then meets the previous
// handler restored just before it.
void OnCrashSignal(int sig, siginfo_t* info, void*) {
    const char* name = sig == SIGSEGV   ? "SIGSEGV"
                       : sig == SIGABRT ? "SIGABRT"
                       : sig == SIGFPE  ? "SIGFPE"
                       : sig == SIGILL  ? "SIGILL"
                       : sig == SIGBUS  ? "SIGBUS"
                                        : "signal";
    WriteRaw("\nmonkey: crash (");
    WriteRaw(name);
    WriteRaw(") at ");
    WriteRaw(g_context + 8, g_contextLen - 8);  // without the "monkey: " prefix
    // Hand the signal to whoever had it before (the sanitizer's report, or the default action).
    sigaction(sig, &g_previous[sig], nullptr);
    if (info->si_code <= 0) raise(sig);  // sent (abort): deliver again on return
    // A fault repeats on return and reaches the previous handler with its real context.
}

// Leaves with _exit, because exit would run atexit handlers and static destructors in the middle
// of whatever the stuck frame was doing.
void OnWatchdog(int) {
    WriteRaw("\nmonkey: hang (a frame did not return) at ");
    WriteRaw(g_context + 8, g_contextLen - 8);
    _exit(3);
}

void OnSanitizerDeath() {
    WriteRaw("\nmonkey: sanitizer report at ");
    WriteRaw(g_context + 8, g_contextLen - 8);
}

// Runs once per process. A second pass would store OnCrashSignal as its own predecessor in
// g_previous, and a crash would then come back to it instead of reaching the earlier handler.
void InstallHandlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // A stack overflow leaves no room to run a handler on the normal stack, so crash handlers get
    // this one through SA_ONSTACK. It is static because the kernel keeps using it after this
    // function returns. sigaltstack applies to the calling thread only.
    static char altStack[1 << 16];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_sigaction = OnCrashSignal;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) sigaction(sig, &sa, &g_previous[sig]);
    struct sigaction wd {};
    wd.sa_handler = OnWatchdog;
    sigemptyset(&wd.sa_mask);
    sigaction(SIGALRM, &wd, nullptr);
    // Each sanitizer runtime that is loaded (GCC links ASan and UBSan as two libraries, each with
    // its own copy of the callback) gets the callback; the main program covers static runtimes.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            // The main program is listed with an empty name, and dlopen takes null for it.
            bool main = !name || !*name;
            if (!main && !std::strstr(name, "san")) return 0;
            // RTLD_NOLOAD gives a handle only to what is already loaded, so the search brings no
            // new library into the process. The dlclose below gives back just this extra
            // reference.
            void* h = dlopen(main ? nullptr : name, RTLD_LAZY | RTLD_NOLOAD);
            if (!h) return 0;
            using SetDeathCallback = void (*)(void (*)(void));
            if (auto set = reinterpret_cast<SetDeathCallback>(dlsym(h, "__sanitizer_set_death_callback")))
                set(OnSanitizerDeath);
            dlclose(h);
            // Zero tells dl_iterate_phdr to go on to the next object; another value would end the
            // walk at the first match.
            return 0;
        },
        nullptr);
}

std::string ActiveScene() { return SceneManager::GetActiveScene().name; }

// Answer texts: what a host sends, what a broken host might send.
const char* const kAnswers[] = {
    "true",        "false", "TRUE ", " False\n", "0",          "1",           "2",
    "3",           "-1",    "99",    "+7",       "2147483647", "-2147483648", "",
    " ",           "yes",   "truee", "1.5",      "1e3",        "0x10",        "99999999999999999999",
    "-2147483649", "\t",    "null",  "\xd9\xa3", "\xff\xfe",   "1 2",         "true\0x",
};

// Holds the state of the stream across start scenes: RunScene resets the generator and event
// number, while the canvas, the layout check, the finding keys and the callback names seen carry
// over. The options, runner and result are references and must outlive it.
class Monkey {
public:
    Monkey(const MonkeyOptions& o, Runner& runner, MonkeyResult& result)
        : o_(o), runner_(runner), result_(result), rng_(0) {
        // Frame uses check_ without a null test under this same condition, so the two must stay in
        // step.
        if (o_.renderEvery > 0) check_ = std::make_unique<FrameCheck>(0);
    }

    void RunScene(const std::string& start) {
        start_ = start;
        rng_ = MonkeyRandom(MonkeySceneSeed(o_.seed, start));
        // The app's own Random gets a seed derived from the same value but changed by a constant,
        // so that it does not share the stream's seed, yet still repeats with it.
        Random::InitState(MonkeySceneSeed(o_.seed, start) ^ 0x5DEECE66Dull);
        event_ = 0;
        // The reference stays valid through the loop because perStart grows only here, once per
        // start scene.
        MonkeySceneCount& count = result_.perStart.emplace_back();
        count.scene = start;
        Context();
        if (!LoadNow(start)) return;
        int away = 0;  // events in a row that began outside the start scene
        // Only events begun in the start scene count towards the limit, while event_ numbers them
        // all. With kExcursion at 3, three events in a row elsewhere are let through, and before a
        // fourth the start scene is loaded again and that event counts as inScene.
        for (event_ = 1; count.inScene < o_.events && result_.passed; ++event_) {
            if (ActiveScene() == start_) {
                away = 0;
                ++count.inScene;
            } else if (away++ < kExcursion) {
                ++count.elsewhere;
            } else {
                // Back into the start scene, so that its events happen there.
                away = 0;
                if (!LoadNow(start_)) return;
                ++count.inScene;
            }
            // Counted before the event runs, since the event itself may change the scene.
            Visit();
            Context();
            try {
                Event();
            } catch (const std::exception& e) {
                Fail(std::string("uncaught exception: ") + e.what());
            } catch (...) {
                Fail("uncaught exception");
            }
            if (!result_.passed) break;
            ++result_.eventsRun;
            if (Application::quitRequested()) {
                // The host closed the app: start it again where this stream began.
                Application::ClearQuit();
                ReleaseAll();
                if (!LoadNow(start_)) return;
            }
        }
        // Fingers left down are lifted, and one last frame lets the app react to that.
        ReleaseAll();
        if (result_.passed) Frame();
    }

private:
    // ---- frames, timing and the failure context ----
    void Context() {
        int n = std::snprintf(g_context, sizeof g_context, "monkey: seed=%llu event=%d scene=%s (start %s)%s\n",
                              static_cast<unsigned long long>(o_.seed), event_, ActiveScene().c_str(), start_.c_str(),
                              rendering_ ? " rendering and checking a frame" : "");
        // snprintf returns the length the full text would have had. If that is 600, only 511
        // characters are in the buffer, so the length is cut to match and the handlers do not read
        // past the end.
        g_contextLen = n < 0 ? 0 : std::min(static_cast<size_t>(n), sizeof g_context - 1);
    }

    // Keeps the first failure only, as later ones may just follow from it. The replay asks for
    // event_ events: in-scene events can't outnumber all events, so a run with that limit gets at
    // least as far as the failing one.
    void Fail(const std::string& what) {
        if (!result_.passed) return;
        result_.passed = false;
        result_.failure =
            "monkey: " + what + " at seed=" + std::to_string(o_.seed) + " event=" + std::to_string(event_) +
            " scene=" + ActiveScene() + " (start " + start_ + "; replay: --headless --monkey " +
            std::to_string(event_) + " --seed " + std::to_string(o_.seed) + " --scene " + start_ +
            (o_.renderEvery > 0 ? " --monkey-render " + std::to_string(o_.renderEvery) : "") + o_.replayOptions + ")";
    }

    // Two limits work together: the alarm catches a call that does not return, and the processor
    // time is judged after one that does. The guard's destructor clears the alarm even when fn
    // throws. A process has only one alarm, so calls must not nest: the inner one would cancel the
    // outer one's.
    bool Timed(const char* what, const std::function<void()>& fn) {
        struct Watchdog {
            Watchdog() { alarm(kWatchdogSeconds); }
            ~Watchdog() { alarm(0); }
        } watchdog;
        double t0 = ThreadSeconds();
        fn();
        double s = ThreadSeconds() - t0;
        if (s > o_.frameLimitSeconds) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "hang (%s took %.2f s of processor time)", what, s);
            Fail(buf);
            return false;
        }
        return true;
    }

    // False means the run has failed, and callers stop their event at once. With renderEvery at 3,
    // frames 3, 6 and 9 are drawn and checked, and the others are only observed. Context comes
    // last because the step may have changed the scene.
    bool Frame() {
        if (!result_.passed) return false;
        bool ok = Timed("a frame", [&] { runner_.Step(1); });
        if (ok && o_.renderEvery > 0) {
            // Every frame's looks are kept, so a checked frame is judged against the one before it.
            bool checked = ++frames_ % o_.renderEvery == 0;
            if (checked) RenderAndCheck();
            else check_->Observe(false);
        }
        Context();
        return ok;
    }

    // The frame drawn as the capture draws it, then judged as --check-every judges it. Neither is a
    // frame's work, so only the watchdog times them.
    void RenderAndCheck() {
        struct Watchdog {
            Watchdog() { alarm(kWatchdogSeconds); }
            ~Watchdog() { alarm(0); }
        } watchdog;
        // Set before Context, so that a crash or hang in here is reported as one of rendering.
        // Frame's own Context call removes the note afterwards.
        rendering_ = true;
        Context();
        // Made at the first checked frame with the screen size of that moment, then reused.
        if (!canvas_) canvas_ = std::make_unique<desktop::OffscreenFrame>(Screen::width(), Screen::height());
        canvas_->Render(Graphics::frame());
        const std::string scene = ActiveScene();
        for (std::string& f : check_->Observe(true)) {
            // insert reports whether the key is new, so a finding that lasts over many frames is
            // stored once. Findings do not stop the stream; RunMonkey turns them into a failure at
            // the end.
            if (!findingKeys_.insert(LayoutFindingKey(scene, f)).second) continue;
            result_.findings.push_back({scene, start_, std::move(f), frames_, event_});
        }
        ++result_.framesRendered;
        rendering_ = false;
    }
    bool Frames(int n) {
        for (int i = 0; i < n; ++i)
            if (!Frame()) return false;
        return true;
    }

    // Pointers are lifted first so that no press carries over into the new scene. A build that
    // takes too long returns false just like one that fails, and in both cases Fail has recorded
    // why, so RunScene can simply return.
    bool LoadNow(const std::string& scene) {
        ReleaseAll();
        bool built = false;
        if (!Timed("building the scene", [&] { built = SceneManager::LoadImmediately(scene); })) return false;
        if (!built) Fail("scene " + scene + " could not be built");
        Context();
        return built;
    }

    // A linear search over a vector rather than a map keeps the scenes in the order they were
    // first visited.
    void Visit() {
        std::string s = ActiveScene();
        for (auto& [name, n] : result_.visited)
            if (name == s) {
                ++n;
                return;
            }
        result_.visited.emplace_back(s, 1);
    }

    // ---- where to touch ----
    static bool OnScreen(Vector2 p) {
        return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(Screen::width()) &&
               p.y <= static_cast<float>(Screen::height());
    }

    // Null components and inactive objects add nothing. UI elements give a random point between 20
    // and 80 percent of each side: with x 100 and width 50 that is 110 to 140. Other objects give
    // their screen centre, if UIQuery finds one. Points off the screen are dropped.
    void AddTarget(Component* c) {
        GameObject* g = c ? c->gameObject() : nullptr;
        if (!g || !g->activeInHierarchy()) return;
        if (auto* rt = dynamic_cast<RectTransform*>(g->transform())) {
            // Somewhere inside the element, not always its centre.
            Rect r = rt->ScreenRect();
            Vector2 p(r.x + r.width * rng_.Between(0.2f, 0.8f), r.y + r.height * rng_.Between(0.2f, 0.8f));
            if (OnScreen(p)) targets_.push_back(p);
            return;
        }
        Vector2 p;
        if (UIQuery::ScreenCenter(g, p) && OnScreen(p)) targets_.push_back(p);
    }

    // Rebuilt for each pick, because the last frame may have moved, disabled or destroyed what was
    // there. An object found by more than one search is listed more than once and so is picked
    // more often.
    void CollectTargets() {
        targets_.clear();
        for (auto* s : GameObject::FindObjectsOfType<Selectable>())
            if (s->enabled() && s->IsInteractable()) AddTarget(s);
        for (auto* t : GameObject::FindObjectsOfType<EventTrigger>())
            if (t->enabled()) AddTarget(t);
        for (auto* c : GameObject::FindObjectsOfType<Collider2D>())
            if (c->enabled()) AddTarget(c);
        for (auto* c : GameObject::FindObjectsOfType<Collider>())
            if (c->enabled()) AddTarget(c);
    }

    Vector2 Anywhere() {
        return Vector2(rng_.Between(0, static_cast<float>(Screen::width())),
                       rng_.Between(0, static_cast<float>(Screen::height())));
    }
    // Mostly something clickable; anywhere when nothing is (or one time in eight).
    Vector2 Somewhere() {
        CollectTargets();
        if (targets_.empty() || rng_.Below(8) == 0) return Anywhere();
        return targets_[static_cast<size_t>(rng_.Below(static_cast<int>(targets_.size())))];
    }

    // Ids 0 to 4 cover the pointers that Event presses, which go up to 3.
    void ReleaseAll() {
        for (int id = 0; id < 5; ++id)
            if (Input::pointerHeld(id)) Input::PointerUp(id);
    }

    // ---- the host ----
    std::vector<std::string> Callbacks() {
        // Collects the method names of the behaviours on the camera object, or none when the scene
        // lacks it. They are also remembered in seenCallbacks_, from which AnyCallback can answer
        // a scene that no longer takes them.
        std::vector<std::string> names;
        if (GameObject* cam = GameObject::Find("Main Camera"))
            for (auto& c : cam->components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                    for (auto& n : b->methods().Names()) names.push_back(n);
        for (auto& n : names) seenCallbacks_.insert(n);
        return names;
    }

    std::string AnswerText() {
        // Seven in ten answers come from the list, two are 1 to 40 random bytes, and one is a
        // single digit repeated 1000 to 4999 times.
        int k = rng_.Below(10);
        if (k < 7) {
            constexpr int n = static_cast<int>(sizeof kAnswers / sizeof kAnswers[0]);
            int i = rng_.Below(n);
            // The last entry has a zero byte inside. Converting it from a plain pointer would stop
            // there and give "true", so its length of 6 is passed: four letters, the zero and the
            // x. It must stay last in kAnswers.
            return i == n - 1 ? std::string("true\0x", 6) : std::string(kAnswers[i]);
        }
        if (k < 9) {  // random bytes
            std::string s(static_cast<size_t>(1 + rng_.Below(40)), '\0');
            for (char& c : s) c = static_cast<char>(rng_.Below(256));
            return s;
        }
        return std::string(static_cast<size_t>(1000 + rng_.Below(4000)), static_cast<char>('0' + rng_.Below(10)));
    }

    // About one answer in seven is sent two or three times, with the same text. The text is drawn
    // even when it is not sent, so both forms use up the stream alike.
    void Answer(const std::string& callback) {
        int copies = rng_.Chance(15) ? 2 + rng_.Below(2) : 1;
        bool noArg = rng_.Chance(8);
        std::string text = AnswerText();
        for (int i = 0; i < copies; ++i) {
            if (noArg) host::Bridge::Answer("Main Camera", callback);
            else host::Bridge::Answer("Main Camera", callback, text);
        }
    }

    // Nine times in ten a callback of the present scene, otherwise one seen at some point in the
    // run. The set is sorted, so an index picks the same name on replay. The fixed name is left
    // for when no callback has been seen yet.
    std::string AnyCallback() {
        auto names = Callbacks();
        if (!names.empty() && !rng_.Chance(10))
            return names[static_cast<size_t>(rng_.Below(static_cast<int>(names.size())))];
        if (!seenCallbacks_.empty()) {
            auto it = seenCallbacks_.begin();
            std::advance(it, rng_.Below(static_cast<int>(seenCallbacks_.size())));
            return *it;
        }
        return "GetVideoCallback";
    }

    // ---- one event ----
    void Event() {
        // The bounds are cumulative, so a branch's share is the gap to the bound before it: k
        // below 30 is a tap, and 62 to 79 gives host answers 18 percent. Moving a bound changes
        // what old seeds do.
        int k = rng_.Below(100);
        if (k < 30) {  // tap
            Vector2 p = Somewhere();
            Input::PointerDown(0, p);
            // The frame between press and release lets the app see the pointer held.
            if (!Frame()) return;
            Input::PointerUp(0, p);
            Frame();
        } else if (k < 36) {  // tap anywhere, sometimes released in the same frame
            Vector2 p = Anywhere();
            Input::PointerDown(0, p);
            if (rng_.Chance(50)) Input::PointerUp(0, p);
            else if (!Frame()) return;
            Input::PointerUp(0, p);
            Frame();
        } else if (k < 42) {  // hold
            Vector2 p = Somewhere();
            Input::PointerDown(0, p);
            if (!Frames(1 + rng_.Below(90))) return;
            Input::PointerUp(0, p);
            Frame();
        } else if (k < 49) {  // drag
            Vector2 a = Somewhere(), b = rng_.Chance(50) ? Somewhere() : Anywhere();
            int n = 1 + rng_.Below(40);
            Input::PointerDown(0, a);
            if (!Frame()) return;
            for (int i = 1; i <= n; ++i) {
                // Moves in even steps: with n at 4 the first goes a quarter of the way and the
                // last reaches b, so the release there makes no jump.
                Input::PointerMove(0, a + (b - a) * (static_cast<float>(i) / static_cast<float>(n)));
                if (!Frame()) return;
            }
            Input::PointerUp(0, b);
            Frame();
        } else if (k < 54) {  // several fingers
            int fingers = 2 + rng_.Below(3);
            std::vector<Vector2> at;
            for (int f = 0; f < fingers; ++f) {
                at.push_back(Somewhere());
                Input::PointerDown(f, at.back());
                // The frame runs only when the draw succeeds, so several fingers can also land
                // within one frame.
                if (rng_.Chance(40) && !Frame()) return;
            }
            int frames = 1 + rng_.Below(30);
            for (int i = 0; i < frames; ++i) {
                int f = rng_.Below(fingers);
                if (rng_.Chance(50))
                    Input::PointerMove(
                        f, at[static_cast<size_t>(f)] += Vector2(rng_.Between(-30, 30), rng_.Between(-30, 30)));
                if (!Frame()) return;
            }
            for (int f = 0; f < fingers; ++f) {
                // Lifts fingers out of order: with three fingers, f at 2 and a draw of 2 give
                // finger 1. The same finger can come up twice, hence the held test and the
                // ReleaseAll after the loop for those missed.
                int g = (f + rng_.Below(fingers)) % fingers;
                if (Input::pointerHeld(g)) Input::PointerUp(g);
                if (rng_.Chance(50) && !Frame()) return;
            }
            ReleaseAll();
            Frame();
        } else if (k < 62) {  // the back key, sometimes twice in a row or mid-press
            if (rng_.Chance(20)) Input::PointerDown(0, Somewhere());
            host::BackKey();
            if (rng_.Chance(20)) host::BackKey();
            if (!Frame()) return;
            ReleaseAll();
            Frame();
        } else if (k < 80) {  // a host answer (maybe twice, maybe garbled, maybe with nothing pending)
            Answer(AnyCallback());
            Frames(1 + rng_.Below(3));
        } else if (k < 84) {  // an answer that arrives after a scene change
            // The name is picked before the scene changes, so the answer is meant for a callback
            // of the scene being left.
            std::string cb = AnyCallback();
            if (rng_.Chance(50)) SceneManager::ReloadActiveScene();
            else SceneManager::LoadScene(NextScene());
            if (!Frame()) return;
            Answer(cb);
            Frames(1 + rng_.Below(2));
        } else if (k < 93) {  // let it run
            Frames(1 + rng_.Below(40));
        } else if (k < 97) {  // a key
            static const KeyCode keys[] = {KeyCode::Space,      KeyCode::Return,  KeyCode::Escape, KeyCode::LeftArrow,
                                           KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::A,      KeyCode::D};
            Input::KeyDown(keys[rng_.Below(8)]);
            if (!Frame()) return;
            // Lifts the whole list, which saves remembering which key was pressed.
            for (KeyCode c : keys) Input::KeyUp(c);
            Frame();
        } else {  // a scene reload
            if (rng_.Chance(70)) SceneManager::ReloadActiveScene();
            else SceneManager::LoadScene(NextScene());
            Frames(1 + rng_.Below(5));
        }
    }

    // Another scene to jump to: the stream's own start scene in all-scenes runs (keeps each scene's
    // share), any registered scene otherwise.
    std::string NextScene() {
        // Only in runs with a single start scene can the stream jump to other registered scenes.
        if (o_.scenes.size() > 1) return start_;
        auto names = SceneManager::SceneNames();
        return names.empty() ? start_ : names[static_cast<size_t>(rng_.Below(static_cast<int>(names.size())))];
    }

    const MonkeyOptions& o_;
    Runner& runner_;
    MonkeyResult& result_;
    MonkeyRandom rng_;
    std::string start_;
    int event_ = 0;
    // Advances only while rendering is on, as Frame counts for the sake of renderEvery.
    int frames_ = 0;
    bool rendering_ = false;
    std::unique_ptr<desktop::OffscreenFrame> canvas_;
    std::unique_ptr<FrameCheck> check_;
    std::set<std::string> findingKeys_;
    std::vector<Vector2> targets_;
    std::set<std::string> seenCallbacks_;
};

}  // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options, Runner& runner, std::ostream& out) {
    MonkeyResult result;
    InstallHandlers();
    // Garbled answers make a lot of log lines; keep the last few for the failure report only.
    std::vector<std::string> recent;
    size_t logged = 0;
    Log::SetSink([&](LogLevel, const std::string& line) {
        // A ring of 12 lines: once it is full, the new line replaces the oldest. The 14th line
        // finds logged at 13 and goes to slot 1.
        if (recent.size() < 12) recent.push_back(line);
        else recent[logged % 12] = line;
        ++logged;
    });
    Monkey monkey(options, runner, result);
    for (const std::string& scene : options.scenes) {
        monkey.RunScene(scene);
        if (!result.passed) break;
    }
    alarm(0);
    // The sink holds references to recent and logged, so it has to go before they do.
    Log::SetSink({});
    // Saved before findings clear passed: ran means that no crash, hang or exception stopped the
    // stream, and the summary below is printed for such runs only.
    const bool ran = result.passed;
    // Findings end the run's output with their count; the failure line stays for crashes and hangs.
    if (ran && !result.findings.empty()) result.passed = false;
    if (!ran && !recent.empty()) {
        out << "monkey: last log lines:\n";
        size_t n = recent.size();
        // Starts at the oldest line. After 14 lines, i at 0 reads slot (14 - 12) % 12 = 2, which
        // holds the third line; before the ring is full, logged equals n and reading starts at
        // slot 0.
        for (size_t i = 0; i < n; ++i) out << "  " << host::Printable(recent[(logged - n + i) % n], 300) << "\n";
    }
    if (ran) {
        out << "monkey: " << result.eventsRun << " events, seed " << options.seed << ", " << result.visited.size()
            << " scenes visited:";
        for (auto& [name, n] : result.visited) out << " " << name << "(" << n << ")";
        out << "\n";
        if (options.renderEvery > 0)
            out << "monkey: " << result.framesRendered << " frames rendered and checked (every " << options.renderEvery
                << ")\n";
        for (const MonkeySceneCount& c : result.perStart)
            out << "monkey: " << c.scene << ": " << c.inScene << " events in the scene, " << c.elsewhere
                << " elsewhere\n";
    }
    for (const MonkeyFinding& f : result.findings)
        out << "monkey: layout finding in " << f.scene << " (start " << f.start << ", frame " << f.frame << ", event "
            << f.event << "): " << f.message << "\n";
    // Findings do not cut the stream short, so the replay uses the full event count. It names the
    // start scene of the first finding only.
    if (ran && !result.findings.empty())
        out << "monkey: replay: --headless --monkey " << options.events << " --seed " << options.seed
            << " --monkey-render " << options.renderEvery << " --scene " << result.findings.front().start
            << options.replayOptions << "\n";
    if (options.renderEvery > 0) out << "monkey: " << result.findings.size() << " layout findings\n";
    return result;
}

}  // namespace platform::headless
