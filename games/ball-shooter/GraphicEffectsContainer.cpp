/*
 * Destroys each child object but keeps the container for later effects.
 */
#include "games/ball-shooter/GraphicEffectsContainer.h"

namespace ball_shooter {

void GraphicEffectsContainer::Reset() {
    for (platform::Transform* c : transform()->children()) platform::Destroy(c->gameObject());
}

}  // namespace ball_shooter
