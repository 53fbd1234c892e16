/*
 * Provides vibration, device language, web links, screenshots, sharing, translated texts, sign-in
 * and analytics, with the state of each held in file-level variables. Vibrations, links and shares
 * are recorded and then passed to a hook if one is set, so a front end can act on them and a test
 * can read them back. Localization takes its first language from Device, so the device language
 * has to be set before the first text lookup. Screenshots and sign-in answers are handed to World
 * instead of being finished inside the call.
 */
#include "platform/services/Services.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Graphics.h"

namespace platform {

namespace {
// Appends to a list of limited length. A full list first loses its oldest half: at cap 1000 it
// drops 500 and ends with 501. Either step can move the elements, so references into the list
// don't survive a call.
template <class T>
void PushBounded(std::vector<T>& v, T item, size_t cap = 1000) {
    if (v.size() >= cap) v.erase(v.begin(), v.begin() + static_cast<long>(cap / 2));
    v.push_back(std::move(item));
}
std::string Lower(std::string s) {
    // The cast is needed because tolower is undefined for negative char values, which bytes above
    // 127 can be.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

// ---- vibration ----

namespace {
int vibrations = 0, lastVibration = 0;
std::function<void(int)> vibrationHook;
}  // namespace
void Vibration::Vibrate(int ms) {
    // Zero and negative lengths count as 1 ms. The call is counted and remembered even when no
    // hook is set.
    ms = std::clamp(ms, 1, 5000);
    ++vibrations;
    lastVibration = ms;
    if (vibrationHook) vibrationHook(ms);
}
int Vibration::count() { return vibrations; }
int Vibration::lastMilliseconds() { return lastVibration; }
void Vibration::SetHook(std::function<void(int)> hook) { vibrationHook = std::move(hook); }
// Clears the counters only; a hook that was set stays in place.
void Vibration::ResetForTests() { vibrations = lastVibration = 0; }

// ---- language ----

namespace {
struct LangRow {
    SystemLanguage id;
    const char* name;
    const char* code;
};
// Codes must be written in lower case: Parse lowers the input and the names, but compares the
// codes as they stand.
const LangRow kLanguages[] = {
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh-hans"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh-hant"},
    {SystemLanguage::Hindi, "Hindi", "hi"},
    {SystemLanguage::Unknown, "Unknown", ""},
};
SystemLanguage deviceLanguage = SystemLanguage::English;
}  // namespace

std::string Device::NameOf(SystemLanguage l) {
    for (auto& r : kLanguages)
        if (r.id == l) return r.name;
    return "Unknown";
}
std::string Device::CodeOf(SystemLanguage l) {
    for (auto& r : kLanguages)
        if (r.id == l) return r.code;
    return "";
}
bool Device::Parse(const std::string& text, SystemLanguage& out) {
    std::string t = Lower(text);
    std::replace(t.begin(), t.end(), '_', '-');
    // The empty check keeps an empty text from matching the empty code of the Unknown row.
    for (auto& r : kLanguages)
        if (!t.empty() && (t == Lower(r.name) || t == r.code)) return out = r.id, true;
    // These regions must be tried before the cut at the dash, which would turn "zh-tw" into plain
    // "zh" and so Chinese.
    if (t == "zh-cn" || t == "zh-sg") return out = SystemLanguage::ChineseSimplified, true;
    if (t == "zh-tw" || t == "zh-hk") return out = SystemLanguage::ChineseTraditional, true;
    size_t dash = t.find('-');
    // Drops the region and tries again: "pt_BR" becomes "pt-br", then "pt", which is Portuguese.
    // The part before the first dash holds no dash, so this recurses once at most.
    if (dash != std::string::npos && dash > 0) return Parse(t.substr(0, dash), out);
    return false;
}
SystemLanguage Device::language() { return deviceLanguage; }
std::string Device::languageName() { return NameOf(deviceLanguage); }
std::string Device::languageCode() { return CodeOf(deviceLanguage); }
void Device::SetLanguage(SystemLanguage l) { deviceLanguage = l; }
void Device::SetLanguage(const std::string& text) {
    SystemLanguage l;
    // l is read only after Parse succeeds, since Parse leaves it unset on failure. Unrecognised
    // text switches to Unknown and doesn't keep the previous language.
    if (Parse(text, l)) deviceLanguage = l;
    else {
        Log::Warn("Device: unknown language '", text, "'");
        deviceLanguage = SystemLanguage::Unknown;
    }
}
void Device::ParseArgs(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (!argv[i]) continue;
        std::string a = argv[i];
        // The separate form also consumes the next argument, hence the ++i; without a following
        // value it is ignored. In the joined form, 11 is the length of "--language=". When the
        // option is repeated, the last one wins.
        if (a == "--language" && i + 1 < argc && argv[i + 1]) SetLanguage(argv[++i]);
        else if (a.rfind("--language=", 0) == 0) SetLanguage(a.substr(11));
    }
}

// ---- web links ----

namespace {
std::vector<std::string> openedLinks;
std::function<void(const std::string&)> linkOpener;
}  // namespace

bool WebLink::IsAllowed(const std::string& url) {
    if (url.size() > 2048) return false;
    std::string head = Lower(url.substr(0, 8));
    size_t rest;
    if (head.rfind("https://", 0) == 0) rest = 8;
    else if (head.rfind("http://", 0) == 0) rest = 7;
    else return false;
    if (url.size() <= rest) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;  // no spaces or control characters
    return true;
}
bool WebLink::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warn("WebLink: refused a link that is not a plain http(s) URL");
        return false;
    }
    Log::Info("WebLink: open ", url);
    // Recorded before the opener runs. Without an opener the link is still recorded and the call
    // returns true.
    PushBounded(openedLinks, url);
    if (linkOpener) linkOpener(url);
    return true;
}
const std::vector<std::string>& WebLink::Opened() { return openedLinks; }
void WebLink::SetOpener(std::function<void(const std::string&)> opener) { linkOpener = std::move(opener); }
void WebLink::OpenWithSystem(const std::string& url) {
    // Checked again because this can be called directly, without going through Open.
    if (!IsAllowed(url)) return;
    // Double fork: the grandchild runs the opener and is adopted by init, so no zombie is left.
    pid_t child = fork();
    if (child < 0) {
        Log::Warn("WebLink: cannot start the link opener");
        return;
    }
    if (child == 0) {
        pid_t grand = fork();
        if (grand == 0) {
            char prog[] = "xdg-open";
            // execvp needs writable, NUL-terminated strings, so the URL is copied. It is passed as
            // one argument and no shell interprets it.
            std::vector<char> arg(url.begin(), url.end());
            arg.push_back('\0');
            char* argv[] = {prog, arg.data(), nullptr};
            execvp(prog, argv);
            // Reached only when execvp fails. _exit skips the exit handlers and stdio flushing
            // that the forked copy shares with the parent process.
            _exit(127);
        }
        _exit(grand < 0 ? 1 : 0);
    }
    int status = 0;
    // Waits only for the first child, which exits right after its own fork, so the caller isn't
    // held up while the opener runs.
    waitpid(child, &status, 0);
}
void WebLink::ResetForTests() {
    openedLinks.clear();
    linkOpener = nullptr;
}

// ---- screenshots ----

namespace {
struct PendingShot {
    std::string path;
    Screenshot::Done done;
};
std::vector<PendingShot> pendingShots;
// Stays true once set, so one end-of-frame hook serves all captures and no shot is written twice
// by a second hook.
bool shotHook = false;
}  // namespace

std::string Screenshot::CaptureAtEndOfFrame(const std::string& fileName, Done done) {
    // The name is cleaned here first to get "screenshot.png" as the fallback; DataFile's own
    // cleaning would fall back to "file". The returned path names a file that is not written until
    // the end of the frame.
    std::string path = Paths::DataFile(Paths::SanitizeFileName(fileName, "screenshot.png"));
    pendingShots.push_back({path, std::move(done)});
    if (!shotHook) {
        shotHook = true;
        World::Get().AddHook(Phase::EndOfFrame, [] {
            // The list is taken over before the loop, so a done callback may request another
            // capture: it goes into the fresh list and not into the one being walked.
            auto shots = std::move(pendingShots);
            // A moved-from vector has no guaranteed content, so it is emptied explicitly.
            pendingShots.clear();
            for (auto& s : shots) {
                // done is called for a failed write too, with ok false.
                bool ok = Graphics::WritePng(s.path);
                if (s.done) s.done(ok, s.path);
            }
        });
    }
    return path;
}
int Screenshot::pendingCount() { return static_cast<int>(pendingShots.size()); }

// ---- share ----

namespace {
std::vector<ShareRequest> shareRequests;
std::function<void(const ShareRequest&)> shareHandler;
bool shareWindowOpen = false;
void Report(ShareRequest r) {
    // Stored before any callback, so listeners of opened() already find the request in Requests().
    // The list holds at most 200.
    PushBounded(shareRequests, r, 200);
    // opened() fires only when the window goes from closed to open; a further request while it is
    // open reaches just the handler.
    if (!shareWindowOpen) {
        shareWindowOpen = true;
        Share::opened().Invoke();
    }
    // A copy: the handler may close the window or share again, which may move the list.
    ShareRequest shown = shareRequests.back();
    if (shareHandler) shareHandler(shown);
}
}  // namespace

bool Share::windowOpen() { return shareWindowOpen; }
void Share::Close() {
    if (!shareWindowOpen) return;
    // Lowered before the event, so a listener sees the window as closed and a nested Close returns
    // at once.
    shareWindowOpen = false;
    closed().Invoke();
}
Event<>& Share::opened() {
    static Event<> e;
    return e;
}
Event<>& Share::closed() {
    static Event<> e;
    return e;
}

void Share::Text(const std::string& text) { Send({.text = text}); }
bool Share::Image(const std::string& path, const std::string& mime) {
    std::error_code ec;
    // The ec overload reports file system errors as "not a regular file" instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        Log::Warn("Share: no image file at '", path, "'");
        return false;
    }
    return Send({.path = path, .mime = mime});
}
bool Share::Send(ShareRequest r) {
    if (r.text.empty() && r.subject.empty() && r.title.empty() && r.link.empty() && r.path.empty()) {
        Log::Warn("Share: an empty request is not shared");
        return false;
    }
    // Derived from path, so a kind set by the caller is overwritten. A request with both text and
    // a path counts as an image.
    r.kind = r.path.empty() ? ShareRequest::Kind::Text : ShareRequest::Kind::Image;
    r.mime = Lower(r.mime);
    if (r.kind == ShareRequest::Kind::Image) {
        // An image type must start with "image/": "IMAGE/JPEG" is kept as "image/jpeg", while
        // "text/html" with a path becomes "image/png". Text requests keep any type of 1 to 64
        // characters.
        if (r.mime.rfind("image/", 0) != 0 || r.mime.size() > 64) r.mime = "image/png";
    } else if (r.mime.empty() || r.mime.size() > 64) {
        r.mime = "text/plain";
    }
    Report(std::move(r));
    return true;
}
// Looks a value up by its outside name, where "image" gives path and "type" gives mime. A known
// but empty field still returns true; an unknown name leaves out unchanged.
bool ShareRequest::Field(const std::string& name, std::string& out) const {
    const std::pair<const char*, const std::string*> fields[] = {
        {"text", &text}, {"subject", &subject}, {"title", &title}, {"link", &link}, {"image", &path}, {"type", &mime}};
    for (const auto& [n, v] : fields)
        if (name == n) return out = *v, true;
    return false;
}
// One labelled line for each filled field, in a fixed order. The file is looked up again because
// it may have gone since the request: "Image: cat.png (image/png, no such file)".
std::vector<std::string> ShareRequest::NoticeLines() const {
    std::vector<std::string> lines;
    auto add = [&](const char* label, const std::string& v) {
        if (!v.empty()) lines.push_back(std::string(label) + v);
    };
    add("Shared via: ", title);
    add("Subject: ", subject);
    add("Text: ", text);
    add("Link: ", link);
    if (!path.empty()) {
        std::error_code ec;
        const bool there = std::filesystem::is_regular_file(path, ec);
        // A notice has room for a file name; the log keeps the full path.
        lines.push_back("Image: " + std::filesystem::path(path).filename().string() + " (" + mime +
                        (there ? ")" : ", no such file)"));
    }
    return lines;
}
const std::vector<ShareRequest>& Share::Requests() { return shareRequests; }
void Share::SetHandler(std::function<void(const ShareRequest&)> handler) { shareHandler = std::move(handler); }
void Share::ResetForTests() {
    shareRequests.clear();
    shareHandler = nullptr;
    // Closes the window without firing closed(), then drops the listeners of both events.
    shareWindowOpen = false;
    opened().Clear();
    closed().Clear();
}

// ---- localization ----

namespace {
std::map<std::string, std::map<std::string, std::string>> tables;
std::string currentLanguage;
bool languageChosen = false;
Event<const std::string&>& ChangedEvent() {
    static Event<const std::string&> e;
    return e;
}
}  // namespace

void Localization::Register(const std::string& language, std::map<std::string, std::string> table) {
    // Merges into a table already registered for the language: a repeated key takes the new text,
    // other keys stay.
    auto& t = tables[language];
    for (auto& [k, v] : table) t[k] = std::move(v);
}
const std::string& Localization::language() {
    // The device language is copied on the first read only; a later Device::SetLanguage doesn't
    // change the texts.
    if (!languageChosen) {
        currentLanguage = Device::languageName();
        languageChosen = true;
    }
    return currentLanguage;
}
void Localization::SetLanguage(const std::string& lang) {
    if (lang.empty()) {
        Log::Warn("Localization: empty language ignored");
        return;
    }
    // Must be worked out before the assignment below. Calling language() also settles the device
    // default first, so choosing that same language fires no event.
    bool differs = language() != lang;
    currentLanguage = lang;
    if (!HasLanguage(lang)) Log::Warn("Localization: no table for '", lang, "', English texts are used");
    if (differs) ChangedEvent().Invoke(currentLanguage);
}
bool Localization::HasLanguage(const std::string& lang) { return tables.count(lang) != 0; }
std::string Localization::Get(const std::string& key) {
    // Two rounds: the current language, then a null pointer that stands for English. A key found
    // in neither comes back as the text itself.
    for (const std::string* lang : {&language(), static_cast<const std::string*>(nullptr)}) {
        auto it = tables.find(lang ? *lang : std::string("English"));
        if (it == tables.end()) continue;
        auto k = it->second.find(key);
        if (k != it->second.end()) return k->second;
    }
    return key;
}
// Looks only at the current language, so it can be false for a key that Get still finds in
// English.
bool Localization::Has(const std::string& key) {
    auto it = tables.find(language());
    return it != tables.end() && it->second.count(key);
}
Event<const std::string&>& Localization::changed() { return ChangedEvent(); }
void Localization::ResetForTests() {
    tables.clear();
    // Makes the next language() call read the device language again.
    languageChosen = false;
    currentLanguage.clear();
    ChangedEvent().Clear();
}

// ---- sign-in, analytics ----

void PlayerSignIn::Authenticate(std::function<void(bool)> callback) {
    if (!callback) return;
    // Sign-in always answers false. The answer goes through World's queue and isn't given inside
    // this call.
    World::Get().Post([cb = std::move(callback)] { cb(false); });
}

namespace {
std::vector<AnalyticsEvent> analyticsEvents;
}
void Analytics::Log(const std::string& event, std::map<std::string, std::string> params) {
    // Events are only kept in memory, up to 1000, before the oldest half is dropped.
    PushBounded(analyticsEvents, AnalyticsEvent{event, std::move(params)});
}
const std::vector<AnalyticsEvent>& Analytics::Events() { return analyticsEvents; }
void Analytics::ResetForTests() { analyticsEvents.clear(); }

}  // namespace platform
