/*
 * Caches the element's rect and runs the derived effect's step only while it is executing;
 * disabling the object stops it part-way.
 */
#include "games/stacking/TGUIEffect.h"

namespace stacking {

using namespace platform;

void TGUIEffect::Awake() { rect = getRect(); }
void TGUIEffect::Start() { rect = getRect(); }

void TGUIEffect::Update() {
    if (isExecuting) EffectUpdate();
}

void TGUIEffect::OnDisable() { isExecuting = false; }

// Null when the object's transform is not a RectTransform.
RectTransform* TGUIEffect::getRect() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace stacking
