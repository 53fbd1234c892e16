#pragma once
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "shell/AudioController.h"

namespace stacking {

class Block;
class Game5Manager;
class PileContainer;

// Counts placed blocks and the run of perfect drops, scores each placement, pitches the drop sound up
// along a run, spawns the rings under a perfect drop, raises the camera with the pile and zooms it out
// after a miss.
class PlacedBlockScore : public platform::Behaviour {
public:
    platform::Ref<Game5Manager> gameManager;
    platform::Ref<PileContainer> pileContainer;
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::Transform> cameraTransform;

    int placedBlocks = 0;
    int perfectPlacement = 0;
    int perfectDropMaxPoint = 3;
    int spawnablePerfectPlacements = 0;
    int minPlacePoint = 3;
    float targetIncrement = 0;
    float incrementOrtographicSize = 0;
    float raiseOffset = 0;
    float targetRaiseValue = 0;
    float currentRaiseValue = 0;
    bool raiseCam = false;
    bool debugRaiseCamera = false;
    bool debugSetFullView = false;
    bool debugSpawnPerfectPlacements = false;
    float spawnTimerValue = 0.11f;
    float spawnTimer = 0;
    platform::Ref<Block> curBlock;
    platform::Ref<shell::AudioController> audioController;
    float minDropSoundPitch = 0.8f;
    float maxDropSoundPitch = 1.2f;
    float pitchIncrement = 0.1f;
    float pitchValue = 0.8f;

    void Start() override;
    void Update() override;

    void AssignPlacePoint();
    void AssignPerfectPlacementPoint(Block* block);
    void WrongPlacement();
    void SetFullView();
    void ResetCameraRaiseValue();
    void PlayDropSound();
    void SpawnPerfectPlacementEffects();
    void Raise();
    void EnableRaisment();
    void SpecialResize(Block* block);

    // The shared sound player as the stacking game finds it: on the object named "AudioController".
    static shell::AudioController* FindAudioController();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace stacking
