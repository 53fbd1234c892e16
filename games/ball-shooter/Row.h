#pragma once
#include <vector>

#include "platform/Engine.h"

namespace ball_shooter {

class RowObject;

// One row of the board: its objects, its step down and its removal once emptied.
class Row : public platform::Behaviour {
public:
    std::vector<platform::Ref<RowObject>> rowObjects;
    float moveDownVelocity = 1.5f;
    bool isScrollingDown = false;

    void Start() override;

    platform::Routine MoveDown();
    void DestroyObjectThatNeedToBeDestroyedAtRowMoveDown();
    void DestroyThisRow();
    int objectCount();  // live objects (drops the entries of destroyed ones)

private:
    platform::Routine WatchEmptiness();
};

}  // namespace ball_shooter
