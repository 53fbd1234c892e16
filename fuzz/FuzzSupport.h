#pragma once
// Shared by the libFuzzer targets: reading an input as a stream of small values, and an engine set
// up once per process (in-memory store, scripted host, quiet log, every module registered).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/lib/Modules.h"
#include "platform/Engine.h"
#include "platform/headless/Engine.h"
#include "platform/headless/Runner.h"
#include "platform/host/ScriptedHost.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"
#include "platform/store/Store.h"

namespace fuzz {

// Reads what is there; past the end every read gives zeros or empty text, so any input is valid.
class Input {
public:
    Input(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool empty() const { return p_ >= end_; }
    uint8_t U8() { return empty() ? 0 : *p_++; }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(U8()) << (8 * i);
        return v;
    }
    int Int() { return static_cast<int>(U32()); }
    float Float() {
        uint32_t u = U32();
        float f;
        std::memcpy(&f, &u, sizeof f);
        return f;
    }
    // A length byte, then that many bytes (fewer at the end).
    std::string Text() {
        size_t n = U8();
        return Bytes(n);
    }
    std::string Bytes(size_t n) {
        size_t left = static_cast<size_t>(end_ - p_);
        if (n > left) n = left;
        std::string s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }
    std::string Rest() { return Bytes(static_cast<size_t>(end_ - p_)); }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

inline void SetUpEngine() {
    static bool done = false;
    if (done) return;
    done = true;
    platform::Log::SetSink([](platform::LogLevel, const std::string&) {});
    platform::headless::EngineOptions o;
    o.seed = 1;
    o.registerModules = app::RegisterModules;
    platform::headless::Engine::Init(o);
}

// A fresh world, store and host for one input, and the records the services keep emptied: nothing
// an input leaves behind may build up over millions of them.
inline void FreshWorld(uint64_t seed = 1) {
    platform::World::Get().Reset();
    platform::Time::ResetForTests();
    platform::Input::Reset();
    platform::Application::ClearQuit();
    platform::Store::OpenInMemory();
    platform::Random::InitState(seed);
    if (auto* host = dynamic_cast<platform::host::ScriptedHost*>(&platform::host::Bridge::Current())) host->Clear();
    platform::Vibration::ResetForTests();
    platform::WebLink::ResetForTests();
    platform::Share::ResetForTests();
    platform::Analytics::ResetForTests();
}

inline void Frames(int n) {
    platform::headless::Runner r;
    r.Step(n);
}

}  // namespace fuzz
