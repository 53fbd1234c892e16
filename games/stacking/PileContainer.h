#pragma once
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace stacking {

class Block;
class ColorsHandler;
class PlayerController1;
class PlacedBlockScore;

// The pile's state: the sliding block, the top of the pile, the block height, and what a reset needs.
class PileContainer : public platform::Behaviour {
public:
    platform::Ref<ColorsHandler> colorsHandler;
    platform::Ref<PlayerController1> playerController;
    platform::Ref<PlacedBlockScore> placedBlockScore;
    platform::Ref<platform::Camera> mainCam;

    platform::Ref<platform::Renderer> currentBlockMesh;
    platform::Ref<Block> currentBlockAI;
    platform::Ref<platform::Renderer> lastBlockMesh;
    platform::Ref<Block> lastBlockAI;

    float yOffset = 0;
    bool DebugSpawnBlock = false;
    bool DebugRefreshGame = false;

    platform::Vector3 camStartPosition{0, 0, 0};
    float ortographicStarValue = 0;
    platform::Ref<Block> startCurrentBlockAI;
    platform::Ref<Block> startLastBlockAI;
    platform::Vector3 startCurrentBlockPosition{0, 0, 0};
    platform::Vector3 startLastBlockPosition{0, 0, 0};

    void Awake() override;
    void Start() override;
    void Update() override;

    void SpawnBlockFromCurrent(const platform::Vector3& position);
    void SaveValuesForReset();
    void SetStartingColor();
    void ResetEntireGame();
    void BlockShiftOrder(platform::Renderer* mesh, Block* block);
    void SetLastBlock();

    void DeclareMethods(platform::Methods& m) override;

private:
    // Run when the scene starts and at the end of every reset: a fresh sliding block over the pile.
    void StartSequence();
};

}  // namespace stacking
