/*
 * Draws a number whenever the pickup is enabled or started, shows it as text and hands it to the
 * snake on the head's touch. Each draw rewrites _Count and the text together, so the last one
 * stands.
 */
#include "games/snake-blocks/IncreseBlock.h"

#include "games/snake-blocks/BlockRandom.h"
#include "games/snake-blocks/PlayerMovment.h"
#include "games/snake-blocks/SnakeLookup.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace snake_blocks {

using namespace platform;

void IncreseBlock::OnEnable() { _InitObject(); }
void IncreseBlock::Start() { _InitObject(); }

void IncreseBlock::_InitObject() {
    if (auto* r = GetComponent<MeshRenderer>()) r->setEnabled(true);
    if (auto* c = GetComponent<Collider>()) c->setEnabled(true);
    if (_TextCount) _TextCount->SetActive(true);
    // The upper bounds are exclusive: 2 to 5 in band 0, 1 to 9 in the others.
    _Count = SnakeLookup::Band(SnakeLookup::SpeedLevel()) == 0 ? BlockRandom::Range(2, 6) : BlockRandom::Range(1, 10);
    if (auto* tm = _TextCount ? _TextCount->GetComponent<TextMesh>() : nullptr) tm->text = std::to_string(_Count);
}

void IncreseBlock::OnCollisionEnter(const Collision& c) {
    if (!c.gameObject || !c.gameObject->CompareTag("Player") || !SnakeLookup::IsHead(c.gameObject)) return;
    // This only stores the number; the snake's FixedUpdate then adds the parts one at a time.
    if (PlayerMovment* snake = SnakeLookup::Player()) snake->AddBodyPartByInt(_Count);
    gameObject()->SetActive(false);  // taken: no second touch before the end of the frame
    Destroy(gameObject());
}

}  // namespace snake_blocks
