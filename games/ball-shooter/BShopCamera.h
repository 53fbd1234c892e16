#pragma once
#include "platform/Engine.h"

namespace platform {
class Camera;
}

namespace ball_shooter {

// The camera that looks at the skins; on only while the shop is open.
class BShopCamera : public platform::Behaviour {
public:
    static inline platform::Ref<BShopCamera> instance;
    platform::Ref<platform::Camera> currentCamera;
    void Awake() override;
    void CameraActive(bool on);
};

}  // namespace ball_shooter
