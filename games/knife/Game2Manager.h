#pragma once
#include <cstdint>

#include "platform/Engine.h"

namespace knife {

class Knife;

// Run state and stored settings of the knife game. The component itself does nothing; everything
// lives in statics so both scenes and the shared audio see the same values.
class Game2Manager : public platform::Behaviour {
public:
    static inline bool isGameOver = false;
    // The design chosen in the shop; empty means the play scene's default knife.
    static inline platform::Ref<Knife> selectedKnifePrefab;

    static int score() { return _score; }
    static void setScore(int v);
    static int Stage() { return _stage; }
    static void setStage(int v);

    static int HighScore();
    static void setHighScore(int v);
    static int SelectedKnifeIndex();
    static void setSelectedKnifeIndex(int v);
    static bool Sound();
    static void setSound(bool on);
    static bool Vibration();
    static void setVibration(bool on);

    // Local time, in 100-ns ticks since 0001-01-01, at which the next gift opens. Stored as the
    // decimal file-time text under "LastBonusTime"; a missing or unreadable value reads as now.
    static int64_t NextGiftTime();
    static void setNextGiftTime(int64_t localTicks);
    // NextGiftTime minus now, in 100-ns ticks.
    static int64_t RemendingTimeSpanForGift();
    static bool GiftAvalible();

    static float ScreenHeight();
    static float ScreenWidth();

    static inline int _score = 0;
    static inline int _stage = 1;
};

}  // namespace knife
