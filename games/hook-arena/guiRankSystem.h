#pragma once
#include <vector>

#include "platform/Engine.h"

namespace hook_arena {

// A live ranking of the ten players, refreshed once a second: each player's row moves to the slot
// of its rank. This board stacks the rows in one column.
class guiRankSystem : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> unitsGUI;
    std::vector<platform::Ref<platform::GameObject>> units;
    std::vector<platform::Ref<platform::GameObject>> unitsTemp = std::vector<platform::Ref<platform::GameObject>>(10);
    std::vector<int> unitsScore = std::vector<int>(10, 0);
    int tempScore = -1;
    int tempUnit = 0;
    float timer = 0;
    bool colSet = false;  // rows named

    void Start() override;
    void Update() override;
    void GetPlayer();
    // Names each row after its fighter; false while there is no fighter to name a row after.
    bool SetColor();
    void GetData();

protected:
    // Local position of the row of rank k (1..10).
    virtual platform::Vector3 Slot(int rank) const;
};

}  // namespace hook_arena
