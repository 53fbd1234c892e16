// A store that another version of the app wrote: every key a scene may read holds a value of any
// type, then a registered scene is loaded and played: the rest of the input is taps, holds, drags
// and back keys, so a stored value reaches the code that adds to it or spends it.
#include <algorithm>
#include <set>

#include "fuzz/FuzzSupport.h"

using namespace platform;

namespace {

// String literals of the shell, the games and their content: every literal key is among them.
const char* const kLiterals[] = {
#include "FuzzKeys.inc"
};

std::vector<std::string> keys;
std::vector<std::string> scenes;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpEngine();
    std::set<std::string> found(std::begin(kLiterals), std::end(kLiterals));
    scenes = SceneManager::SceneNames();
    // Keys built at run time ("level" + n) show up once a scene has written them.
    for (const std::string& s : scenes) {
        fuzz::FreshWorld();
        SceneManager::LoadImmediately(s);
        fuzz::Frames(5);
        for (auto& k : Store::Keys()) found.insert(k);
    }
    keys.assign(found.begin(), found.end());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (scenes.empty()) return 0;
    fuzz::Input in(data, size);
    const std::string& scene = scenes[in.U8() % scenes.size()];
    uint8_t fill = in.U8();
    fuzz::FreshWorld(fill);
    // Every key gets a value of some type from a small set of troublesome ones; then the input's own
    // records override chosen keys with arbitrary values.
    static const int kInts[] = {0, 1, -1, 2, 99, 100000, 2147483647, -2147483647 - 1};
    static const float kFloats[] = {0.0f, -1.0f, 1e30f, -1e30f, 1e-30f, __builtin_inff(), __builtin_nanf("")};
    static const char* const kTexts[] = {"", "|", "1|2", "True", "AQAAAA==", "x", "\xff\xfe", "9999/99/99 99:99:99"};
    uint64_t r = 0x9E3779B97F4A7C15ull * (fill + 1);
    for (const std::string& k : keys) {
        r ^= r << 13, r ^= r >> 7, r ^= r << 17;
        switch (r % 4) {
            case 0: break;
            case 1: Store::SetInt(k, kInts[(r >> 8) % 8]); break;
            case 2: Store::SetFloat(k, kFloats[(r >> 8) % 7]); break;
            case 3: Store::SetString(k, kTexts[(r >> 8) % 8]); break;
        }
    }
    // Records until one whose operation byte is 0xF0 or more: the rest of the input is play.
    while (!in.empty()) {
        const std::string& k = keys[(in.U8() | (in.U8() << 8)) % keys.size()];
        const uint8_t op = in.U8();
        if (op >= 0xF0) break;
        switch (op % 4) {
            case 0: Store::DeleteKey(k); break;
            case 1: Store::SetInt(k, in.Int()); break;
            case 2: Store::SetFloat(k, in.Float()); break;
            case 3: Store::SetString(k, in.Text()); break;
        }
    }
    if (!SceneManager::LoadImmediately(scene)) return 0;
    headless::Runner run;
    run.Step(8);
    // Three bytes an action: what, and where on a 16 x 16 grid of the screen.
    for (int actions = 0; !in.empty() && actions < 64 && !Application::quitRequested(); ++actions) {
        const uint8_t what = in.U8(), at = in.U8(), to = in.U8();
        auto point = [](uint8_t cell) {
            return Vector2((static_cast<float>(cell & 15) + 0.5f) * static_cast<float>(Screen::width()) / 16,
                           (static_cast<float>(cell >> 4) + 0.5f) * static_cast<float>(Screen::height()) / 16);
        };
        switch (what % 6) {
            case 0:
            case 1: run.Tap(point(at)); break;
            case 2: run.Hold(point(at), static_cast<float>(to % 60 + 1) / 60.0f); break;
            case 3: run.Drag(point(at), point(to), static_cast<float>(to % 30 + 2) / 60.0f); break;
            case 4: run.Back(); break;
            case 5: run.Step(to % 90 + 1); break;
        }
    }
    Application::ClearQuit();
    return 0;
}
