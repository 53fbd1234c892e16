/*
 * Only a collider tagged "BlockSpwan" is recycled, and its own object is taken as the row, so the
 * tag and the BlockScript have to sit together.
 */
#include "games/snake-blocks/BlockDestroy.h"

#include "games/snake-blocks/BlockScript.h"
#include "platform/physics3d/Collider.h"

namespace snake_blocks {

using namespace platform;

void BlockDestroy::OnTriggerEnter(Collider* other) {
    if (!other || !other->CompareTag("BlockSpwan") || !_SpwanPoint) return;
    GameObject* row = other->gameObject();
    row->transform()->setPosition(_SpwanPoint->transform()->position());
    if (auto* script = row->GetComponent<BlockScript>()) script->RandomBlockType();
}

}  // namespace snake_blocks
