#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace shell {

// Arrays and vectors kept in one string value of the store. The texts are read back by later runs:
// ints as decimal text and floats in their shortest text, joined with '|'; bools as "True"/"False"
// joined with '|'; strings joined with a separator; a vector as the float array x|y|z.
// Set operations return false (storing nothing) for an empty array. A stored text that does not read
// back as the element type gives an empty array as a whole, never part of one.
class PlayerPrefsExtend {
public:
    static bool SetIntArray(const std::string& key, const std::vector<int>& values);
    static std::vector<int> GetIntArray(const std::string& key);
    static std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);

    static bool SetFloatArray(const std::string& key, const std::vector<float>& values);
    static std::vector<float> GetFloatArray(const std::string& key);
    static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int defaultSize);

    static bool SetBoolArray(const std::string& key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);

    static bool SetStringArray(const std::string& key, char separator, const std::vector<std::string>& values);
    static bool SetStringArray(const std::string& key, const std::vector<std::string>& values);
    static std::vector<std::string> GetStringArray(const std::string& key, char separator);
    static std::vector<std::string> GetStringArray(const std::string& key);
    static std::vector<std::string> GetStringArray(const std::string& key, char separator,
                                                   const std::string& defaultValue, int defaultSize);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                   int defaultSize);

    static bool SetVector3(const std::string& key, const platform::Vector3& value);
    static platform::Vector3 GetVector3(const std::string& key);
};

}  // namespace shell
