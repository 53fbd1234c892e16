#pragma once
#include <string>

#include "platform/Engine.h"

namespace path_runner {

// On each character template: its name (upper-cased, the store key of its purchase), price and whether free.
class CharacterInfo1 : public platform::Behaviour {
public:
    int characterSequenceNumber = 0;
    std::string characterName;
    int characterPrice = 0;
    bool isFree = false;

    bool IsUnlocked() const;
    bool Unlock();

    void Awake() override;
};

}  // namespace path_runner
