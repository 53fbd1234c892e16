/*
 * Reads an automation script and runs it against the live world. ParseScript splits lines into
 * words and checks them against a table of command shapes, so Execute can index and convert
 * arguments without checking them again. RunScript then takes the commands in order: some drive
 * the runner, the store, the scenes or the host, others compare the state with what the line
 * expects. The first failure ends the run and is reported with its line and what was found. The
 * commands share the world, the store and the host's recorded calls, so their order matters.
 */
#include "platform/headless/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/headless/FrameCheck.h"
#include "platform/headless/Runner.h"
#include "platform/headless/ScriptUi.h"
#include "platform/host/Bridge.h"
#include "platform/host/ScriptedHost.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/services/Services.h"
#include "platform/store/Store.h"

namespace platform::headless {
namespace {

constexpr int kMaxFrames = 10'000'000;  // about 46 hours of frames: anything more is a typo
// At 60 frames a second this comes to 6,000,000 frames, so the longest duration still stays under
// kMaxFrames.
constexpr float kMaxSeconds = 100'000.0f;
constexpr float kMaxCoord = 1'000'000.0f;
constexpr int kMaxTouchId = 63;

// The whole word must be a number: from_chars has to stop exactly at the end, so "12x" is refused,
// as is a value too large for int. It does not take a leading plus itself, so one is skipped
// first, and a lone "+" is then empty and fails. After a failure out may already hold the leading
// digits, so look at the result before using it.
bool ParseInt(const std::string& s, int& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    if (b == e) return false;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

bool ParseFloat(const std::string& s, float& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;
    if (b == e) return false;
    auto r = std::from_chars(b, e, out);
    // from_chars also reads "inf" and "nan", which would slip through the range checks or poison
    // later sums, so they are refused here.
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

// Bytes of a word or a line that a message echoes; the rest is "...".
constexpr size_t kShownBytes = 200;

std::string Quoted(const std::string& s) {
    std::string q;
    // Room for the two quotes and the three dots of a cut word. It is just a reservation: escapes
    // may make the text longer.
    q.reserve(std::min(s.size(), kShownBytes) + 5);
    q.push_back('"');
    q.append(host::Printable(s, kShownBytes));
    q.push_back('"');
    return q;
}

// A line as written, cut and escaped as a quoted word is, but with its own quotes and backslashes
// as they stand.
std::string ShownLine(const std::string& line) {
    const std::string escaped = host::Printable(line, kShownBytes);
    std::string shown;
    shown.reserve(escaped.size());
    for (size_t i = 0; i < escaped.size(); ++i) {
        // Drops the backslash of an escaped quote or backslash and copies the character after it.
        // Moving i past the pair keeps the second of two backslashes from being taken as the start
        // of another pair.
        if (escaped[i] == '\\' && i + 1 < escaped.size() && (escaped[i + 1] == '"' || escaped[i + 1] == '\\')) ++i;
        shown.push_back(escaped[i]);
    }
    return shown;
}

std::string FloatText(float f) {
    char buf[32];
    // Nine significant digits tell any two different floats apart, so a failed comparison does not
    // print two equal-looking numbers: 0.1f shows as 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
    return buf;
}

bool EndsWithPng(const std::string& path) {
    // Asks for at least one character before the extension, so ".png" alone is refused.
    if (path.size() < 5) return false;
    std::string ext = path.substr(path.size() - 4);
    // The parameter is unsigned char because tolower is undefined for negative values, which bytes
    // above 127 would be where char is signed.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png";
}

// Argument kinds checked by the reader.
enum class Arg { Word, Count, Duration, Coord, Int, Float, Key, TouchId, TouchPhase, Png, Scene };

// How many arguments a command takes and of which kinds, in order: the required ones first, then
// the optional ones.
struct CommandShape {
    const char* name;
    std::vector<Arg> required;
    std::vector<Arg> optional;
};

// Built on the first call and kept for the life of the process, so CheckCommand can hold a pointer
// into it. A new command needs a row here and a branch in Execute: without the row it is refused
// when the script is read, and without the branch it would do nothing and pass.
const std::vector<CommandShape>& CommandShapes() {
    static const std::vector<CommandShape> shapes = {
        {"frames", {Arg::Count}, {}},
        {"seconds", {Arg::Duration}, {}},
        {"tap", {Arg::Coord, Arg::Coord}, {}},
        {"press", {Arg::Coord, Arg::Coord}, {}},
        {"move", {Arg::Coord, Arg::Coord}, {}},
        {"release", {}, {}},
        {"tap-object", {Arg::Word}, {}},
        {"hold-object", {Arg::Word, Arg::Duration}, {}},
        {"drag", {Arg::Coord, Arg::Coord, Arg::Coord, Arg::Coord, Arg::Duration}, {}},
        {"touch", {Arg::TouchId, Arg::TouchPhase}, {Arg::Coord, Arg::Coord}},
        {"back", {}, {}},
        {"key", {Arg::Key}, {}},
        {"host", {Arg::Word}, {Arg::Word}},
        {"scene", {Arg::Scene}, {}},
        {"set-int", {Arg::Word, Arg::Int}, {}},
        {"set-float", {Arg::Word, Arg::Float}, {}},
        {"set-string", {Arg::Word, Arg::Word}, {}},
        {"delete", {Arg::Word}, {}},
        {"expect-int", {Arg::Word, Arg::Int}, {}},
        {"expect-float", {Arg::Word, Arg::Float}, {}},
        {"expect-string", {Arg::Word, Arg::Word}, {}},
        {"expect-missing", {Arg::Word}, {}},
        {"expect-scene", {Arg::Word}, {}},
        {"expect-active", {Arg::Word}, {}},
        {"expect-inactive", {Arg::Word}, {}},
        {"expect-text", {Arg::Word}, {}},
        {"expect-no-text", {Arg::Word}, {}},
        {"expect-text-anywhere", {Arg::Word}, {}},
        {"expect-readable", {}, {}},
        {"expect-host", {Arg::Word}, {Arg::Word}},
        {"expect-no-host", {Arg::Word}, {}},
        {"expect-share", {Arg::Word, Arg::Word}, {}},
        {"expect-no-object", {Arg::Word}, {}},
        {"expect-count", {Arg::Word, Arg::Count}, {}},
        {"expect-near", {Arg::Word, Arg::Float, Arg::Float, Arg::Float}, {Arg::Float}},
        {"clear-host", {}, {}},
        {"screenshot", {Arg::Png}, {}},
        {"dump", {}, {}},
    };
    return shapes;
}

// Empty when the word fits the kind, else the problem.
std::string CheckArg(Arg kind, const std::string& w) {
    int i = 0;
    float f = 0;
    switch (kind) {
        case Arg::Word: return {};
        case Arg::Count:
            if (!ParseInt(w, i)) return Quoted(w) + " is not a whole number";
            // ParseInt has already refused what does not fit an int, so this narrows the range to
            // what a frame count or an object count may be.
            if (i < 0 || i > kMaxFrames)
                return Quoted(w) + " is out of range (0 to " + std::to_string(kMaxFrames) + ")";
            return {};
        case Arg::Duration:
            if (!ParseFloat(w, f)) return Quoted(w) + " is not a number";
            if (f < 0 || f > kMaxSeconds) return Quoted(w) + " is out of range (0 to 100000 seconds)";
            return {};
        case Arg::Coord:
            if (!ParseFloat(w, f)) return Quoted(w) + " is not a number";
            if (std::fabs(f) > kMaxCoord) return Quoted(w) + " is out of range";
            return {};
        case Arg::Int: return ParseInt(w, i) ? std::string() : Quoted(w) + " is not a whole number in the int range";
        case Arg::Float: return ParseFloat(w, f) ? std::string() : Quoted(w) + " is not a finite number";
        case Arg::Key: return Input::KeyFromName(w) != KeyCode::None ? std::string() : "unknown key " + Quoted(w);
        case Arg::TouchId:
            if (!ParseInt(w, i)) return "touch id " + Quoted(w) + " is not a whole number";
            if (i < 0 || i > kMaxTouchId) return "touch id " + Quoted(w) + " is out of range (0 to 63)";
            return {};
        case Arg::TouchPhase:
            return (w == "press" || w == "move" || w == "release") ? std::string()
                                                                   : Quoted(w) + " is not press, move or release";
        case Arg::Png: return EndsWithPng(w) ? std::string() : Quoted(w) + " is not a .png file name";
        case Arg::Scene: return SceneManager::Exists(w) ? std::string() : "unknown scene " + Quoted(w);
    }
    return {};
}

// Goes from the general to the particular: the name, the number of arguments, the kind of each,
// then rules that join several arguments. The later steps index args freely because the earlier
// ones have returned on a wrong count.
std::string CheckCommand(const ScriptCommand& c) {
    const CommandShape* shape = nullptr;
    for (auto& s : CommandShapes())
        if (c.name == s.name) shape = &s;
    if (!shape) return "unknown command " + Quoted(c.name);
    // For "touch" lo is 2 and hi is 4, so 2, 3 or 4 arguments pass here; the 3 is refused further
    // down. For "expect-near" the range is 4 to 5.
    size_t lo = shape->required.size(), hi = lo + shape->optional.size();
    size_t n = c.args.size();
    if (n < lo || n > hi) {
        std::string want = lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi);
        return c.name + " takes " + want + " argument" + (hi == 1 ? "" : "s") + ", got " + std::to_string(n);
    }
    for (size_t i = 0; i < n; ++i) {
        // Past the required arguments the optional kinds take over: in "touch 0 press 10 20" the
        // 10 is argument 2, checked as optional kind 0.
        Arg kind = i < lo ? shape->required[i] : shape->optional[i - lo];
        std::string problem = CheckArg(kind, c.args[i]);
        if (!problem.empty()) return c.name + ": " + problem;
    }
    // The phase is press, move or release by now.
    if (c.name == "touch" && c.args[1] != "release" && n != 4) return "touch " + c.args[1] + " needs X and Y";
    // A press or a move with three arguments has already been refused above, so what is left here
    // is a release with X but no Y.
    if (c.name == "touch" && n == 3) return "touch release takes X and Y together or neither";
    // Asks an empty request whether it has such a field, so a misspelt field name fails while the
    // script is read and not halfway through a run. The value put in v is not used.
    if (std::string v; c.name == "expect-share" && !ShareRequest{}.Field(c.args[0], v))
        return "expect-share: no share field " + Quoted(c.args[0]) + " (text, subject, title, link, image, type)";
    // The tolerance is the last argument with or without a Z. A distance is at least 0, so a
    // negative tolerance could not be met.
    if (float tolerance = 0; c.name == "expect-near" && ParseFloat(c.args.back(), tolerance) && tolerance < 0)
        return "expect-near: the tolerance " + Quoted(c.args.back()) + " is negative";
    return {};
}

// For words that CheckArg has passed, hence the ignored result. ToFloat below works the same way.
int ToInt(const std::string& s) {
    int i = 0;
    ParseInt(s, i);
    return i;
}
float ToFloat(const std::string& s) {
    float f = 0;
    ParseFloat(s, f);
    return f;
}

// Puts the type before the value, because the expect commands compare both: an int 5, a float 5
// and a string "5" must look different in the message.
std::string StoredText(const std::string& key) {
    switch (Store::TypeOf(key)) {
        case Store::Type::Int: return "int " + std::to_string(Store::GetInt(key));
        case Store::Type::Float: return "float " + FloatText(Store::GetFloat(key));
        case Store::Type::String: return "string " + Quoted(Store::GetString(key));
        case Store::Type::None: break;
    }
    return "no value";
}

std::string HostCallsText(const host::ScriptedHost& h) {
    auto& calls = h.calls();
    if (calls.empty()) return "no host calls";
    std::string s = "host calls:";
    // Shows the latest 12 calls: with 15 recorded it starts at index 3, and the dots stand for the
    // three older ones.
    size_t from = calls.size() > 12 ? calls.size() - 12 : 0;
    if (from) s += " ...";
    for (size_t i = from; i < calls.size(); ++i) {
        s.push_back(' ');
        s.append(host::Printable(calls[i].method, 60));
        // monostate means the call carried no argument, so it is shown without brackets, unlike a
        // call whose argument is an empty text.
        if (!std::holds_alternative<std::monostate>(calls[i].arg)) {
            s.push_back('(');
            s.append(Quoted(calls[i].ArgText()));
            s.push_back(')');
        }
    }
    return s;
}

// Takes the first active object in the order of FindAtPath, so an inactive one of the same path
// ahead of it does not block a tap. A missing object, an inactive one and one without a screen
// position give different messages.
bool ResolveCenter(const std::string& path, Vector2& at, std::string& problem) {
    auto found = FindAtPath(path);
    if (found.empty()) {
        problem = "no object at " + Quoted(path);
        return false;
    }
    GameObject* go = nullptr;
    for (GameObject* g : found)
        if (g->activeInHierarchy()) {
            go = g;
            break;
        }
    if (!go) {
        problem = Quoted(path) + " is inactive";
        return false;
    }
    return ui::ScreenCenter(go, at, problem);
}

// Runs one command; false with what was found instead.
bool Execute(const ScriptCommand& c, Runner& run, host::ScriptedHost& host, std::ostream& out, std::string& found) {
    // Arguments are indexed and converted without checks here, which relies on CheckCommand having
    // passed the command. A ScriptCommand built by hand must keep to the same shapes.
    const std::string& n = c.name;
    const auto& a = c.args;
    auto xy = [&](size_t i) { return Vector2(ToFloat(a[i]), ToFloat(a[i + 1])); };

    if (n == "frames") {
        run.Step(ToInt(a[0]));
    } else if (n == "seconds") {
        run.Seconds(ToFloat(a[0]));
    } else if (n == "tap") {
        run.Tap(xy(0));
    } else if (n == "press") {
        // Runs no frame, and neither do move, release and touch: the world ticks with the input in
        // place when a later command steps it. This lets a script put down several touches before
        // one frame.
        run.Press(xy(0));
    } else if (n == "move") {
        run.Move(xy(0));
    } else if (n == "release") {
        run.Release();
    } else if (n == "tap-object" || n == "hold-object") {
        Vector2 at;
        // The position is worked out once, before the pointer goes down, so a hold does not follow
        // an object that moves meanwhile.
        if (!ResolveCenter(a[0], at, found)) return false;
        if (n == "tap-object") run.Tap(at);
        else run.Hold(at, ToFloat(a[1]));
    } else if (n == "drag") {
        run.Drag(xy(0), xy(2), ToFloat(a[4]));
    } else if (n == "touch") {
        int id = ToInt(a[0]);
        if (a[1] == "press") Input::PointerDown(id, xy(2));
        else if (a[1] == "move") Input::PointerMove(id, xy(2));
        else if (a.size() == 4) Input::PointerUp(id, xy(2));
        else Input::PointerUp(id);
    } else if (n == "back") {
        run.Back();
    } else if (n == "key") {
        run.Key(Input::KeyFromName(a[0]));
    } else if (n == "host") {
        // The answer arrives at the start of the next frame, which this command runs.
        const int dropped = host::Bridge::DroppedAnswers();
        // The count of dropped answers was read just before this, so a change after the frame
        // means that an answer was lost during this command.
        if (a.size() == 2) host::Bridge::Answer("Main Camera", a[0], a[1]);
        else host::Bridge::Answer("Main Camera", a[0]);
        run.Step(1);
        // An answer that reaches nobody tests nothing: a typo in a callback's name fails here.
        if (host::Bridge::DroppedAnswers() != dropped) {
            found = "the answer reached no callback: " + host::Bridge::LastDropped();
            return false;
        }
    } else if (n == "scene") {
        SceneManager::LoadScene(a[0]);
    } else if (n == "set-int") {
        Store::SetInt(a[0], ToInt(a[1]));
    } else if (n == "set-float") {
        Store::SetFloat(a[0], ToFloat(a[1]));
    } else if (n == "set-string") {
        Store::SetString(a[0], a[1]);
    } else if (n == "delete") {
        Store::DeleteKey(a[0]);
    } else if (n == "expect-int") {
        // The type has to match as well as the number: a stored float 5 does not meet "expect-int
        // KEY 5".
        if (Store::TypeOf(a[0]) != Store::Type::Int || Store::GetInt(a[0]) != ToInt(a[1])) {
            found = "found " + StoredText(a[0]);
            return false;
        }
    } else if (n == "expect-float") {
        float want = ToFloat(a[1]);
        float got = Store::GetFloat(a[0]);
        // The margin is relative for large values and fixed for small ones: wanting 1000 allows a
        // difference of 0.01, wanting 0.5 allows 0.00001. Exact equality would fail on values that
        // went through a little arithmetic.
        if (Store::TypeOf(a[0]) != Store::Type::Float ||
            std::fabs(got - want) > 1e-5f * std::max(1.0f, std::fabs(want))) {
            found = "found " + StoredText(a[0]);
            return false;
        }
    } else if (n == "expect-string") {
        if (Store::TypeOf(a[0]) != Store::Type::String || Store::GetString(a[0]) != a[1]) {
            found = "found " + StoredText(a[0]);
            return false;
        }
    } else if (n == "expect-missing") {
        if (Store::HasKey(a[0])) {
            found = "found " + StoredText(a[0]);
            return false;
        }
    } else if (n == "expect-scene") {
        std::string active = SceneManager::GetActiveScene().name;
        if (active != a[0]) {
            found = active.empty() ? "no scene is active" : "the active scene is " + Quoted(active);
            return false;
        }
    } else if (n == "expect-active" || n == "expect-inactive") {
        // Several objects can share a path. One active object is enough for expect-active, while
        // expect-inactive needs them all inactive. No object at the path fails both, so a misspelt
        // path cannot pass as inactive; absence is tested with expect-no-object.
        auto objs = FindAtPath(a[0]);
        if (objs.empty()) {
            found = "no object at " + Quoted(a[0]);
            return false;
        }
        bool anyActive = std::any_of(objs.begin(), objs.end(), [](GameObject* g) { return g->activeInHierarchy(); });
        if (n == "expect-active" && !anyActive) {
            found = Quoted(a[0]) + " is inactive";
            return false;
        }
        if (n == "expect-inactive" && anyActive) {
            found = Quoted(a[0]) + " is active";
            return false;
        }
    } else if (n == "expect-text" || n == "expect-no-text") {
        // Only what the player can see counts: drawn, on the screen and not wholly covered.
        std::vector<std::string> texts;
        if (!ui::DrawnTexts(texts, a[0], found)) return false;
        if (n == "expect-text" && texts.empty()) {
            // On a miss both lists are fetched, so that the message can tell a text that is absent
            // from one that is in the frame but off the screen or covered.
            std::vector<std::string> drawn, listed;
            if (!ui::DrawnTexts(drawn, "", found) || !ui::VisibleTexts(listed, found)) return false;
            // Starts the message afresh, as the queries above were handed the same string for
            // their errors.
            found = "texts on screen:";
            if (drawn.empty()) found += " none";
            for (size_t i = 0; i < drawn.size() && i < 20; ++i) found += " " + Quoted(drawn[i]);
            for (auto& t : listed)
                if (t.find(a[0]) != std::string::npos) {
                    found += "; " + Quoted(t) + " is drawn off the screen or covered";
                    break;
                }
            return false;
        }
        if (n == "expect-no-text" && !texts.empty()) {
            found = "text on screen " + Quoted(texts.front());
            return false;
        }
    } else if (n == "expect-text-anywhere") {
        std::vector<std::string> texts;
        // Looser than expect-text: a text that is off the screen or covered counts here too.
        if (!ui::VisibleTexts(texts, found)) return false;
        if (std::none_of(texts.begin(), texts.end(),
                         [&](const std::string& t) { return t.find(a[0]) != std::string::npos; })) {
            found = "texts of the frame:";
            if (texts.empty()) found += " none";
            for (size_t i = 0; i < texts.size() && i < 20; ++i) found += " " + Quoted(texts[i]);
            return false;
        }
    } else if (n == "expect-readable") {
        std::vector<std::string> findings;
        // Hands over the runner's frame check, if one is set, so that the findings come from it.
        if (!ui::Readable(findings, found, run.frameCheck())) return false;
        if (!findings.empty()) {
            found = findings.front();
            // Shows at most 8 findings: with 11, the message ends in "and 3 more".
            for (size_t i = 1; i < findings.size() && i < 8; ++i) found += "; " + findings[i];
            if (findings.size() > 8) found += "; and " + std::to_string(findings.size() - 8) + " more";
            return false;
        }
    } else if (n == "expect-host") {
        bool ok = a.size() == 2 ? host.HasCall(a[0], a[1]) : host.HasCall(a[0]);
        if (!ok) {
            found = HostCallsText(host);
            return false;
        }
    } else if (n == "expect-share") {
        // The latest share's field.
        if (Share::Requests().empty()) {
            found = "no share";
            return false;
        }
        std::string v;
        Share::Requests().back().Field(a[0], v);
        if (v != a[1]) {
            found = "the latest share's " + a[0] + " is " + Quoted(v);
            return false;
        }
    } else if (n == "expect-no-host") {
        if (host.HasCall(a[0])) {
            found = HostCallsText(host);
            return false;
        }
    } else if (n == "expect-no-object") {
        auto objs = FindAtPath(a[0]);
        if (!objs.empty()) {
            // Inactive objects count as well, so hiding an object does not meet expect-no-object.
            // The note "(inactive)" is added when none of those found is active.
            found = std::to_string(objs.size()) + (objs.size() == 1 ? " object" : " objects") + " at " + Quoted(a[0]) +
                    (std::any_of(objs.begin(), objs.end(), [](GameObject* g) { return g->activeInHierarchy(); })
                         ? ""
                         : " (inactive)");
            return false;
        }
    } else if (n == "expect-count") {
        int count = 0;
        // Compares the object's own name and not a path, so matches under different parents are
        // added together. Inactive objects and those about to be destroyed are left out.
        for (GameObject* g : World::Get().Objects())
            if (!g->isPendingDestroy() && g->activeInHierarchy() && g->name() == a[0]) ++count;
        if (count != ToInt(a[1])) {
            found = "found " + std::to_string(count) + " active " + Quoted(a[0]);
            return false;
        }
    } else if (n == "expect-near") {
        auto objs = FindAtPath(a[0]);
        if (objs.empty()) {
            found = "no object at " + Quoted(a[0]);
            return false;
        }
        // The first active one, as tap-object takes; an inactive object still has its place.
        auto active = std::find_if(objs.begin(), objs.end(), [](GameObject* g) { return g->activeInHierarchy(); });
        const Vector3 at = (active != objs.end() ? *active : objs.front())->transform()->position();
        // Five arguments are path, X, Y, Z and tolerance; with four there is no Z and depth is
        // ignored. So "expect-near Ball 1 2 0.5" accepts a ball at (1.3, 2.4, 90), whose distance
        // in the plane is about 0.5.
        const bool withZ = a.size() == 5;
        const float tolerance = ToFloat(a.back());
        const float dx = at.x - ToFloat(a[1]), dy = at.y - ToFloat(a[2]), dz = withZ ? at.z - ToFloat(a[3]) : 0.0f;
        // Written as "not within" so that a NaN position fails instead of passing. A distance
        // equal to the tolerance passes.
        if (!(std::sqrt(dx * dx + dy * dy + dz * dz) <= tolerance)) {
            found =
                "found at (" + FloatText(at.x) + ", " + FloatText(at.y) + (withZ ? ", " + FloatText(at.z) : "") + ")";
            return false;
        }
    } else if (n == "clear-host") {
        host.Clear();
    } else if (n == "screenshot") {
        if (!Graphics::WritePng(a[0])) {
            found = "the frame could not be written to " + Quoted(a[0]);
            return false;
        }
    } else if (n == "dump") {
        std::string tree;
        if (!ui::Dump(tree, found)) return false;
        out << tree;
        // Ends the tree with a line break, so that whatever is written next starts on its own
        // line.
        if (!tree.empty() && tree.back() != '\n') out << '\n';
    }
    return true;
}

}  // namespace

// Walks the line once with two flags. quoted says whether blanks and # are plain characters;
// inWord says whether a word has begun, even one with no characters yet, which is how a pair of
// quotes with nothing between them still makes an empty word. Quotes may open in the middle of a
// word: a"b c"d gives the single word ab cd.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::string cur;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char ch = line[i];
        if (quoted) {
            // Inside quotes a backslash is special just before a quote or another backslash;
            // elsewhere it stays as written, so "a\b" keeps it.
            if (ch == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                cur += line[++i];
            } else if (ch == '"') {
                quoted = false;
            } else {
                cur += ch;
            }
            continue;
        }
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f') {
            if (inWord) words.push_back(std::move(cur));
            // A moved-from string has unspecified contents, so it is emptied before the next word
            // is gathered.
            cur.clear();
            inWord = false;
            continue;
        }
        // Inside a word # is an ordinary character: "a#b" is one word, while "a #b" is the word a
        // and a comment.
        if (ch == '#' && !inWord) break;
        inWord = true;
        if (ch == '"') quoted = true;
        else cur += ch;
    }
    // The line has ended inside quotes. ParseScript hands over one line at a time, so a quoted
    // text cannot run on to the next.
    if (quoted) {
        error = "unterminated quote";
        return false;
    }
    if (inWord) words.push_back(std::move(cur));
    return true;
}

bool ParseScript(const std::string& text, const std::string& sourceName, Script& out, std::string& error) {
    // Clears what an earlier parse left. After a failure out holds the commands before the bad
    // line, so callers must go by the result.
    out = Script{};
    out.sourceName = sourceName;
    if (text.find('\0') != std::string::npos) {
        error = sourceName + ": not a text file (contains NUL bytes)";
        return false;
    }
    // A byte-order mark (some editors write one) is not part of the first command.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // rfind from position 0 tests just the start of the text, without searching the rest.
    std::istringstream in(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number in a message is the one an editor
        // shows.
        ++number;
        // getline cuts at the line feed, so a file with Windows line ends leaves a carriage return
        // that would show up in messages.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> words;
        std::string problem;
        if (!SplitWords(line, words, problem)) {
            error = sourceName + ":" + std::to_string(number) + ": " + problem;
            return false;
        }
        if (words.empty()) continue;
        ScriptCommand c;
        c.line = number;
        c.name = words[0];
        c.args.assign(words.begin() + 1, words.end());
        // There is at least one word, so a non-blank character is sure to be found. The indent
        // goes, but a trailing comment stays in the text.
        size_t b = line.find_first_not_of(" \t");
        c.text = line.substr(b);
        problem = CheckCommand(c);
        if (!problem.empty()) {
            error = sourceName + ":" + std::to_string(number) + ": " + problem;
            return false;
        }
        out.commands.push_back(std::move(c));
    }
    return true;
}

ScriptResult RunScript(const Script& script, Runner& runner, host::ScriptedHost& host, std::ostream& out) {
    ScriptResult r;
    for (const ScriptCommand& c : script.commands) {
        std::string found;
        bool ok = Execute(c, runner, host, out, found);
        // A frame check can stop the runner during a command that itself succeeded, so it is asked
        // after each one. Without this the rest of the script would go on with no frame running.
        // If the command failed by itself, its own message is kept.
        if (ok && runner.stopped() && runner.frameCheck()) {
            ok = false;
            found = "check: " + runner.frameCheck()->failure();
        }
        if (!ok) {
            r.passed = false;
            r.failedLine = c.line;
            // For example "demo.txt:7: expect-int coins 5: found int 3".
            r.message = script.sourceName + ":" + std::to_string(c.line) + ": " + ShownLine(c.text) + ": " + found;
            return r;
        }
    }
    return r;
}

std::vector<GameObject*> FindAtPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        // "Canvas/Panel/Button" gives three parts. A slash at the end gives an empty last part,
        // which then matches just children with an empty name.
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    std::vector<GameObject*> out;
    // An empty path or one with a leading slash has no first name to look for, so nothing is
    // found.
    if (parts.empty() || parts[0].empty()) return out;
    // The search starts at objects of the first name at any depth, not just at roots. Results
    // follow the world's order and then the order of children, and ResolveCenter and expect-near
    // rely on that when they take the first active one.
    for (GameObject* g : World::Get().Objects()) {
        if (g->isPendingDestroy() || g->name() != parts[0]) continue;
        std::vector<GameObject*> level{g};
        // Goes down one name at a time and keeps every match: two Panels under one Canvas are both
        // searched for Button. It stops early once a level is empty.
        for (size_t i = 1; i < parts.size() && !level.empty(); ++i) {
            std::vector<GameObject*> next;
            for (GameObject* p : level)
                for (Transform* ch : p->transform()->children())
                    if (!ch->gameObject()->isPendingDestroy() && ch->gameObject()->name() == parts[i])
                        next.push_back(ch->gameObject());
            level = std::move(next);
        }
        out.insert(out.end(), level.begin(), level.end());
    }
    return out;
}

}  // namespace platform::headless
