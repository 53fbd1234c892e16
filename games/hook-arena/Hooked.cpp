/*
 * Tells a thrown hook that it has touched this object, passing the object along to the hook's
 * OnHook.
 */
#include "games/hook-arena/Hooked.h"

#include "games/hook-arena/OnHook.h"
#include "platform/audio/Audio.h"
#include "platform/physics3d/Collider.h"

namespace hook_arena {

using namespace platform;

void Hooked::OnTriggerEnter(Collider* c) {
    GameObject* other = c ? c->gameObject() : nullptr;
    if (!other || !other->CompareTag("Hook")) return;
    if (auto* s = other->GetComponent<AudioSource>()) s->Play();
    Transform* parent = other->transform()->parent();
    // OnHook is looked up on the head's parent; without it the sound still plays.
    if (auto* oh = parent ? parent->gameObject()->GetComponent<OnHook>() : nullptr) oh->HookCatchNull(gameObject());
}

}  // namespace hook_arena
