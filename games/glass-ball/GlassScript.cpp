#include "games/glass-ball/GlassScript.h"

#include <algorithm>

#include "games/glass-ball/BallManager.h"
#include "games/glass-ball/ButtonCanvas.h"
#include "games/glass-ball/GameManager3.h"
#include "platform/physics2d/Collider2D.h"

namespace glass_ball {

using namespace platform;

void GlassScript::Start() {
    if (GameObject* g = GameObject::Find("ButtonCanvas")) buttonScript = g->GetComponent<ButtonCanvas>();
    if (GameObject* g = GameObject::Find("GameManager")) gm = g->GetComponent<GameManager3>();
    if (GameObject* g = GameObject::Find("Balls")) bm = g->GetComponent<BallManager>();
}

void GlassScript::OnTriggerEnter2D(Collider2D* other) {
    if (other && (other->CompareTag("Platform") || other->CompareTag("Ground"))) Break();
}

void GlassScript::Break() {
    // The glass is destroyed at the end of the frame; further contacts until then (two in one step,
    // or two steps in one frame) must not break it again and start a second win.
    if (broken_) return;
    broken_ = true;
    Transform* t = transform();
    if (GameObject* pieces = glassPieces.get()) Instantiate(pieces, t->position(), t->rotation());
    Transform* holder = t->parent();
    GameObject* glass = holder && holder->parent() ? holder->parent()->gameObject() : nullptr;
    GameManager3* g = gm.get();
    if (g && glass) std::erase_if(g->glasses, [glass](const Ref<GameObject>& r) { return r.get() == glass; });
    if (glass) Destroy(glass);
    if (!g) return;
    g->PlayOn(g->glassbreak);
    if (g->glasses.empty())
        if (ButtonCanvas* bc = buttonScript.get()) bc->Invoke("WaitWin", kWinDelay);
}

}  // namespace glass_ball
