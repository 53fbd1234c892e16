#pragma once
#include "platform/Engine.h"

namespace snake_blocks {

// The camera follows the snake's head along the run, and keeps the same visible width on every screen.
class CameraMove : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> _Ball;  // the head followed
    float _z = 0;                               // distance kept behind it
    bool _isStop = false;                       // following paused
    float _i = 1, _y = 1;                       // size rule: _i / width * height / _y

    void Update() override;
};

}  // namespace snake_blocks
