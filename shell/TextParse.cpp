/*
 * Parses bools, ints and floats from text and writes floats back. Each parser trims first, then
 * must use up the whole remaining text, so "12x" yields no value instead of 12. Character tests
 * are plain ASCII comparisons, independent of the locale.
 */
#include "shell/TextParse.h"

#include <charconv>
#include <cmath>

namespace shell {
namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Only `a` is folded to lower case, so `b` must be given in lower case. The final check needs both
// to end together, which rejects "tru" and "truex".
bool EqualsNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != b[i]) return false;
    }
    return i == a.size() && !b[i];
}
}  // namespace

std::optional<bool> TextParse::Bool(const std::string& text) {
    std::string t = Trim(text);
    if (EqualsNoCase(t, "true")) return true;
    if (EqualsNoCase(t, "false")) return false;
    return std::nullopt;
}

std::optional<int> TextParse::Int(const std::string& text) {
    std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        i = 1;
    }
    if (i >= t.size()) return std::nullopt;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        v = v * 10 + (t[i] - '0');
        // Checking at each digit keeps long input from overflowing v. The limit is one above the
        // largest int so that "-2147483648" passes; a positive 2147483648 fails after the sign is
        // applied.
        if (v > 2147483648LL) return std::nullopt;
    }
    if (negative) v = -v;
    if (v > 2147483647LL || v < -2147483648LL) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<float> TextParse::Float(const std::string& text) {
    std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    const char* b = t.data();
    const char* e = b + t.size();
    // from_chars accepts a leading minus but no plus.
    if (*b == '+') ++b;
    float v = 0;
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e) return std::nullopt;
    return v;
}

std::string TextParse::FloatText(float value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(buf, r.ptr);
}

}  // namespace shell
