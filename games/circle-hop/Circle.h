/*
 * Declares the hoop component, its cached parts and the calls that hide, restore and recolour it.
 * Awake and Start fill most references, and the methods test them before use, so a hoop that lacks
 * a part still works with the rest.
 */
#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace circle_hop::Pellory {

class GameManager;
class LineVertical;
class ColorCtrl;

// A hoop: two halves, two trigger zones and its gate. A crossing makes it vanish for 2.3 s.
class Circle : public platform::Behaviour {
public:
    // The gate's object, which this class reads but does not set; while it is null, OpenGate has
    // nothing to release.
    platform::Ref<platform::GameObject> LinkedLineVertical;
    platform::Ref<platform::GameObject> circle4Anim;
    platform::Ref<platform::Transform> circleDown, circleUp;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::SpriteRenderer> circleDownSpriteR;
    platform::Ref<platform::BoxCollider2D> aboveCircle, underCircle;
    std::vector<platform::Ref<platform::BoxCollider2D>> circleDownColls;
    platform::Vector3 circleInitScale{1, 1, 1};
    platform::Ref<GameManager> gameManager;
    platform::Ref<LineVertical> lineVerticalScript;
    platform::Ref<ColorCtrl> colorCtrl;

    // Wakes before the course clones it.
    int executionOrder() const override { return -80; }
    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    void SetInitial();
    void Hide();
    void CtrlColliders(bool value);
    void GameOver();
    void CirleColorChange();
    // A fixed 0.1 s passes before waitTime starts, so 2.2 brings the hoop back after 2.3 s.
    platform::Routine WaitAndPrepateToShow(float waitTime);

private:
    void OpenGate();
    void ShowHalves(bool on);
};

}  // namespace circle_hop::Pellory
