/*
 * Reads and writes named values in the store, and converts time stamps to and from text. The plain
 * getters supply a fallback for a missing key without storing it, while the host switches go
 * through Switch, which does store it. The record slots are the exception to direct access: they
 * live in TheRecordNumber, which ReloadRecord fills and SaveRecord writes back whole. A reload
 * therefore has to come before a slot is changed, or older values in memory overwrite the stored
 * ones.
 */
#include "shell/GlobalValue.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "shell/PlayerPrefsExtend.h"

namespace shell {
namespace {
using platform::Store;

// A host switch: the first read stores its default.
int Switch(const std::string& key, int fallback) {
    // An existing value is left alone, so the default cannot overwrite what was set earlier.
    if (!Store::HasKey(key)) Store::SetInt(key, fallback);
    return Store::GetInt(key, fallback);
}

// Loads one stamp into field. A missing or empty text starts it at 24 hours ago and stores that;
// unreadable text leaves both field and store as they were.
void ReadStamp(std::time_t& field, const std::string& key, const char* logPrefix, void (*refresh)()) {
    std::string text = Store::GetString(key, "");
    if (text.empty()) {
        // Must be set before refresh(), which takes the value to store from this same field.
        field = std::time(nullptr) - 24 * 60 * 60;
        refresh();
        return;
    }
    std::time_t t;
    // Parses into a local, so field changes only on success.
    if (!GlobalValue::ParseDateTime(text, t)) {
        platform::Log::Info("bug");
        return;
    }
    field = t;
    platform::Log::Info(logPrefix, GlobalValue::DateTimeText(field));
}
}  // namespace

int GlobalValue::Coin() { return Store::GetInt(coin, 0); }
void GlobalValue::SetCoin(int v) { Store::SetInt(coin, v); }

int GlobalValue::Apple() { return Store::GetInt(apple, 0); }
void GlobalValue::SetApple(int v) {
    Store::SetInt(apple, v);
    // Reads the value back, so listeners receive what the store now holds.
    appleStored().Invoke(Store::GetInt(apple, 0));
}

int GlobalValue::SevenDayValue() { return Store::GetInt(sevenDayValue, 0); }
void GlobalValue::SetSevenDayValue(int v) { Store::SetInt(sevenDayValue, v); }

int GlobalValue::VideoAppear() { return Switch(videoAppear, 0); }
void GlobalValue::SetVideoAppear(int v) { Store::SetInt(videoAppear, v); }

int GlobalValue::CommentAppear() { return Switch(commentAppear, 0); }
void GlobalValue::SetCommentAppear(int v) { Store::SetInt(commentAppear, v); }

int GlobalValue::UITpyeAppear() { return Switch(uiTpyeAppear, 1); }
void GlobalValue::SetUITpyeAppear(int v) { Store::SetInt(uiTpyeAppear, v); }

// A missing key reads as 0, so sound counts as off until it is switched on.
bool GlobalValue::AllSoundPlay() { return Store::GetInt("allSoundPlay", 0) == 1; }
void GlobalValue::SetAllSoundPlay(bool on) { Store::SetInt("allSoundPlay", on ? 1 : 0); }

int GlobalValue::GetNoTest_BL() { return Store::GetInt(getNoTest_BL, 100); }
void GlobalValue::SetGetNoTest_BL(int v) { Store::SetInt(getNoTest_BL, v); }

int GlobalValue::GetShowAdsLevel() { return Store::GetInt(getShowAdsLevel, 0); }
void GlobalValue::SetGetShowAdsLevel(int v) { Store::SetInt(getShowAdsLevel, v); }

int GlobalValue::AddToKey(const std::string& key, int n) {
    // Added in 64 bits so the sum cannot overflow before it is clamped: 2147483000 + 1000 gives
    // 2147484000, which is stored as 2147483647.
    long long sum = static_cast<long long>(Store::GetInt(key, 0)) + n;
    if (sum > 2147483647LL) sum = 2147483647LL;
    if (sum < -2147483647LL - 1) sum = -2147483647LL - 1;
    Store::SetInt(key, static_cast<int>(sum));
    return static_cast<int>(sum);
}

platform::Event<int>& GlobalValue::appleStored() {
    static platform::Event<int> e;
    return e;
}

void GlobalValue::ReloadRecord() {
    TheRecordNumber = PlayerPrefsExtend::GetIntArray(kRecordKey, 0, kRecordSlots);
    // Only pads; an array longer than ten slots keeps its extra entries.
    if (TheRecordNumber.size() < static_cast<size_t>(kRecordSlots)) TheRecordNumber.resize(kRecordSlots, 0);
}

bool GlobalValue::SaveRecord() { return PlayerPrefsExtend::SetIntArray(kRecordKey, TheRecordNumber); }

int GlobalValue::RecordSlot(int slot) {
    if (slot < 0 || slot >= static_cast<int>(TheRecordNumber.size())) return 0;
    return TheRecordNumber[static_cast<size_t>(slot)];
}

void GlobalValue::SetRecordSlot(int slot, int value) {
    // The upper bound caps growth at 1001 entries, so a wild index cannot allocate a huge array.
    if (slot < 0 || slot > 1000) {
        platform::Log::Warn("TheRecordNumber has no slot ", slot);
        return;
    }
    // Writing slot 12 of a ten-slot array grows it to 13, with slots 10 and 11 set to 0.
    if (slot >= static_cast<int>(TheRecordNumber.size())) TheRecordNumber.resize(static_cast<size_t>(slot) + 1, 0);
    TheRecordNumber[static_cast<size_t>(slot)] = value;
    SaveRecord();
}

// tm counts years from 1900 and months from 0, hence the additions here and the matching
// subtractions in ParseDateTime.
std::string GlobalValue::DateTimeText(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

bool GlobalValue::ParseDateTime(const std::string& text, std::time_t& out) {
    int y, mo, d, h, mi, s;
    char tail;
    // The final %c catches trailing text: a clean stamp converts exactly 6 fields, while one extra
    // character makes 7 and is refused.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 60)
        return false;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // -1 lets mktime work out whether daylight saving applies at that local time.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    // mktime reports failure as -1; out is then left untouched.
    if (t == static_cast<std::time_t>(-1)) return false;
    out = t;
    return true;
}

void GlobalValue::ReadLastChoujiangTime() {
    ReadStamp(LastChoujiangTime, "LastChoujiangTime", "读取上次抽奖时间：", &RefreshLastChoujiangTime);
}

void GlobalValue::RefreshLastChoujiangTime() {
    platform::Log::Info("保存抽奖时间：", DateTimeText(LastChoujiangTime));
    Store::SetString("LastChoujiangTime", DateTimeText(LastChoujiangTime));
}

void GlobalValue::ReadLastAutoOpenChoujiangTime() {
    ReadStamp(LastAutoOpenChoujiangTime, "LastAutoOpenChoujiangTime", "读取上次自动打开转盘时间：",
              &RefreshLastAutoOpenChoujiangTime);
}

void GlobalValue::RefreshLastAutoOpenChoujiangTime() {
    Store::SetString("LastAutoOpenChoujiangTime", DateTimeText(LastAutoOpenChoujiangTime));
}

}  // namespace shell
