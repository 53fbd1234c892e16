#pragma once
#include <vector>

#include "platform/Engine.h"

namespace cheese_tower {

// The tower root: keeps `initialCheeses` slices stacked downward under itself, one new slice per frame
// at the bottom, and turns about its own vertical axis under a sideways drag while the game is played.
class Cheese_Spawner : public platform::Behaviour {
public:
    platform::Ref<platform::Transform> player;
    std::vector<platform::Ref<platform::GameObject>> cheesePrefabs;  // entry 0 is the top slice
    std::vector<platform::Ref<platform::GameObject>> cheeseEnemiesPrefabs;
    float initialYSpawn = 0;
    float distanceBetweenCheeses = 2;
    int initialCheeses = 10;
    int startSpawningEnemiesAt = 40;
    float angleModifier = 0.4f;
    platform::Vector3 pressedPos{0, 0, 0}, actualPos{0, 0, 0};
    static inline bool resetTrigger = false;

    void Start() override;
    void Update() override;
    platform::Vector3 GetSpawningPosition() const;
    void SpawnCheese(const platform::Vector3& spawnPos);
    void ControlRotation();
    void ResetCheeses();

private:
    bool reportedEmpty_ = false;  // the content error is logged once, not every frame
};

}  // namespace cheese_tower
