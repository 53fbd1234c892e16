/*
 * Declares the background's two layers and the settings of their drift and recycling. Update moves
 * the pieces, while one Check routine per layer calls RePlace at its own interval.
 */
#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace circle_hop::Pellory {

class GameManager;
class Looper;

// Two background layers that drift left and recycle their rearmost piece.
class Parallax : public platform::Behaviour {
public:
    enum class ParallaxedObj { Cloud = 0, Mountain = 1 };
    using List = std::vector<platform::Ref<platform::Transform>>;

    List clouds, mountains;
    float speedClouds = 0.3f, speedMountains = 0.15f;
    platform::Ref<platform::Rigidbody2D> rigidPlayer;
    platform::Ref<GameManager> gameManager;
    platform::Ref<Looper> looper;
    // Distance between neighbouring pieces of a layer, measured in Awake before the routines use
    // it.
    float mountainWidth = 0, cloudBlockWidth = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    platform::Routine Check(float waitTime, ParallaxedObj pObj);
    void RePlace(List& list, float xOffset);
};

}  // namespace circle_hop::Pellory
