#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::host {

// One outgoing call to the host activity: a method name and at most one int or string argument.
struct HostCall {
    std::string method;
    std::variant<std::monostate, int, std::string> arg;
    std::string ArgText() const;  // "" / decimal / the string
};

// The host side of the app. Outgoing calls go through Call; the host answers later, always as a
// named method with one string (or none) sent to an object of the active scene ("Main Camera").
// Answers are queued and delivered at the start of the next tick. Host answers are untrusted text.
class Bridge {
public:
    virtual ~Bridge() = default;
    virtual void Call(const std::string& method) = 0;
    virtual void Call(const std::string& method, int arg) = 0;
    virtual void Call(const std::string& method, const std::string& arg) = 0;

    // The bridge in use (a scripted host unless a front end installs another).
    static Bridge& Current();
    static void Install(std::shared_ptr<Bridge> bridge);

    // Queues an answer: SendMessage(objectName, method, arg) at the start of the next tick. An
    // absent object or method is logged and dropped.
    static void Answer(const std::string& objectName, const std::string& method);
    static void Answer(const std::string& objectName, const std::string& method, const std::string& arg);
    // Answers dropped so far (absent object or method) and why the last one was: a script's answer
    // that reached nobody fails its line.
    static int DroppedAnswers();
    static const std::string& LastDropped();
};

// The phone's back key, as both front ends deliver it: the engine sees Escape down for one frame,
// and the host sends "GameExit" (no argument) to "Main Camera" at the start of the next tick.
void BackKey();

// Untrusted text made safe for one log line: bytes that are not whole UTF-8 characters, and the
// characters that reorder, hide or break what a terminal shows (by Unicode general category:
// controls, format characters, line and paragraph separators), escaped; long text cut.
std::string Printable(const std::string& text, size_t maxBytes = 80);

}  // namespace platform::host
