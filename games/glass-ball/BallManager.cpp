/*
 * Moves a queue of balls through arming, aiming and release. ReInitialize arms the front ball and
 * starts a half-second glide, which Update advances each frame and Snap ends. A press that begins
 * off the UI lets Update drag the ball sideways, and letting go calls Release, which drops it and
 * arms the next. When the queue is empty, ballsOver turns Update into a repeated check for showing
 * the retry button.
 */
#include "games/glass-ball/BallManager.h"

#include "games/glass-ball/ButtonCanvas.h"
#include "games/glass-ball/GameManager3.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"

namespace glass_ball {

using namespace platform;

namespace {
GameObject* AimMark(GameObject* ball) {
    if (!ball || ball->transform()->childCount() == 0) return nullptr;
    return ball->transform()->GetChild(0)->gameObject();
}

Collider2D* BallCollider(const Ref<GameObject>& ball) { return ball ? ball->GetComponent<Collider2D>() : nullptr; }

Vector3 PointerWorld() {
    Vector3 screen = Input::mousePosition();
    Camera* cam = Camera::main();
    return cam ? cam->ScreenToWorldPoint(screen) : screen;
}
}  // namespace

void BallManager::DeclareMethods(Methods& m) {
    m.Add("ReInitialize", &BallManager::ReInitialize);
    // Release passes this same string to Invoke, so the two must change together.
    m.Add("CheckRetry", &BallManager::CheckRetry);
}

void BallManager::Start() {
    if (GameObject* g = GameObject::Find("GameManager")) gm = g->GetComponent<GameManager3>();
    if (GameObject* b = GameObject::Find("ButtonCanvas")) buttonScript = b->GetComponent<ButtonCanvas>();
    // A released ball falls where it was let go: the queue, gliding in across the drop height, never
    // touches it. Balls still queued ignore every other ball; a release joins those released before.
    for (size_t i = 0; i < balls.size(); ++i)
        for (size_t j = i + 1; j < balls.size(); ++j)
            Physics2D::IgnoreCollision(BallCollider(balls[i]), BallCollider(balls[j]));
    ReInitialize();
}

void BallManager::ReInitialize() {
    if (balls.empty()) return;
    activeBall = balls.front();
    GameObject* ball = activeBall.get();
    if (!ball) return;
    ball->transform()->setLocalScale({2, 2, 2});
    if (auto* sr = ball->GetComponent<SpriteRenderer>()) {
        sr->color.a = 1;
        if (GameObject* aim = AimMark(ball))
            if (auto* mark = aim->GetComponent<SpriteRenderer>()) mark->color = sr->color;
    }
    initialLerp = true;
    // A timer left from an earlier call would otherwise snap this ball before its own half second
    // is up.
    StopRoutine(glide_);
    glide_ = StartRoutine(Glide());
}

Routine BallManager::Glide() {
    co_await WaitForSeconds{0.5f};
    Snap();
}

void BallManager::Snap() {
    initialLerp = false;
    if (GameObject* ball = activeBall.get()) ball->transform()->setPosition(initialPos);
}

void BallManager::Update() {
    if (ballsOver) {
        // One delayed check 5 s after the last release, then every frame.
        if (retryEachFrame_) CheckRetry();
        return;
    }
    GameObject* ball = activeBall.get();
    Transform* t = ball ? ball->transform() : nullptr;
    // At 60 frames a second each step covers 8/60, about 13 percent, of the remaining distance, so
    // the ball nears the target without quite landing on it; Snap puts it there.
    if (initialLerp && t) t->setPosition(Vec::Lerp(t->position(), initialPos, Time::deltaTime() * 8));

    if (Input::GetMouseButtonDown(0)) {
        // A press on a button or an overlay belongs to the UI; it must not aim or drop the ball.
        aiming_ = !EventSystem::IsPointerOverUI();
        if (aiming_ && t) {
            if (initialLerp) {
                // The glide ends before the offset is measured; otherwise the ball would keep
                // sliding under the pointer and the offset would be stale.
                StopRoutine(glide_);
                Snap();
            }
            Vector3 w = PointerWorld();
            offset = t->position() - Vector3(w.x, w.y, 10);
        }
    }
    if (!aiming_ || !t) {
        if (Input::GetMouseButtonUp(0)) aiming_ = false;
        return;
    }
    if (Input::GetMouseButton(0)) {
        if (GameObject* aim = AimMark(ball)) aim->SetActive(true);
        Vector3 p = t->position();
        // With the ball at x 0 and a press at 1.5 the offset is -1.5, so the ball does not jump to
        // the pointer; dragging to 4 gives 2.5, which the default limits clamp to 2.
        p.x = Mathf::Clamp(PointerWorld().x + offset.x, xMin, xMax);
        t->setPosition(p);
    }
    if (Input::GetMouseButtonUp(0)) {
        aiming_ = false;
        Release();
    }
}

void BallManager::Release() {
    GameObject* ball = activeBall.get();
    if (!ball) return;
    if (GameObject* aim = AimMark(ball)) aim->SetActive(false);
    if (auto* rb = ball->GetComponent<Rigidbody2D>()) rb->setIsKinematic(false);
    for (const Ref<GameObject>& earlier : released_)
        Physics2D::IgnoreCollision(BallCollider(earlier), BallCollider(activeBall), false);
    // Added after the loop, so the ball is not paired with itself.
    released_.push_back(activeBall);
    if (!balls.empty()) balls.erase(balls.begin());
    if (balls.empty()) {
        ballsOver = true;
        activeBall = nullptr;
        Invoke("CheckRetry", kRetryDelay);
    } else {
        ReInitialize();
    }
}

void BallManager::CheckRetry() {
    // Set before the early return, so Update keeps checking even when this first call shows
    // nothing.
    retryEachFrame_ = true;
    GameManager3* g = gm.get();
    ButtonCanvas* bc = buttonScript.get();
    if (!balls.empty() || !g || g->glasses.empty() || !bc) return;
    if (GameObject* retry = bc->retryBtn.get()) retry->SetActive(true);
}

void BallManager::OnCollisionEnter2D(const Collision2D&) {
    if (GameManager3* g = gm.get()) g->PlayOn(g->ballBounce);
}

}  // namespace glass_ball
