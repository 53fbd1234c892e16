/*
 * Packs arrays into single store strings and unpacks them again. A setter refuses an empty array,
 * joins its elements into one text and hands it to Store_, which reports a failed write through
 * its return value. The typed getters go through Read, which splits the text with Split and
 * converts each piece, while the string getters return the pieces as they are. The overloads that
 * take defaults look only at whether the key exists. No separator is escaped, so a string element
 * must not contain the one it is joined with.
 */
#include "shell/PlayerPrefsExtend.h"

#include <exception>
#include <optional>

#include "platform/core/Log.h"
#include "platform/host/Bridge.h"
#include "platform/store/Store.h"
#include "shell/TextParse.h"

namespace shell {
namespace {
using platform::Store;

// Keeps empty pieces, so n separators give n + 1 pieces: "a||b" gives "a", "" and "b", and an
// empty text gives one empty piece rather than none.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            // After a trailing separator start equals the text's length, which substr accepts, so
            // "1|" ends with an empty piece.
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

template <class T, class ToText>
std::string Join(const std::vector<T>& values, char sep, ToText toText) {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        // The separator goes before each element but the first; one at the end would come back
        // from Split as an extra empty piece.
        if (i) s += sep;
        s += toText(values[i]);
    }
    return s;
}

// Turns a standard exception from the store into a warning and false, so callers of the setters
// must check the result to learn that nothing was written.
bool Store_(const std::string& key, const std::string& text) {
    try {
        Store::SetString(key, text);
        return true;
    } catch (const std::exception& e) {
        platform::Log::Warn("PlayerPrefsExtend: could not store ", key, ": ", e.what());
        return false;
    }
}

// Reads the stored text split on '|' and converted piece by piece; one bad piece fails the whole read.
template <class T, class Parse>
std::vector<T> Read(const std::string& key, Parse parse) {
    // A missing key is a normal case and returns empty without the warning that unreadable text
    // gets.
    if (!Store::HasKey(key)) return {};
    std::string text = Store::GetString(key);
    std::vector<T> out;
    for (const std::string& piece : Split(text, '|')) {
        std::optional<T> v = parse(piece);
        if (!v) {
            platform::Log::Warn("PlayerPrefsExtend: stored ", key,
                                " does not read as an array: ", platform::host::Printable(text));
            // Pieces already converted are dropped with the bad one: for ints "1|x|3" gives an
            // empty array, not {1}.
            return {};
        }
        out.push_back(*v);
    }
    return out;
}

template <class T>
std::vector<T> Defaults(T value, int size) {
    // The sign is tested before the cast, because a negative size cast to size_t would ask for an
    // enormous vector.
    return size > 0 ? std::vector<T>(static_cast<size_t>(size), value) : std::vector<T>{};
}

// The scan refuses whitespace at any position, so the text that reaches TextParse::Bool contains
// none.
std::optional<bool> ParseTrueFalse(const std::string& s) {
    // "True"/"False" in any letter case; nothing around them.
    for (char c : s)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return std::nullopt;
    return TextParse::Bool(s);
}
}  // namespace

bool PlayerPrefsExtend::SetIntArray(const std::string& key, const std::vector<int>& values) {
    // An empty array would join to an empty text, which Split reads as one empty piece, so it
    // could not be told from a real element. The value already under the key stays.
    if (values.empty()) return false;
    return Store_(key, Join(values, '|', [](int v) { return std::to_string(v); }));
}

std::vector<int> PlayerPrefsExtend::GetIntArray(const std::string& key) {
    return Read<int>(key, [](const std::string& s) { return TextParse::Int(s); });
}

std::vector<int> PlayerPrefsExtend::GetIntArray(const std::string& key, int defaultValue, int defaultSize) {
    // Presence of the key decides, not whether its text is readable: a stored text that fails to
    // parse gives an empty array and the defaults are not used.
    if (Store::HasKey(key)) return GetIntArray(key);
    return Defaults(defaultValue, defaultSize);
}

bool PlayerPrefsExtend::SetFloatArray(const std::string& key, const std::vector<float>& values) {
    if (values.empty()) return false;
    return Store_(key, Join(values, '|', [](float v) { return TextParse::FloatText(v); }));
}

std::vector<float> PlayerPrefsExtend::GetFloatArray(const std::string& key) {
    return Read<float>(key, [](const std::string& s) { return TextParse::Float(s); });
}

std::vector<float> PlayerPrefsExtend::GetFloatArray(const std::string& key, float defaultValue, int defaultSize) {
    if (Store::HasKey(key)) return GetFloatArray(key);
    return Defaults(defaultValue, defaultSize);
}

bool PlayerPrefsExtend::SetBoolArray(const std::string& key, const std::vector<bool>& values) {
    if (values.empty()) return false;
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) s += '|';
        s += values[i] ? "True" : "False";
    }
    return Store_(key, s);
}

std::vector<bool> PlayerPrefsExtend::GetBoolArray(const std::string& key) {
    // Each flag is collected as a char of 0 or 1, and the range constructor below turns the chars
    // back into bools.
    std::vector<char> raw = Read<char>(key, [](const std::string& s) -> std::optional<char> {
        auto b = ParseTrueFalse(s);
        if (!b) return std::nullopt;
        return static_cast<char>(*b);
    });
    return std::vector<bool>(raw.begin(), raw.end());
}

std::vector<bool> PlayerPrefsExtend::GetBoolArray(const std::string& key, bool defaultValue, int defaultSize) {
    if (Store::HasKey(key)) return GetBoolArray(key);
    if (defaultSize <= 0) return {};
    return std::vector<bool>(static_cast<size_t>(defaultSize), defaultValue);
}

bool PlayerPrefsExtend::SetStringArray(const std::string& key, char separator, const std::vector<std::string>& values) {
    if (values.empty()) return false;
    return Store_(key, Join(values, separator, [](const std::string& v) { return v; }));
}

bool PlayerPrefsExtend::SetStringArray(const std::string& key, const std::vector<std::string>& values) {
    return SetStringArray(key, '\n', values);
}

// There is no conversion that could fail here, so a key holding an empty text gives one empty
// string. The separator must be the one used for writing, or the pieces come out joined or cut
// differently.
std::vector<std::string> PlayerPrefsExtend::GetStringArray(const std::string& key, char separator) {
    if (!Store::HasKey(key)) return {};
    return Split(Store::GetString(key), separator);
}

std::vector<std::string> PlayerPrefsExtend::GetStringArray(const std::string& key) { return GetStringArray(key, '\n'); }

std::vector<std::string> PlayerPrefsExtend::GetStringArray(const std::string& key, char separator,
                                                           const std::string& defaultValue, int defaultSize) {
    if (Store::HasKey(key)) return GetStringArray(key, separator);
    return Defaults(defaultValue, defaultSize);
}

std::vector<std::string> PlayerPrefsExtend::GetStringArray(const std::string& key, const std::string& defaultValue,
                                                           int defaultSize) {
    return GetStringArray(key, '\n', defaultValue, defaultSize);
}

// The value has the plain float array format, so GetFloatArray can read the same key.
bool PlayerPrefsExtend::SetVector3(const std::string& key, const platform::Vector3& value) {
    return SetFloatArray(key, {value.x, value.y, value.z});
}

platform::Vector3 PlayerPrefsExtend::GetVector3(const std::string& key) {
    std::vector<float> f = GetFloatArray(key);
    // A missing key and an unreadable text both arrive here as an empty array and give the zero
    // vector, as "1|2" does. Values after the third are ignored.
    if (f.size() < 3) return platform::Vector3(0, 0, 0);
    return platform::Vector3(f[0], f[1], f[2]);
}

}  // namespace shell
