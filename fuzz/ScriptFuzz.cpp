// The automation script reader takes any file a user points it at.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/headless/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    platform::headless::Script script;
    std::string error;
    bool ok = platform::headless::ParseScript(text, "fuzz.txt", script, error);
    if (!ok && error.empty()) __builtin_trap();  // a rejected script always says why
    std::vector<std::string> words;
    size_t nl = text.find('\n');
    platform::headless::SplitWords(text.substr(0, nl), words, error);
    return 0;
}
