#include "platform/host/Bridge.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/host/ScriptedHost.h"
#include "platform/input/Input.h"

namespace platform::host {
namespace {

std::shared_ptr<Bridge>& current() {
    static std::shared_ptr<Bridge> b = std::make_shared<ScriptedHost>();
    return b;
}

void Deliver(const std::string& objectName, const std::string& method, const MethodArg& arg, bool hasArg) {
    std::string shown = hasArg ? " (\"" + Printable(std::get<std::string>(arg)) + "\")" : std::string();
    GameObject* go = GameObject::Find(objectName);
    if (!go) {
        Log::Warn("host answer ", Printable(method), shown, " dropped: no active object \"", Printable(objectName),
                  "\"");
        return;
    }
    if (!go->SendMessage(method, arg))
        Log::Warn("host answer ", Printable(method), shown, " dropped: \"", Printable(objectName),
                  "\" has no component taking it");
}

}  // namespace

std::string HostCall::ArgText() const {
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    return {};
}

Bridge& Bridge::Current() { return *current(); }

void Bridge::Install(std::shared_ptr<Bridge> bridge) {
    if (!bridge) {
        Log::Warn("host bridge: an empty bridge was not installed");
        return;
    }
    current() = std::move(bridge);
}

void Bridge::Answer(const std::string& objectName, const std::string& method) {
    World::Get().Post([objectName, method] { Deliver(objectName, method, MethodArg{}, false); });
}

void Bridge::Answer(const std::string& objectName, const std::string& method, const std::string& arg) {
    World::Get().Post([objectName, method, arg] { Deliver(objectName, method, MethodArg{arg}, true); });
}

void BackKey() {
    Input::KeyDown(KeyCode::Escape);
    Input::KeyUp(KeyCode::Escape);
    Bridge::Answer("Main Camera", "GameExit");
}

std::string Printable(const std::string& text, size_t maxBytes) {
    std::string out;
    size_t n = text.size() < maxBytes ? text.size() : maxBytes;
    // Do not cut inside a UTF-8 sequence.
    while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (n < text.size()) out += "...";
    return out;
}

}  // namespace platform::host
