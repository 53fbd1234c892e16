#pragma once
#include <vector>

#include "platform/Engine.h"

namespace ball_shooter {

class Row;

// The turn loop: a new row after every volley, all rows one cell down, the turn score up.
class RowsManager : public platform::Behaviour {
public:
    static inline platform::Ref<RowsManager> instance;
    std::vector<platform::Ref<Row>> rows;  // oldest first

    void Awake() override;
    void Start() override;

    void RefreshBrickColors();
    void DestroyFirstRow();
    void Reset();

private:
    platform::Routine TurnLoop();
    platform::Routine TranslateRowsDown();
    void Prune();
};

}  // namespace ball_shooter
