/*
 * Gives a drop tagged by GlassFill its full gravity back, undoing the 0.3 set on entry.
 */
#include "games/water-glass/GlassOut.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace water_glass {

void GlassOut::OnTriggerEnter2D(platform::Collider2D* other) {
    if (!other || !other->CompareTag("InGlassWater")) return;
    if (auto* rb = other->attachedRigidbody()) rb->setGravityScale(1);
}

}  // namespace water_glass
