/*
 * Sets the button's uniform local scale from pointer events: 0.9 on enter and click, 1 on exit and
 * release. Each write is absolute, so repeated events do not accumulate.
 */
#include "games/jump-splash/ButtonKongzhi.h"

namespace jump_splash {

using namespace platform;

namespace {
void Scale(Transform* t, float s) { t->setLocalScale(Vector3(s, s, s)); }
}  // namespace

void ButtonKongzhi::OnPointerEnter(PointerEventData&) { Scale(transform(), 0.9f); }
void ButtonKongzhi::OnPointerExit(PointerEventData&) { Scale(transform(), 1); }
void ButtonKongzhi::OnPointerDown(PointerEventData&) {}
void ButtonKongzhi::OnPointerUp(PointerEventData&) { Scale(transform(), 1); }
void ButtonKongzhi::OnPointerClick(PointerEventData&) { Scale(transform(), 0.9f); }

}  // namespace jump_splash
