#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace path_runner {

// The list of characters and the stored choice ("VARNEL_CURRENT_CHARACTER"). Kept across loads.
class CharacterManager1 : public platform::Behaviour {
public:
    static inline platform::Ref<CharacterManager1> Instance;
    static inline std::string Selected_Character_Key = "VARNEL_CURRENT_CHARACTER";

    std::vector<platform::Ref<platform::GameObject>> characters;

    int SelectedIndex() const;
    void SetSelectedIndex(int index);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace path_runner
