#pragma once
// Pieces every duel scene has: the main camera with its components and the kept music object.
#include "platform/Engine.h"
#include "platform/render/Render.h"

namespace ragdoll_duel {
class Global;
}

namespace ragdoll_duel::content {

struct DuelCameraDef {
    platform::Color background = platform::Color::FromRGBA8(34, 40, 62);
    float size = 5;
    platform::Vector3 position{0, 0, -10};
};
// "Main Camera" with Service, Global, CharacaterSelection (the character sprites) and BackMainScene.
Global* DuelCamera(const DuelCameraDef& d);
// The music object (kept across the duel's scenes by its own component).
void Music();

}  // namespace ragdoll_duel::content
