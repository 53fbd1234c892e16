/*
 * Copies the button object's name into the text on its first child, once at start.
 */
#include "games/glass-ball/ButtonText.h"

#include "platform/ui/UI.h"

namespace glass_ball {

using namespace platform;

void ButtonText::Start() {
    if (transform()->childCount() == 0) return;
    if (auto* t = transform()->GetChild(0)->gameObject()->GetComponent<Text>()) t->text = gameObject()->name();
}

}  // namespace glass_ball
