/*
 * Keeps doubles, flags and action times in the key-value store and reloads scenes. Doubles are
 * stored as text and flags as 0 or 1. The cooldown calls share one key per action, its name plus
 * "_time": SetActionTime writes it, and GetActionDeltaTime and IsActionAvailable measure from it.
 */
#include "games/knife/CUtils.h"

#include <charconv>
#include <cmath>

#include "platform/Engine.h"
#include "platform/services/DateTime.h"
#include "platform/store/Store.h"

namespace knife {

using namespace platform;

std::string CUtils::DoubleToString(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back exactly
    return std::string(buf, r.ptr);
}

double CUtils::StringToDouble(const std::string& s) {
    if (s.empty()) return 0;
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Text that does not parse, is out of range or is not finite gives 0. Trailing text is
    // ignored, so "12abc" gives 12.
    return r.ec == std::errc() && std::isfinite(v) ? v : 0;
}

void CUtils::SetDouble(const std::string& key, double value) { Store::SetString(key, DoubleToString(value)); }

double CUtils::GetDouble(const std::string& key, double defaultValue) {
    return StringToDouble(Store::GetString(key, DoubleToString(defaultValue)));
}

void CUtils::SetBool(const std::string& key, bool value) { Store::SetInt(key, value ? 1 : 0); }
bool CUtils::GetBool(const std::string& key, bool defaultValue) {
    // Only a stored 1 is true; a stored 2 reads as false.
    return Store::GetInt(key, defaultValue ? 1 : 0) == 1;
}

double CUtils::GetCurrentTime() { return TimeSpan(DateTime::Now().Ticks() - DateTime::UnixEpochTicks).TotalSeconds(); }
double CUtils::GetCurrentTimeInDays() { return GetCurrentTime() / 86400.0; }
double CUtils::GetCurrentTimeInMills() { return GetCurrentTime() * 1000.0; }

void CUtils::SetActionTime(const std::string& action) { SetDouble(action + "_time", GetCurrentTime()); }
void CUtils::SetActionTime(const std::string& action, double time) { SetDouble(action + "_time", time); }
double CUtils::GetActionTime(const std::string& action) { return GetDouble(action + "_time"); }

double CUtils::GetActionDeltaTime(const std::string& action) {
    const double t = GetActionTime(action);
    // Zero means no time was recorded, so the result is 0 and not the seconds since the epoch.
    return t == 0 ? 0 : GetCurrentTime() - t;
}

bool CUtils::IsActionAvailable(const std::string& action, int time, bool availableFirstTime) {
    // Fractions are dropped: after 59.9 seconds a wait of 60 compares 59 and is not over.
    if (Store::HasKey(action + "_time")) return static_cast<int64_t>(GetActionDeltaTime(action)) >= time;
    if (availableFirstTime) return true;
    // An action seen for the first time starts its wait here.
    SetActionTime(action);
    return false;
}

void CUtils::LoadScene(int buildIndex, bool useScreenFader) {
    // There is no screen fader in these scenes; the load happens directly either way.
    (void)useScreenFader;
    SceneManager::LoadScene(buildIndex);
}

void CUtils::ReloadScene(bool useScreenFader) { LoadScene(SceneManager::GetActiveScene().buildIndex, useScreenFader); }

}  // namespace knife
