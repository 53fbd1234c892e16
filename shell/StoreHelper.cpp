/*
 * Turns bools and int arrays into values the key-value store can hold, and back. An array is
 * packed into bytes behind a type tag and written as Base64 text; reading reverses both steps and
 * checks each, so a text that fails either one gives no value. The getters turn that into an empty
 * or default array and log a warning, while a missing key takes the same fallback silently. No
 * state is kept here between calls.
 */
#include "shell/StoreHelper.h"

#include <cstdint>

#include "platform/core/Log.h"
#include "platform/host/Bridge.h"
#include "platform/store/Store.h"

namespace shell {
namespace {
using platform::Store;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kIntArrayType = 1;

std::string Base64(const std::vector<uint8_t>& in) {
    std::string out;
    // Every started group of three bytes becomes four characters, so 5 bytes reserve 8.
    out.reserve((in.size() + 2) / 3 * 4);
    for (size_t i = 0; i < in.size(); i += 3) {
        uint32_t n = static_cast<uint32_t>(in[i]) << 16;
        if (i + 1 < in.size()) n |= static_cast<uint32_t>(in[i + 1]) << 8;
        if (i + 2 < in.size()) n |= in[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < in.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < in.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Strict decoding: the length must be a multiple of four, and line breaks or other foreign
// characters fail. Empty text decodes to zero bytes, which is why DecodeIntArray checks for that
// itself.
std::optional<std::vector<uint8_t>> FromBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    for (size_t i = 0; i < text.size(); i += 4) {
        int pad = 0;
        uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            int v;
            if (c == '=') {
                // Padding only at the very end, at most two characters.
                if (i + 4 != text.size() || k < 2) return std::nullopt;
                ++pad;
                v = 0;
            } else {
                // Once a '=' has been seen, only another '=' may follow in the group, so "AQ=A"
                // fails.
                if (pad) return std::nullopt;
                v = Sextet(c);
                if (v < 0) return std::nullopt;
            }
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}
}  // namespace

void StoreHelper::SetBool(const std::string& key, bool value) { Store::SetInt(key, value ? 1 : 0); }

bool StoreHelper::GetBool(const std::string& key, bool defaultValue) {
    // The default serves only a missing key; a stored 2 reads as false even when the default is
    // true.
    if (!Store::HasKey(key)) return defaultValue;
    return Store::GetInt(key, defaultValue ? 1 : 0) == 1;
}

// For example, {1} becomes the bytes 1, 1, 0, 0, 0 and the text "AQEAAAA=". An empty array still
// has its type byte and gives "AQ==".
std::string StoreHelper::EncodeIntArray(const std::vector<int>& values) {
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + values.size() * 4);
    bytes.push_back(kIntArrayType);
    for (int v : values) {
        uint32_t u = static_cast<uint32_t>(v);
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<uint8_t>(u >> (8 * b)));
    }
    return Base64(bytes);
}

std::optional<std::vector<int>> StoreHelper::DecodeIntArray(const std::string& text) {
    auto bytes = FromBase64(text);
    // The empty check must come before the type byte is read and before size() - 1, which would
    // wrap around at zero.
    if (!bytes || bytes->empty() || (*bytes)[0] != kIntArrayType || (bytes->size() - 1) % 4 != 0) return std::nullopt;
    std::vector<int> out;
    for (size_t i = 1; i < bytes->size(); i += 4) {
        uint32_t u = 0;
        for (int b = 0; b < 4; ++b) u |= static_cast<uint32_t>((*bytes)[i + b]) << (8 * b);
        out.push_back(static_cast<int>(u));
    }
    return out;
}

bool StoreHelper::SetIntArray(const std::string& key, const std::vector<int>& values) {
    Store::SetString(key, EncodeIntArray(values));
    return true;
}

std::vector<int> StoreHelper::GetIntArray(const std::string& key) {
    if (!Store::HasKey(key)) return {};
    std::string text = Store::GetString(key);
    auto v = DecodeIntArray(text);
    if (!v) {
        platform::Log::Warn("stored ", key, " is not an int array: ", platform::host::Printable(text));
        return {};
    }
    return *v;
}

std::vector<int> StoreHelper::GetIntArray(const std::string& key, int defaultValue, int defaultSize) {
    std::optional<std::vector<int>> v;
    if (Store::HasKey(key)) v = DecodeIntArray(Store::GetString(key));
    if (v) return *v;
    if (Store::HasKey(key)) platform::Log::Warn("stored ", key, " is not an int array; using defaults");
    // A zero or negative size gives an empty array; cast to size_t, a negative one would become
    // huge.
    return defaultSize > 0 ? std::vector<int>(static_cast<size_t>(defaultSize), defaultValue) : std::vector<int>{};
}

}  // namespace shell
