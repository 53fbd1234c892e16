#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/services/DateTime.h"
#include "platform/services/Paths.h"

// Device services behind small static interfaces. Each records what was asked (tests read the
// records) and reports to a hook that a front end may install; keep-screen-awake is Screen in
// platform/input/Input.h.
namespace platform {

class Vibration {
public:
    static void Vibrate(int milliseconds = 400);  // clamped to [1, 5000]
    static int count();
    static int lastMilliseconds();
    static void SetHook(std::function<void(int ms)> hook);  // the desktop shows a notice
    static void ResetForTests();
};

// Names follow the usual system-language list; games compare these values.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

class Device {
public:
    static SystemLanguage language();
    static std::string languageName();  // "English"
    static std::string languageCode();  // "en"
    // By name ("German") or code ("de", "de-AT", "zh-Hans"); unknown text gives Unknown and logs.
    static void SetLanguage(const std::string& nameOrCode);
    static void SetLanguage(SystemLanguage l);
    // Reads "--language X" or "--language=X" from the command line, if present.
    static void ParseArgs(int argc, const char* const* argv);
    static std::string NameOf(SystemLanguage l);
    static std::string CodeOf(SystemLanguage l);
    static bool Parse(const std::string& nameOrCode, SystemLanguage& out);
};

// Opens http(s) links only; anything else is refused with a log line. The default opener only
// records (headless, tests); the desktop installs OpenWithSystem, which starts xdg-open with the
// URL as one argument, never through a shell.
class WebLink {
public:
    static bool Open(const std::string& url);
    static bool IsAllowed(const std::string& url);
    static const std::vector<std::string>& Opened();
    static void SetOpener(std::function<void(const std::string&)> opener);
    static void OpenWithSystem(const std::string& url);
    static void ResetForTests();
};

// Writes the frame's image once the frame is complete (after end-of-frame routines). The name is
// reduced to a plain file name inside Paths::DataDir(); the callback gets success and the path.
class Screenshot {
public:
    using Done = std::function<void(bool ok, const std::string& path)>;
    static std::string CaptureAtEndOfFrame(const std::string& fileName, Done done = nullptr);  // returns the path
    static int pendingCount();
};

// What a share chooser takes: a message, a subject, the chooser's title, a link and an image file with
// its type. Empty fields are left out.
struct ShareRequest {
    enum class Kind { Text, Image } kind = Kind::Text;  // Image when an image path is given
    std::string text{};
    std::string subject{};
    std::string title{};
    std::string link{};
    std::string path{};  // image file
    std::string mime{};  // the content type
    // A field by its script name: "text", "subject", "title", "link", "image" (the path), "type";
    // false for any other name.
    bool Field(const std::string& name, std::string& out) const;
    // One line per given field, for a notice that shows the whole request.
    std::vector<std::string> NoticeLines() const;
};
// The app's share sheet. Requests are recorded and handed to the hook (the stand-in host shows them).
class Share {
public:
    static void Text(const std::string& text);
    // The file must exist; the mime type must be image/*, otherwise image/png is assumed.
    static bool Image(const std::string& path, const std::string& mime = "image/png");
    // Every field as given; the image path is passed on as it is (the chooser reports a missing file).
    // With an image the type must be image/* (else image/png); without one it defaults to text/plain.
    // A request with nothing in it is refused.
    static bool Send(ShareRequest request);
    static const std::vector<ShareRequest>& Requests();
    static void SetHandler(std::function<void(const ShareRequest&)> handler);
    static void ResetForTests();

    // The share window: each request opens it (opened is raised before the handler sees the request)
    // until Close(), which the front end calls when the person dismisses it (the desktop stand-in closes
    // it once it has shown the request). A request while it is open keeps it open without raising again.
    static bool windowOpen();
    static void Close();  // raises closed once; nothing when no window is open
    static Event<>& opened();
    static Event<>& closed();
};

// Language tables from content. Get falls back to the English table, then to the key itself.
class Localization {
public:
    static void Register(const std::string& language, std::map<std::string, std::string> table);
    static const std::string& language();                  // defaults to Device::languageName() on first use
    static void SetLanguage(const std::string& language);  // raises changed when it differs
    static bool HasLanguage(const std::string& language);
    static std::string Get(const std::string& key);
    static bool Has(const std::string& key);
    static Event<const std::string&>& changed();
    static void ResetForTests();
};

// The platform's player sign-in: there is none, so the callback hears false on the next frame.
class PlayerSignIn {
public:
    static void Authenticate(std::function<void(bool success)> callback);
    static bool authenticated() { return false; }
};

// Analytics sink: nothing leaves the device; events are kept (bounded) for tests.
struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> params;
};
class Analytics {
public:
    static void Log(const std::string& event, std::map<std::string, std::string> params = {});
    static const std::vector<AnalyticsEvent>& Events();
    static void ResetForTests();
};

}  // namespace platform
