#pragma once
#include <optional>
#include <string>
#include <vector>

namespace shell {

// Bools and int arrays in the store, in the forms other builds of the app read back:
// a bool is the int 1 or 0; an int array is the Base64 text of one type byte (1) followed by every
// element as a little-endian 32-bit word.
class StoreHelper {
public:
    static void SetBool(const std::string& key, bool value);
    // True only when the stored int is 1; the default when the key is missing.
    static bool GetBool(const std::string& key, bool defaultValue = false);

    static bool SetIntArray(const std::string& key, const std::vector<int>& values);
    // A missing key or a text that is not an int array gives an empty array.
    static std::vector<int> GetIntArray(const std::string& key);
    // A missing key or an unreadable text gives defaultSize copies of defaultValue.
    static std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);

    // The stored form itself.
    static std::string EncodeIntArray(const std::vector<int>& values);
    static std::optional<std::vector<int>> DecodeIntArray(const std::string& text);
};

}  // namespace shell
