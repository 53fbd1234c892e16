// A store that another version of the app wrote: every key a scene may read holds a value of any
// type, then a registered scene is loaded and runs a few frames.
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
    while (!in.empty()) {
        const std::string& k = keys[(in.U8() | (in.U8() << 8)) % keys.size()];
        switch (in.U8() % 4) {
            case 0: Store::DeleteKey(k); break;
            case 1: Store::SetInt(k, in.Int()); break;
            case 2: Store::SetFloat(k, in.Float()); break;
            case 3: Store::SetString(k, in.Text()); break;
        }
    }
    if (!SceneManager::LoadImmediately(scene)) return 0;
    fuzz::Frames(8);
    Application::ClearQuit();
    return 0;
}
