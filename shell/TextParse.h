#pragma once
#include <optional>
#include <string>

namespace shell {

// The standard parsers that host answers and stored texts go through. Anything they do not accept
// yields no value, so a malformed text changes nothing.
class TextParse {
public:
    // "true" / "false" in any letter case, surrounding white space allowed.
    static std::optional<bool> Bool(const std::string& text);
    // Optional sign and decimal digits, surrounding white space allowed; out of int range fails.
    static std::optional<int> Int(const std::string& text);
    // A float in the form FloatText writes (also plain decimals and exponents); surrounding white space allowed.
    static std::optional<float> Float(const std::string& text);
    // The shortest decimal text that reads back as the same float ("0.5", "-3", "1e+20").
    static std::string FloatText(float value);
};

}  // namespace shell
