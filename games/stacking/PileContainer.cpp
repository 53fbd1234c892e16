/*
 * Keeps track of the sliding block and the top of the pile, makes each new block as a copy of the
 * top one, and can put the whole pile back to its opening state. Every round opens with
 * StartSequence, which saves the opening state and then spawns a slider. During play,
 * PlayerController1 promotes the slider with SetLastBlock and asks for the next copy.
 */
#include "games/stacking/PileContainer.h"

#include "games/stacking/Block.h"
#include "games/stacking/ColorsHandler.h"
#include "games/stacking/PlacedBlockScore.h"
#include "games/stacking/PlayerController1.h"

namespace stacking {

using namespace platform;

void PileContainer::Awake() {
    // The height of the first block is the step for the whole pile and for the camera's rise.
    if (lastBlockAI) yOffset = lastBlockAI->transform()->localScale().y;
}

void PileContainer::Start() { StartSequence(); }

void PileContainer::Update() {
    if (DebugRefreshGame) {
        DebugRefreshGame = false;
        ResetEntireGame();
    }
}

void PileContainer::StartSequence() {
    if (playerController) playerController->dead = false;
    // Must come before the spawn: it records the blocks that belong to the scene, and a reset
    // spares only those two.
    SaveValuesForReset();
    SetStartingColor();
    if (!lastBlockAI) return;
    SpawnBlockFromCurrent(lastBlockAI->transform()->position());
    if (currentBlockAI) currentBlockAI->enableMovement = true;
}

// Copies lastBlockAI, not the slider, so SetLastBlock has to run first for the copy to take the
// size of the block just trimmed. The position is that of the block below; with yOffset 0.5, y 2
// gives a new block at 2.5.
void PileContainer::SpawnBlockFromCurrent(const Vector3& position) {
    if (!lastBlockAI) return;
    GameObject* copy =
        Instantiate(lastBlockAI->gameObject(), position + Vector3(0, yOffset, 0), lastBlockAI->transform()->rotation());
    if (!copy) return;
    copy->setName("SpawnedBlock");
    currentBlockMesh = copy->GetComponent<Renderer>();
    currentBlockAI = copy->GetComponent<Block>();
}

void PileContainer::SaveValuesForReset() {
    if (mainCam) {
        camStartPosition = mainCam->transform()->position();
        ortographicStarValue = mainCam->orthographicSize;
    }
    startCurrentBlockAI = currentBlockAI;
    startLastBlockAI = lastBlockAI;
    if (currentBlockAI) startCurrentBlockPosition = currentBlockAI->transform()->position();
    if (lastBlockAI) startLastBlockPosition = lastBlockAI->transform()->position();
}

void PileContainer::SetStartingColor() {
    if (!colorsHandler) return;
    if (currentBlockMesh) currentBlockMesh->material()->color = colorsHandler->currentColor;
    if (lastBlockMesh) lastBlockMesh->material()->color = colorsHandler->currentColor;
}

void PileContainer::ResetEntireGame() {
    if (playerController) playerController->GameEnabled = false;
    if (placedBlockScore) placedBlockScore->placedBlocks = 0;
    if (mainCam) {
        mainCam->transform()->setPosition(camStartPosition);
        mainCam->orthographicSize = ortographicStarValue;
    }
    // Both references go back to the opening blocks before the sweep below, which destroys every
    // block that is not one of them.
    BlockShiftOrder(startCurrentBlockAI ? startCurrentBlockAI->renderer.get() : nullptr, startCurrentBlockAI);
    lastBlockAI = startLastBlockAI;
    lastBlockMesh = startLastBlockAI ? startLastBlockAI->renderer.get() : nullptr;
    if (currentBlockAI) currentBlockAI->transform()->setPosition(startCurrentBlockPosition);
    if (lastBlockAI) lastBlockAI->transform()->setPosition(startLastBlockPosition);
    for (Block* b : GameObject::FindObjectsOfType<Block>(true))
        if (b != currentBlockAI.get() && b != lastBlockAI.get()) Destroy(b->gameObject());
    // Reads the camera, so it must follow the camera's return to its start; otherwise the old
    // height would remain the target.
    if (placedBlockScore) placedBlockScore->ResetCameraRaiseValue();
    // Last, because a slider spawned any earlier would be caught by the sweep.
    StartSequence();
}

void PileContainer::BlockShiftOrder(Renderer* mesh, Block* block) {
    currentBlockMesh = mesh;
    currentBlockAI = block;
}

void PileContainer::SetLastBlock() {
    lastBlockMesh = currentBlockMesh;
    lastBlockAI = currentBlockAI;
}

void PileContainer::DeclareMethods(Methods& m) {
    m.Add("SaveValuesForReset", &PileContainer::SaveValuesForReset);
    m.Add("SetStartingColor", &PileContainer::SetStartingColor);
    m.Add("ResetEntireGame", &PileContainer::ResetEntireGame);
    m.Add("SetLastBlock", &PileContainer::SetLastBlock);
}

}  // namespace stacking
