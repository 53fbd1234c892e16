/*
 * Declares static helpers for doubles and flags kept under string keys, readings of the current
 * time, times recorded per action, and scene loading. Nothing here needs an instance.
 */
#pragma once
#include <string>

namespace knife {

// Small stored-value and scene helpers of the knife framework.
class CUtils {
public:
    static void SetDouble(const std::string& key, double value);
    // The default is 0, so a caller that must tell a missing key from a stored 0 has to pass its
    // own.
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static std::string DoubleToString(double v);
    static double StringToDouble(const std::string& s);  // empty or unreadable text gives 0
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static double GetCurrentTime();  // local seconds since 1970
    static double GetCurrentTimeInDays();
    static double GetCurrentTimeInMills();
    static void SetActionTime(const std::string& action);
    static void SetActionTime(const std::string& action, double time);
    static double GetActionTime(const std::string& action);
    static double GetActionDeltaTime(const std::string& action);
    // time is a whole number, although SetActionTime takes a double.
    static bool IsActionAvailable(const std::string& action, int time, bool availableFirstTime = true);
    static void LoadScene(int buildIndex, bool useScreenFader);
    static void ReloadScene(bool useScreenFader);
};

}  // namespace knife
