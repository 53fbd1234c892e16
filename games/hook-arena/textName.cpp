#include "games/hook-arena/textName.h"

namespace hook_arena {

using namespace platform;

void textName::StartText(GameObject* pl) {
    transform()->SetParent(nullptr, true);
    transform()->setEulerAngles(Vector3(0, 0, 0));
    go = true;
    Player = pl;
}

void textName::Update() {
    if (!go) return;
    GameObject* p = Player.get();
    if (!p) {
        Destroy(gameObject());
        return;
    }
    transform()->setPosition(p->transform()->position());
}

}  // namespace hook_arena
