/*
 * Runs one hoop: finds its parts by child name, makes it vanish and return, opens its gate and
 * decides what a crossing does to the colours. Awake caches the parts and the resting scale, and
 * SetInitial uses them to restore the hoop. Hide cuts the colliders at once and leaves the timed
 * swap of the visible parts to its routine. The animator flags take their names from GameManager,
 * so without one the animator is left untouched.
 */
#include "games/circle-hop/Circle.h"

#include "games/circle-hop/ColorCtrl.h"
#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/LineVertical.h"

namespace circle_hop::Pellory {

using namespace platform;

namespace {
// The hoop's part names begin with the Cyrillic capital Es (U+0421).
const char* const kForAnim = "\u0421ircleForAnim";
const char* const kPartDown = "\u0421irclePartDown";
const char* const kPartUp = "\u0421irclePartUp";

// Looks at direct children only and returns the first with exactly this name, or null; the callers
// handle a part that is absent.
Transform* Child(Transform* t, const std::string& name) {
    for (Transform* c : t->children())
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}
}  // namespace

void Circle::Awake() {
    Transform* t = transform();
    Transform* anim = Child(t, kForAnim);
    circle4Anim = anim ? anim->gameObject() : nullptr;
    circleDown = Child(t, kPartDown);
    circleUp = Child(t, kPartUp);
    Transform* above = Child(t, "AboveCircle");
    Transform* under = Child(t, "UnderCircle");
    aboveCircle = above ? above->gameObject()->GetComponent<BoxCollider2D>() : nullptr;
    underCircle = under ? under->gameObject()->GetComponent<BoxCollider2D>() : nullptr;
    // Emptied first so the list ends up with this hoop's own colliders only, whatever it held
    // before.
    circleDownColls.clear();
    circleDownSpriteR = nullptr;
    if (circleDown) {
        for (BoxCollider2D* c : circleDown->gameObject()->GetComponents<BoxCollider2D>())
            circleDownColls.emplace_back(c);
        circleDownSpriteR = circleDown->gameObject()->GetComponent<SpriteRenderer>();
    }
    // SetInitial writes this scale back, so it has to be read before anything resizes the hoop.
    circleInitScale = t->localScale();
    animator = GetComponent<Animator>();
    gameManager = GameManager::instance.get();
    colorCtrl = gameManager && gameManager->ClassKeeper ? gameManager->ClassKeeper->GetComponent<ColorCtrl>() : nullptr;
}

void Circle::Start() {
    lineVerticalScript = LinkedLineVertical ? LinkedLineVertical->GetComponent<LineVertical>() : nullptr;
    SetInitial();
    if (circle4Anim) circle4Anim->SetActive(false);
}

void Circle::DeclareMethods(Methods& m) {
    m.Add("SetInitial", &Circle::SetInitial);
    m.Add("Hide", &Circle::Hide);
    m.Add("GameOver", &Circle::GameOver);
    m.Add("CirleColorChange", &Circle::CirleColorChange);
}

void Circle::ShowHalves(bool on) {
    if (circleDown) circleDown->gameObject()->SetActive(on);
    if (circleUp) circleUp->gameObject()->SetActive(on);
}

void Circle::SetInitial() {
    // The object may have been switched off by the routine after a game over, so it is activated
    // before its parts are reset.
    gameObject()->SetActive(true);
    if (animator && gameManager) {
        animator->SetBool(gameManager->strIsScaleDown, false);
        animator->SetBool(gameManager->strIsToTransparent, false);
    }
    ShowHalves(true);
    if (circle4Anim) circle4Anim->SetActive(false);
    transform()->setLocalScale(circleInitScale);
    CtrlColliders(true);
}

void Circle::CtrlColliders(bool value) {
    if (aboveCircle) aboveCircle->setEnabled(value);
    if (underCircle) underCircle->setEnabled(value);
    for (auto& c : circleDownColls)
        if (c) c->setEnabled(value);
}

void Circle::OpenGate() {
    // Repeats the lookup from Start, so a hoop crossed before Start, or linked later, still opens
    // its gate.
    if (!lineVerticalScript && LinkedLineVertical)
        lineVerticalScript = LinkedLineVertical->GetComponent<LineVertical>();
    if (lineVerticalScript) lineVerticalScript->CanMoveAway = true;
}

void Circle::Hide() {
    OpenGate();
    if (animator && gameManager) animator->SetBool(gameManager->strIsToTransparent, true);
    // Done at once and not after the fade, so the zones cannot register another contact while the
    // hoop is vanishing.
    CtrlColliders(false);
    StartRoutine(WaitAndPrepateToShow(2.2f));
}

Routine Circle::WaitAndPrepateToShow(float waitTime) {
    co_await WaitForSeconds{0.1f};
    ShowHalves(false);
    if (circle4Anim) circle4Anim->SetActive(true);
    co_await WaitForSeconds{waitTime};
    if (animator && gameManager) animator->SetBool(gameManager->strIsToTransparent, false);
    ShowHalves(true);
    if (circle4Anim) circle4Anim->SetActive(false);
    CtrlColliders(true);
    // Once the run is over the hoop is not shown again; SetInitial reactivates it.
    if (gameManager && gameManager->IsGameOver) gameObject()->SetActive(false);
}

void Circle::GameOver() {
    OpenGate();
    // A hoop that is already fading out keeps that animation and is not scaled down as well.
    if (animator && gameManager && !animator->GetBool(gameManager->strIsToTransparent))
        animator->SetBool(gameManager->strIsScaleDown, true);
}

void Circle::CirleColorChange() {
    if (!circleDownSpriteR || !gameManager) return;
    const Color own = circleDownSpriteR->color;
    if (GameManager::SameColor32(own, gameManager->generalColor)) {
        // The upper bound is exclusive, as the index draw in ColorCtrl shows, so 1, 2 and 3 are
        // possible and 3 comes up one time in three. If Hide starts at the same moment, the halves
        // are hidden from 0.1 s to 2.3 s, and the repaint at 2 s happens out of sight.
        if (Random::Range(1, 4) == 3 && colorCtrl)
            colorCtrl->StartRoutine(colorCtrl->WaitAndCircleColorChange(2, gameObject()));
    } else if (colorCtrl) {
        // Crossing a hoop of a different colour makes that colour the general one for the whole
        // course.
        colorCtrl->PaintAll(own);
    }
}

}  // namespace circle_hop::Pellory
