/*
 * Writes curveStrength to a global shader property each frame, so a change to the field takes
 * effect at the next Update.
 */
#include "games/pen-levels/WorldCurver.h"

#include "platform/render/Material.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void WorldCurver::OnEnable() { curveStrengthID_ = Shader::PropertyToID("_CurveStrength"); }

void WorldCurver::Update() {
    // Covers an Update that finds the id still unset.
    if (curveStrengthID_ < 0) curveStrengthID_ = Shader::PropertyToID("_CurveStrength");
    Shader::SetGlobalFloat(curveStrengthID_, curveStrength);
}

}  // namespace pen_levels
