/*
 * Animates one path tile and resets it for its next use. Landing on the centre mark makes the mark
 * grow and fade, while the manager's calls blend the ground colour or slide the tile to x = 0,
 * each as a routine spread over frames. The Respawn trigger then undoes these changes and switches
 * the tile off.
 */
#include "games/path-runner/PathController.h"

#include "games/path-runner/GameManager1.h"
#include "platform/physics3d/Collider.h"

namespace path_runner {

using namespace platform;

// The flag also protects the stored colours: reading the materials again after a fade or blend
// would record a changed colour as the original.
void PathController::TakeRenderers() {
    if (taken_) return;
    taken_ = true;
    groundRender = GetComponent<MeshRenderer>();
    centerPointRender = centerPoint ? centerPoint->GetComponentInChildren<MeshRenderer>(true) : nullptr;
    if (centerPointRender) centerPointOriginalColor = centerPointRender->materialColor();
    if (groundRender) groundOriginalColor = groundRender->materialColor();
}

void PathController::Start() { TakeRenderers(); }

// Scale and alpha follow the same fraction k. With scale 1, a growing scale of 4 and one second,
// the mark is at scale 2.5 and half its alpha after 0.5 s. It stays enlarged and transparent until
// OnTriggerEnter resets it.
Routine PathController::FadingCenterPoint() {
    GameManager1* gm = GameManager1::Instance.get();
    if (!centerPoint || !gm) co_return;
    TakeRenderers();
    Ref<GameObject> mark = centerPoint;
    const Vector3 startScale = mark->transform()->localScale();
    const Vector3 endScale = startScale * gm->centerGrowingScale;
    const float duration = gm->objectFadingTime;
    Color startColor = centerPointRender ? centerPointRender->material()->color : Color::white();
    Color endColor = startColor;
    endColor.a = 0;
    float t = 0;
    while (t < duration) {
        t += Time::deltaTime();
        float k = duration > 0 ? t / duration : 1;
        // The mark can be destroyed between two frames, so it is tested again after each wait.
        if (!mark) co_return;
        mark->transform()->setLocalScale(Vec::Lerp(startScale, endScale, k));
        if (centerPointRender) centerPointRender->material()->color = Color::Lerp(startColor, endColor, k);
        co_await NextFrame{};
    }
}

void PathController::FadeCenterPoint() { StartRoutine(FadingCenterPoint()); }

void PathController::ChangeGroundColor(const Color& targetColor) {
    // Once the renderers are taken, a tile recycled in the middle of a blend comes back in the new
    // colour.
    groundOriginalColor = targetColor;
    StartRoutine(BlendColor(targetColor));
}

Routine PathController::BlendColor(Color target) {
    TakeRenderers();
    GameManager1* gm = GameManager1::Instance.get();
    const float duration = gm ? gm->colorBlendingTime : 0.5f;
    if (!groundRender) co_return;
    const Color start = groundRender->material()->color;
    float t = 0;
    while (t < duration) {
        t += Time::deltaTime();
        if (!groundRender) co_return;
        groundRender->material()->color = Color::Lerp(start, target, duration > 0 ? t / duration : 1);
        co_await NextFrame{};
    }
    // Lands exactly on the target, also when the duration is zero and the loop never runs.
    if (groundRender) groundRender->material()->color = target;
}

void PathController::MoveToCenter() { StartRoutine(MoveXToZero()); }

Routine PathController::MoveXToZero() {
    GameManager1* gm = GameManager1::Instance.get();
    const float duration = gm ? gm->moveToCenterTime : 1;
    const float startX = transform()->position().x;
    float t = 0;
    while (t < duration) {
        t += Time::deltaTime();
        // The position is read afresh each frame and only x is replaced, so changes to y and z
        // made elsewhere survive.
        Vector3 p = transform()->position();
        p.x = Mathf::Lerp(startX, 0, duration > 0 ? t / duration : 1);
        transform()->setPosition(p);
        co_await NextFrame{};
    }
}

void PathController::OnTriggerEnter(Collider* other) {
    if (!other || !other->CompareTag("Respawn")) return;
    TakeRenderers();
    if (groundRender) groundRender->material()->color = groundOriginalColor;
    // Undoes FadingCenterPoint; otherwise a reused tile would show a huge, invisible mark.
    if (centerPoint) centerPoint->transform()->setLocalScale(Vector3(1, 1, 1));
    if (centerPointRender) centerPointRender->material()->color = centerPointOriginalColor;
    gameObject()->SetActive(false);
    transform()->setPosition(Vector3(0, 0, 0));
}

}  // namespace path_runner
