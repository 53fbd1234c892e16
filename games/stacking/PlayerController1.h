#pragma once
#include "platform/Engine.h"

namespace stacking {

class Block;
class ColorsHandler;
class Game5Manager;
class PileContainer;
class PlacedBlockScore;

// Reads the tap and places the sliding block on the pile: a perfect snap, a trim to the overlap with
// the overhang falling away, or a miss that ends the game.
class PlayerController1 : public platform::Behaviour {
public:
    platform::Ref<PileContainer> pileContainer;
    platform::Ref<PlacedBlockScore> placedBlockScore;
    platform::Ref<ColorsHandler> colorsHandler;
    platform::Ref<Game5Manager> gameManager;

    bool GameEnabled = true;
    float perfectPlacementTollerance = 0.05f;
    bool dead = false;
    float distance = 0;

    void Start() override;
    void Update() override;

    void PlaceBlock();
    void Die(Block* block);
    void SpawnNew(Block* curBlockAI, const platform::Vector3& position);

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace stacking
