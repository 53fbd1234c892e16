/*
 * Colours a ground copy, then flattens and fades it over the manager's objectFadingTime in a
 * routine. At the end it switches itself off, which marks it as free for GameManager1's pool.
 */
#include "games/path-runner/FadingGroundController.h"

#include "games/path-runner/GameManager1.h"

namespace path_runner {

using namespace platform;

void FadingGroundController::FadingGround(const Color& color, float scaleFactor) {
    if (!render) render = GetComponent<MeshRenderer>();
    if (render) render->material()->color = color;
    // A reused copy ended its last fade with a height of 0, and Fade takes its starting scale from
    // here.
    transform()->setLocalScale(Vector3(1, 1, 1));
    StartRoutine(Fade(scaleFactor));
}

Routine FadingGroundController::Fade(float scaleFactor) {
    GameManager1* gm = GameManager1::Instance.get();
    const float duration = gm ? gm->objectFadingTime : 1;
    const Vector3 s = transform()->localScale();
    // With a scaleFactor of 2 the scale runs from (1, 1, 1) to (2, 0, 2), passing (1.5, 0.5, 1.5)
    // half way.
    const Vector3 endScale(s.x * scaleFactor, 0, s.z * scaleFactor);
    const Color startColor = render ? render->material()->color : Color::white();
    Color endColor = startColor;
    endColor.a = 0;
    float t = 0;
    while (t < duration) {
        t += Time::deltaTime();
        const float k = duration > 0 ? t / duration : 1;
        transform()->setLocalScale(Vec::Lerp(s, endScale, k));
        if (render) render->material()->color = Color::Lerp(startColor, endColor, k);
        co_await NextFrame{};
    }
    gameObject()->SetActive(false);
}

}  // namespace path_runner
