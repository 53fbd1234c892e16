/*
 * Moves the burst under the effects container, so that its Reset() can clear it before the timed
 * destruction does.
 */
#include "games/ball-shooter/HitParticle.h"

#include "games/ball-shooter/GraphicEffectsContainer.h"

namespace ball_shooter {

void HitParticle::Start() {
    if (GraphicEffectsContainer::instance) transform()->SetParent(GraphicEffectsContainer::instance->transform(), true);
    platform::Destroy(gameObject(), time);
}

}  // namespace ball_shooter
