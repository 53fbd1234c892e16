#pragma once
#include <ctime>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace shell {

// Shared state kept in the store. Every property reads or writes its key directly (no cache), so a
// value written in one scene is what the next read anywhere sees. The host switches store their
// default on the first read, so the key exists from then on.
class GlobalValue {
public:
    // Key names.
    static inline std::string coin = "Coin";
    static inline std::string apple = "apple";
    static inline std::string sevenDayValue = "sevenDayValue";
    static inline std::string videoAppear = "videoAppear";
    static inline std::string uiTpyeAppear = "uiTpyeAppear";
    static inline std::string commentAppear = "commentAppear";
    static inline std::string getNoTest_BL = "getNoTest_BL";
    static inline std::string getShowAdsLevel = "getShowAdsLevel";
    static inline const std::string kRecordKey = "TheRecordNumber";
    static constexpr int kRecordSlots = 10;
    static constexpr int kRatedSlot = 6;

    static int Coin();
    static void SetCoin(int v);
    static int Apple();
    // Also raised through appleStored() so an apple label on screen can follow.
    static void SetApple(int v);
    static int SevenDayValue();
    static void SetSevenDayValue(int v);
    static int VideoAppear();  // 1 shows video buttons
    static void SetVideoAppear(int v);
    static int CommentAppear();  // 1 shows rating buttons and the rate locks
    static void SetCommentAppear(int v);
    static int UITpyeAppear();  // 1 or 2 picks a hub variant
    static void SetUITpyeAppear(int v);
    static bool AllSoundPlay();  // the hub's music switch; true only for the stored int 1
    static void SetAllSoundPlay(bool on);
    static int GetNoTest_BL();
    static void SetGetNoTest_BL(int v);
    static int GetShowAdsLevel();
    static void SetGetShowAdsLevel(int v);

    // Adds n to the stored int under key (0 when missing), saturating instead of wrapping; returns the sum.
    static int AddToKey(const std::string& key, int n);

    // Raised with the new stored apple count after every SetApple.
    static platform::Event<int>& appleStored();

    // Ten flag slots owned by different parts of the app. Whoever uses it reloads it first; a writer
    // changes a slot and stores the whole array.
    static inline std::vector<int> TheRecordNumber = std::vector<int>(kRecordSlots, 0);
    // Reloads from the store (ten zeros when missing). A stored array shorter than ten slots is padded
    // with zeros so that a slot write can never run past its end.
    static void ReloadRecord();
    static bool SaveRecord();
    // Slot value, 0 for a slot the array does not have.
    static int RecordSlot(int slot);
    // Sets one slot (growing the array if needed) and stores the whole array.
    static void SetRecordSlot(int slot, int value);

    // Stored time stamps; no component calls these.
    static inline std::time_t LastChoujiangTime = 0;
    static inline std::time_t LastAutoOpenChoujiangTime = 0;
    static void ReadLastChoujiangTime();
    static void RefreshLastChoujiangTime();
    static void ReadLastAutoOpenChoujiangTime();
    static void RefreshLastAutoOpenChoujiangTime();
    // Local date-time text "YYYY/MM/DD HH:MM:SS", and its reverse.
    static std::string DateTimeText(std::time_t t);
    static bool ParseDateTime(const std::string& text, std::time_t& out);
};

}  // namespace shell
