#pragma once
#include <vector>

#include "platform/Engine.h"

namespace pen_levels {

// Holds the shop's entry templates across scene loads (the first copy wins).
class CharacterManager1N : public platform::Behaviour {
public:
    static inline platform::Ref<CharacterManager1N> Instance;
    static inline const char* Selected_Character_Key = "VARNEL_CURRENT_CHARACTER";

    std::vector<platform::Ref<platform::GameObject>> characters;

    void Awake() override;
    // The runner game's selected character; this game only reads it.
    static int SelectedIndex();
    static void SetSelectedIndex(int index);
};

}  // namespace pen_levels
