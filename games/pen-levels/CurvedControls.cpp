#include "games/pen-levels/CurvedControls.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void CurvedControls::Update() {
    Offset.x = Clamp(Offset.x, -20.0f, 20.0f);
    Offset.y = Clamp(Offset.y, -20.0f, 20.0f);
    camPos = Clamp(camPos, -40.0f, 30.0f);
    for (auto& m : Mats)
        if (m) m->SetVector("_QOffset", Vector4(Offset.x, Offset.y, 0, 0));
    if (cam) {
        Vector3 p = cam->position();
        cam->setPosition(Vector3(p.x, p.y, camPos));
    }
}

}  // namespace pen_levels
