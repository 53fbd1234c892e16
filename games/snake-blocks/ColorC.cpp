/*
 * Drives a label's colour and local x from one back-and-forth phase, so both turn at the same
 * moment.
 */
#include "games/snake-blocks/ColorC.h"

#include "platform/render/TextMesh.h"
#include "platform/ui/UI.h"

namespace snake_blocks {

using namespace platform;

void ColorC::Start() { started_ = Time::time(); }

void ColorC::Update() {
    if (duration <= 0) return;
    // With duration 2, p is 0.5 after 1 s, 1 after 2 s and 0.5 again after 3 s.
    const float p = Mathf::PingPong(Time::time() - started_, duration) / duration;
    const Color c = Color::Lerp(colorStart, colorEnd, p);
    if (auto* t = GetComponent<Text>()) t->color = c;
    if (auto* tm = GetComponent<TextMesh>()) tm->color = c;
    Vector3 lp = transform()->localPosition();
    lp.x = Mathf::Lerp(minimum, maximum, p);
    transform()->setLocalPosition(lp);
}

}  // namespace snake_blocks
