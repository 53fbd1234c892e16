#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/ui/Text.h"

namespace jump_splash {

// The ball: the bounce from tile to tile, the one slam per bounce, the path growing one tile ahead of
// every scoring landing, coins, and the fall that ends the run. Off in the scene until the first tap.
class playerScript : public platform::Behaviour {
public:
    // What a tile's name (the direction from it to the next tile) means for the ball and the path.
    struct TileDirection {
        const char* name;
        platform::Vector3 landing;   // ball velocity on landing
        float yaw;                   // ball yaw on landing
        platform::Vector3 slam;      // velocity of a slam
        platform::Vector3 step;      // unit offset of the next tile
        platform::Vector3 rotation;  // euler angles of a tile spawned with this name
    };
    static const std::array<TileDirection, 4> kDirections;  // by spawnObjeName index
    // The row of a direction word; null for any other name.
    static const TileDirection* Direction(const std::string& name);
    // A drawn direction index after the tile named `lastName`, with reversals swapped away.
    static int NoReversal(const std::string& lastName, int drawn);
    // Tiles stop shrinking (and gaps closing) at the step that would take them below this.
    static constexpr float kMinSpawnScale = 0.2f;
    static constexpr float kFallY = -0.89f;

    std::array<std::string, 4> spawnObjeName{"forward", "back", "right", "left"};
    std::vector<platform::Ref<platform::GameObject>> spawnedObje;
    float spawnScale = 0.7f;
    float minRan = 1.7f, maxRan = 2.3f;
    int spawnScaleRandom = 0;
    int spawnScaleInt = 0;
    int ColorRandom = 0;
    int random = 0;
    int coinRandom = 0;
    float spawnSpace = 0;
    float spawnTextureScale = 0;
    bool playerState = false;
    bool spawnObjeState = false;
    float xForce = 0, zForce = 0;
    int scoreInt = 0;
    platform::Ref<platform::GameObject> lastGameObje, spawnObje;

    // Scene values.
    platform::Ref<platform::GameObject> Splash, splashTexture, gameTexture, coin;
    platform::Ref<platform::GameObject> gameMenu, gameOverMenu;
    platform::Ref<platform::Text> score;
    std::vector<platform::ClipPtr> sounds;  // 0 splash, 1 slam

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const platform::Collision& c) override;
    void OnCollisionStay(const platform::Collision& c) override;
    void OnTriggerEnter(platform::Collider* other) override;

    // One difficulty step: smaller tiles and gaps (down to the floor), a new palette entry and count.
    void DifficultyStep();
    // Appends the next tile after the path's last one (the spawn of a scoring landing).
    void SpawnTile();

private:
    platform::Rigidbody* Body() const;
    void PlayOnCamera(size_t sound) const;
    void Land(platform::GameObject* tile);
    void Fall();
};

}  // namespace jump_splash
