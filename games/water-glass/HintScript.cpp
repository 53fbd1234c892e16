/*
 * Rebuilds the line every frame, so it follows children that move, appear or go.
 */
#include "games/water-glass/HintScript.h"

#include "platform/render/LineRenderer.h"

namespace water_glass {

void HintScript::Update() {
    platform::LineRenderer* lr = line.get();
    if (!lr) return;
    platform::Transform* t = transform();
    // The count comes first so that each index below exists.
    lr->setPositionCount(t->childCount());
    for (int i = 0; i < t->childCount(); ++i) lr->SetPosition(i, t->GetChild(i)->position());
}

}  // namespace water_glass
