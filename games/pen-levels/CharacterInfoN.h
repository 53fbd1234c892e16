#pragma once
#include <string>

#include "platform/Engine.h"

namespace pen_levels {

// One pen colour entry of the shop; its upper-cased name is the stored key of its purchase.
class CharacterInfoN : public platform::Behaviour {
public:
    int characterSequenceNumber = 0;
    std::string characterName;
    int characterPrice = 0;
    bool isFree = false;

    void Awake() override;
    bool IsUnlocked() const;
    // True when open (already, or now bought with pen coins); false when coins are short.
    bool Unlock();
};

}  // namespace pen_levels
