/*
 * Turns a tap into a placement and decides between a miss, a perfect drop and a cut. A miss drops
 * the slider and ends the game; the other two settle the block, score it and spawn the next one
 * through SpawnNew. Taps count only after Game5Manager has set GameEnabled, and after a miss not
 * until PileContainer starts a new round and clears dead.
 */
#include "games/stacking/PlayerController1.h"

#include "games/stacking/Block.h"
#include "games/stacking/ColorsHandler.h"
#include "games/stacking/Game5Manager.h"
#include "games/stacking/PileContainer.h"
#include "games/stacking/PlacedBlockScore.h"
#include "platform/input/Input.h"

namespace stacking {

using namespace platform;

namespace {
float Along(const Vector3& v, bool alongX) { return alongX ? v.x : v.z; }
void SetAlong(Vector3& v, bool alongX, float value) { (alongX ? v.x : v.z) = value; }
}  // namespace

void PlayerController1::Start() { Application::setTargetFrameRate(60); }

void PlayerController1::Update() {
    if (GameEnabled && !dead && Input::GetMouseButtonDown(0)) PlaceBlock();
}

void PlayerController1::PlaceBlock() {
    if (!pileContainer) return;
    Block* last = pileContainer->lastBlockAI;
    Renderer* lastMesh = pileContainer->lastBlockMesh;
    Block* cur = pileContainer->currentBlockAI;
    Renderer* curMesh = pileContainer->currentBlockMesh;
    if (!last || !lastMesh || !cur || !curMesh) return;

    const Vector3 lp = last->transform()->position();
    const Vector3 cp = cur->transform()->position();
    // Height is left out, since the slider is always a step above the block below.
    distance = Vec::Distance(Vector3(lp.x, 0, lp.z), Vector3(cp.x, 0, cp.z));
    const bool alongX = cur->direction == Block::Direction::left;
    const float a = Along(lastMesh->bounds().size(), alongX);

    // At an offset equal to the width the blocks only touch edge to edge, which already counts as
    // a miss.
    if (distance >= a) {
        Die(cur);
        return;
    }
    if (distance <= perfectPlacementTollerance) {
        // Snapping onto the block below keeps small errors from adding up over a run.
        cur->transform()->setPosition(lp + Vector3(0, pileContainer->yOffset, 0));
        if (placedBlockScore) placedBlockScore->AssignPerfectPlacementPoint(cur);
        SpawnNew(cur, cur->transform()->position());
        return;
    }

    if (placedBlockScore) placedBlockScore->WrongPlacement();
    // With width 4, the last block at 0 and the slider at 1, the overlap is 3 and the cut 1. These
    // are written straight into the scale, which takes a mesh one unit wide.
    const float overlap = a - distance;
    const float cut = distance;
    Vector3 scale = cur->transform()->localScale();
    Vector3 cutScale = scale;
    SetAlong(scale, alongX, overlap);
    SetAlong(cutScale, alongX, cut);
    cur->transform()->setLocalScale(scale);
    // A block still growing from a perfect run would otherwise grow back over the cut edge.
    cur->needIncrement = false;

    const bool beyond = Along(cp, alongX) > Along(lp, alongX);
    // Read after the scale was set, so this is the trimmed width, 3 in the example.
    const float d = Along(curMesh->bounds().size(), alongX);
    const float sign = beyond ? 1.0f : -1.0f;
    const float lc = Along(lp, alongX);
    Vector3 centre = lp, piece = lp;
    centre.y = piece.y = cp.y;
    // The kept part ends flush with the edge of the block below, and the cut piece begins there.
    // In the example the centre is 0 + (2 - 1.5) = 0.5, covering -1 to 2, and the piece sits at 2
    // + 0.5 = 2.5, covering 2 to 3. A slider on the other side mirrors this through sign.
    SetAlong(centre, alongX, lc + sign * (a / 2 - d / 2));
    SetAlong(piece, alongX, lc + sign * (a / 2 + cut / 2));

    cur->transform()->setPosition(centre);
    SpawnNew(cur, centre);

    // Copied after SpawnNew has stopped the block, so the falling piece does not take over its
    // sliding.
    GameObject* fall = Instantiate(cur->gameObject(), piece, Quat::identity);
    if (!fall) return;
    if (auto* b = fall->GetComponent<Block>()) b->SetFallingBlock();
    fall->transform()->setLocalScale(cutScale);
}

void PlayerController1::Die(Block* block) {
    if (block) {
        block->enableMovement = false;
        block->SetFallingBlock();
    }
    // Called before the game-over screen opens; the zoom itself runs on in PlacedBlockScore's
    // Update.
    if (placedBlockScore) placedBlockScore->SetFullView();
    dead = true;
    if (gameManager) gameManager->gameOver();
}

// The order matters because the new block is a copy of the one just placed. That block must first
// become the last one and have its direction turned, and its movement is stopped only after the
// copy, so that the copy still slides. The colour shift comes at the end, as it paints whichever
// block is current.
void PlayerController1::SpawnNew(Block* curBlockAI, const Vector3& position) {
    if (placedBlockScore) placedBlockScore->AssignPlacePoint();
    pileContainer->SetLastBlock();
    curBlockAI->RevertDirection();
    pileContainer->SpawnBlockFromCurrent(position);
    // On a long enough run the placed block was told to grow, so its copy is told the same.
    if (placedBlockScore && distance <= perfectPlacementTollerance &&
        placedBlockScore->perfectPlacement >= placedBlockScore->perfectDropMaxPoint && pileContainer->currentBlockAI)
        pileContainer->currentBlockAI->TriggerIncrement();
    curBlockAI->enableMovement = false;
    if (colorsHandler) colorsHandler->ShiftOnCubePlacement();
}

void PlayerController1::DeclareMethods(Methods& m) { m.Add("PlaceBlock", &PlayerController1::PlaceBlock); }

}  // namespace stacking
