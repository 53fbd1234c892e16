/*
 * Reacts to each placement with score, sound, rings and camera movement. The Assign and Wrong
 * methods only set counters, targets and flags, and Update then works these off over the following
 * frames: rings one at a time, the camera's height and its zoom by easing towards their targets.
 * PlayerController1 reports a perfect drop before the placement itself, so the run is already
 * counted when the next block is spawned.
 */
#include "games/stacking/PlacedBlockScore.h"

#include "games/stacking/Block.h"
#include "games/stacking/Game5Manager.h"
#include "games/stacking/PileContainer.h"
#include "games/stacking/ScoreHandler1.h"

namespace stacking {

using namespace platform;

shell::AudioController* PlacedBlockScore::FindAudioController() {
    GameObject* go = GameObject::Find("AudioController");
    return go ? go->GetComponent<shell::AudioController>() : nullptr;
}

void PlacedBlockScore::Start() {
    pitchValue = minDropSoundPitch;
    if (pileContainer) raiseOffset = pileContainer->yOffset;
    ResetCameraRaiseValue();
    // A full timer lets the very first ring appear without a wait.
    spawnTimer = spawnTimerValue;
    audioController = FindAudioController();
}

void PlacedBlockScore::AssignPlacePoint() {
    if (gameManager && gameManager->scoreHandler) gameManager->scoreHandler->increaseScore();
    placedBlocks += 1;
    // With minPlacePoint 3 the first two blocks leave the camera still; from the third on, each
    // lifts the target by one block height.
    if (placedBlocks >= minPlacePoint) {
        debugRaiseCamera = false;
        raiseCam = true;
        targetRaiseValue += raiseOffset;
    }
}

void PlacedBlockScore::AssignPerfectPlacementPoint(Block* block) {
    curBlock = block;
    debugSpawnPerfectPlacements = true;
    perfectPlacement += 1;
    // Played before the pitch rises, so a run sounds at 0.8, 0.9, 1.0, 1.1 and then stays at 1.2.
    PlayDropSound();
    pitchValue = Mathf::Clamp(pitchValue + pitchIncrement, minDropSoundPitch, maxDropSoundPitch);
    // One ring for the first perfect drop, two for the second, up to five.
    spawnablePerfectPlacements = Mathf::Clamp(perfectPlacement, 1, 5);
    // From the third perfect drop in a row the placed block is also told to grow.
    if (perfectPlacement >= perfectDropMaxPoint && block) block->TriggerIncrement();
}

void PlacedBlockScore::WrongPlacement() {
    perfectPlacement = 0;
    pitchValue = minDropSoundPitch;
    if (audioController && audioController->wrongDropSound) audioController->wrongDropSound->Play();
}

void PlacedBlockScore::PlayDropSound() {
    if (!audioController || !audioController->dropSound) return;
    audioController->dropSound->setPitch(pitchValue);
    audioController->dropSound->Play();
}

void PlacedBlockScore::SetFullView() {
    debugSetFullView = false;
    if (!camera) return;
    incrementOrtographicSize = camera->orthographicSize;
    // A taller pile needs a wider view: size 5 with 12 blocks placed gives a target of 6.2.
    targetIncrement = incrementOrtographicSize + 0.1f * static_cast<float>(placedBlocks);
}

// Sets target and current value equal, which ends a zoom in progress and makes the camera's
// present place the base for later raises.
void PlacedBlockScore::ResetCameraRaiseValue() {
    if (cameraTransform) targetRaiseValue = currentRaiseValue = cameraTransform->position().y;
    if (camera) targetIncrement = incrementOrtographicSize = camera->orthographicSize;
}

void PlacedBlockScore::Update() {
    if (debugSpawnPerfectPlacements) SpawnPerfectPlacementEffects();
    if (debugRaiseCamera) {
        debugRaiseCamera = false;
        raiseCam = true;
        targetRaiseValue += raiseOffset;
        Raise();
    } else if (raiseCam) {
        Raise();
    }
    if (debugSetFullView) SetFullView();
    // A target of 0 means that no camera size has been taken yet.
    if (targetIncrement != 0 && incrementOrtographicSize != targetIncrement) {
        incrementOrtographicSize = Mathf::Lerp(incrementOrtographicSize, targetIncrement, Time::deltaTime());
        if (camera) camera->orthographicSize = incrementOrtographicSize;
    }
}

void PlacedBlockScore::SpawnPerfectPlacementEffects() {
    // The timer runs only while rings are due, so after the first ring of all, each one waits out
    // spawnTimerValue, even the first of a later drop.
    if (spawnTimer < spawnTimerValue) {
        spawnTimer += Time::deltaTime();
        return;
    }
    spawnTimer = 0;
    if (curBlock) {
        // Half a block height down puts the ring at the block's underside.
        const float half = (pileContainer ? pileContainer->yOffset : 0.0f) * 0.5f;
        if (GameObject* ring = Instantiate(Templates::Get("PerfectPlacementEffect"),
                                           curBlock->transform()->position() - Vector3(0, half, 0), Quat::identity))
            ring->transform()->setLocalScale(curBlock->transform()->localScale());
    }
    spawnablePerfectPlacements -= 1;
    if (spawnablePerfectPlacements <= 0) debugSpawnPerfectPlacements = false;
}

void PlacedBlockScore::Raise() {
    if (!cameraTransform) return;
    if (targetRaiseValue != currentRaiseValue) {
        Vector3 p = cameraTransform->position();
        // Covers a share of the remaining gap each frame, about 5% at 60 frames a second, so a
        // target lifted midway just stretches the same glide. raiseCam is cleared only when the
        // two values are equal.
        const float y = Mathf::Lerp(p.y, targetRaiseValue, 3.0f * Time::deltaTime());
        currentRaiseValue = y;
        p.y = y;
        cameraTransform->setPosition(p);
    } else {
        raiseCam = false;
    }
}

void PlacedBlockScore::EnableRaisment() { debugRaiseCamera = true; }

void PlacedBlockScore::SpecialResize(Block* block) {
    if (block) block->TriggerIncrement();
}

void PlacedBlockScore::DeclareMethods(Methods& m) {
    m.Add("EnableRaisment", &PlacedBlockScore::EnableRaisment);
    m.Add("ResetCameraRaiseValue", &PlacedBlockScore::ResetCameraRaiseValue);
    m.Add("SetFullView", &PlacedBlockScore::SetFullView);
}

}  // namespace stacking
