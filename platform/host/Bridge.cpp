#include "platform/host/Bridge.h"

#include <utf8proc.h>

#include <cstdint>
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

int dropped = 0;
std::string& lastDropped() {
    static std::string s;
    return s;
}

void Drop(const std::string& why) {
    ++dropped;
    lastDropped() = why;
    Log::Warn(why);
}

void Deliver(const std::string& objectName, const std::string& method, const MethodArg& arg, bool hasArg) {
    std::string shown = hasArg ? " (\"" + Printable(std::get<std::string>(arg)) + "\")" : std::string();
    GameObject* go = GameObject::Find(objectName);
    if (!go) {
        Drop("host answer \"" + Printable(method) + "\"" + shown + " dropped: no active object \"" +
             Printable(objectName) + "\"");
        return;
    }
    if (!go->SendMessage(method, arg))
        Drop("host answer \"" + Printable(method) + "\"" + shown + " dropped: \"" + Printable(objectName) +
             "\" has no component taking it");
}

}  // namespace

std::string HostCall::ArgText() const {
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    return {};
}

Bridge& Bridge::Current() { return *current(); }

int Bridge::DroppedAnswers() { return dropped; }
const std::string& Bridge::LastDropped() { return lastDropped(); }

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

namespace {

// Length of the well-formed UTF-8 sequence that starts at text[i] (overlong forms, surrogates and
// code points past U+10FFFF are not), 0 if there is none.
size_t Utf8Length(const std::string& text, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = at(i);
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + len > text.size() || at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if ((at(i + k) & 0xC0) != 0x80) return 0;
    return len;
}

// The code point of a well-formed sequence of `len` bytes at text[i].
int32_t CodePoint(const std::string& text, size_t i, size_t len) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    int32_t cp = at(0) & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (at(k) & 0x3F);
    return cp;
}

// Controls, format characters (direction marks, embeddings and isolates, joiners, the soft hyphen,
// tags) and the line and paragraph separators reorder, hide or break what a terminal shows. The
// category comes from the Unicode tables of utf8proc, so new format characters are known with it.
bool Hidden(int32_t cp) {
    switch (utf8proc_category(cp)) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return true;
        default: return false;
    }
}

void Escape(std::string& out, unsigned char c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", c);
    out += buf;
}

}  // namespace

std::string Printable(const std::string& text, size_t maxBytes) {
    std::string out;
    size_t n = text.size() < maxBytes ? text.size() : maxBytes;
    // Do not cut inside a UTF-8 sequence.
    for (int k = 0; k < 3 && n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80; ++k) --n;
    for (size_t i = 0; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            Escape(out, c);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (size_t len = Utf8Length(text, i); len > 0 && i + len <= n && !Hidden(CodePoint(text, i, len))) {
            // Whole visible characters pass; the hidden ones are escaped byte by byte.
            out.append(text, i, len);
            i += len - 1;
        } else {
            Escape(out, c);  // a byte that is not part of a whole UTF-8 character
        }
    }
    if (n < text.size()) out += "...";
    return out;
}

}  // namespace platform::host
