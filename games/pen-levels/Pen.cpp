/*
 * Runs the pen from the start to its death or win. Update drains the ink, reads the pointer and
 * tilts the pen, leaving the wanted position in finalPos, lerpedPos and move; FixedUpdate moves
 * the rigidbody towards it and sets the forward speed. Triggers paint the path, collect pickups
 * and detect the finish, while solid contacts and empty ink lead to OnDeath. Both endings set
 * flags that Live tests, which stops draining and steering.
 */
#include "games/pen-levels/Pen.h"

#include <algorithm>

#include "games/pen-levels/ButtonCanvasN.h"
#include "games/pen-levels/CoinManagerN.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Store.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

// Without a canvas the pen is not live, so it neither drains, steers nor drives forward.
bool Pen::Live() const { return !dead && !win && bc && bc->start; }

void Pen::Start() {
    if (GameObject* canvas = GameObject::FindWithTag("ButtonCanvas")) bc = canvas->GetComponent<ButtonCanvasN>();
    rb = GetComponent<Rigidbody>();
    aS = GetComponent<AudioSource>();
    randomColor = Store::GetInt("PenColor", 0);
    // A stored index is outside input: one that is not in the list draws the first colour.
    if (randomColor < 0 || static_cast<size_t>(randomColor) >= colors.size()) randomColor = 0;
    if (!colors.empty()) currentColor = colors[static_cast<size_t>(randomColor)];
    if (colorMaterial) colorMaterial->color = currentColor;
    if (trailMaterial) trailMaterial->color = currentColor;
    // Uses currentColor, so the colour has to be chosen before this call.
    CollectibleColor();
    if (bc) bc->SliderColor(currentColor);
}

void Pen::CollectibleColor() {
    for (GameObject* g : GameObject::FindGameObjectsWithTag("Collectible"))
        if (auto* r = g->GetComponentInChildren<MeshRenderer>()) r->material()->color = currentColor;
}

void Pen::Update() {
    if (Live()) {
        const float dt = Time::deltaTime();
        // At the default factor of 5, a full 100 lasts about 20 s.
        health -= dt * decreaseFactor;
        if (health > kEmpty) {
            if (inkBar) {
                Vector3 s = inkBar->transform()->localScale();
                inkBar->transform()->setLocalScale(Vector3(s.x, health / 100.0f, s.z));
            }
        } else {
            OnDeath();
        }
    }
    // Asked again because running out of ink just above may have ended the run in this very frame.
    if (Live()) {
        const float dt = Time::deltaTime();
        Camera* cam = Camera::main();
        Vector3 mouse = Input::mousePosition();
        Transform* t = transform();
        if (Input::GetMouseButtonDown(0) && cam) {
            store = mouse;
            Vector3 w = cam->ScreenToWorldPoint(Vector3(mouse.x, mouse.y, apparentSwipeSpeed));
            // Keeps the gap between pen and pointer so the pen does not jump at the press: a pen
            // at x = 2 pressed at world x = 5 gives -3, and dragging to 7 aims at 4.
            offset = t->position().x - w.x;
            if (aS && drawSound) {
                aS->setClip(drawSound);
                aS->Play();
            }
        }
        if (Input::GetMouseButton(0) && cam) {
            timer = 0;
            Vector3 w = cam->ScreenToWorldPoint(Vector3(mouse.x, 0, apparentSwipeSpeed));
            Vector3 pos = t->position();
            Vector3 target(w.x + offset, pos.y, pos.z);
            // Covers a share of the remaining distance: a dt of 0.02 with smoothing 2 moves 4 % of
            // the way. Clamp01 keeps a long frame from overshooting the target.
            lerpedPos = pos + (target - pos) * Clamp01(dt * smoothing);
            // The limit goes into finalPos, which FixedUpdate uses for x; lerpedPos supplies only
            // y and z there.
            finalPos = Clamp(lerpedPos.x, xClamp.x, xClamp.y);
            move = true;
            // With the defaults, 80 px from the press point gives 10 degrees, and from 120 px on
            // the tilt stays at 15.
            float angle = Clamp((mouse.x - store.x) / rotSensitivity, xRotClamp.x, xRotClamp.y);
            t->setRotation(Quat::Slerp(t->rotation(), Quat::Euler(0, 0, angle), dt * rotSpeed));
            storeRot = t->eulerAngles();
        } else {
            move = false;
            timer += dt;
            // For the first 0.2 s after release the pen swings towards the opposite of its last
            // tilt, then settles back to no rotation.
            Quaternion to = timer < 0.2f ? Quat::Euler(0, 0, -storeRot.z) : Quat::identity;
            t->setRotation(Quat::Slerp(t->rotation(), to, dt * rotSpeed * 0.5f));
        }
    }
    // Stands outside the Live checks so that the drawing sound also stops when the run ended
    // during the drag.
    if (Input::GetMouseButtonUp(0) && aS) aS->Stop();
}

void Pen::FixedUpdate() {
    const float step = Time::fixedDeltaTime();
    if (Live()) {
        if (rb) {
            if (move) {
                Vector3 pos = rb->position();
                Vector3 target(finalPos, lerpedPos.y, lerpedPos.z);
                // Following starts at the initial speed and changes to the final one after
                // timeToChange seconds of unbroken dragging; letting go resets both the timer and
                // the speed.
                float k = step * (changeLerp ? finalLerpSpeed : initialLerpSpeed);
                rb->setPosition(pos + (target - pos) * Clamp01(k));
                timerForLerp += step;
                if (timerForLerp >= timeToChange) changeLerp = true;
            } else {
                timerForLerp = 0;
                changeLerp = false;
            }
            rb->setVelocity(Vector3(0, 0, forwardSpeed));
        }
    }
    // Also outside Live, which is false after a win: the pen still has to straighten up.
    if (win) transform()->setRotation(Quat::Slerp(transform()->rotation(), Quat::identity, step * rotSpeed));
}

void Pen::OnTriggerEnter(Collider* other) {
    if (!other || dead) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("Fill")) {
        if (auto* r = go->GetComponentInChildren<MeshRenderer>())
            if (static_cast<size_t>(randomColor) < colors.size())
                r->material()->color = colors[static_cast<size_t>(randomColor)];
        // The changed tag makes a piece count once; entering it again adds no more progress.
        go->setTag("Untagged");
        if (auto* anim = go->GetComponentInParent<Animator>()) {
            anim->setEnabled(true);
            anim->Play("PathAnim");
        }
        if (bc) bc->AddProgress();
    }
    if (go->CompareTag("Collectible")) {
        go->setTag("Untagged");
        if (auto* anim = go->GetComponent<Animator>()) anim->Play("Collected");
        if (collectibleParticles) Instantiate(collectibleParticles.get(), go->transform()->position(), Quat::identity);
        if (collectibleMaterial) collectibleMaterial->color = currentColor;
        // The object stays for two seconds so its animation can play, and the tag changed above
        // keeps it from being collected again meanwhile.
        Destroy(go, 2.0f);
        // Capped at a full bar: 90 plus the default 20 gives 100, not 110.
        health = std::min(health + inkIncreaseValue, 100.0f);
        PlayTemporary("CollectSound", collectSound);
    }
    if (go->CompareTag("Coins")) {
        go->setTag("Untagged");
        if (auto* anim = go->GetComponent<Animator>()) anim->Play("Coin");
        Destroy(go, 1.0f);
        AddCoin();
        PlayTemporary("CoinSound", coinSound);
    }
    // Once won the run is over: a second finish would start the win again.
    if (go->CompareTag("Finish") && !win) {
        OnWin();
        PlayTemporary("WinSound", winSound);
    }
}

void Pen::OnCollisionEnter(const Collision& c) {
    // After the finish a solid contact would also raise the lose flag beside the win one.
    if (dead || win || !c.gameObject || c.gameObject->CompareTag("Ground")) return;
    OnDeath();
    PlayTemporary("HitSound", hitSound);
}

void Pen::OnDeath() {
    dead = true;
    if (bc) {
        bc->lose = true;
        bc->start = false;
    }
    if (rb) {
        // The constraints are lifted before the torque is added, so that they cannot hold back the
        // tumbling.
        rb->setConstraints(RigidbodyConstraints_None);
        rb->setVelocity(Vector3(0, 0, forwardSpeed));
        rb->AddTorque(Vector3(0, 10, 0));
    }
    gameObject()->setTag("Untagged");
    // The first child is detached, so it does not tumble along with the pen.
    if (transform()->childCount() > 0) transform()->GetChild(0)->SetParent(nullptr, true);
}

void Pen::OnWin() {
    win = true;
    if (bc) {
        bc->win = true;
        bc->start = false;
    }
    // One call is enough, since FixedUpdate sets the forward speed only while the pen is live.
    if (rb) rb->setVelocity(Vector3(0, 0, 0));
}

void Pen::AddInk(float inkValue) { health = std::min(health + inkValue, 100.0f); }

void Pen::AddCoin() {
    if (auto* coins = VarnelGames::CoinManagerN::Instance.get()) coins->AddCoins(1);
}

// Gives the clip an object of its own, destroyed after the clip's length, so the sound does not
// depend on the object that was hit. A null clip gives a delay of 0.
void Pen::PlayTemporary(const char* name, const ClipPtr& clip) {
    GameObject* go = GameObject::Create(name);
    auto* src = go->AddComponent<AudioSource>();
    src->setClip(clip);
    src->Play();
    Destroy(go, clip ? clip->length() : 0.0f);
}

void Pen::DeclareMethods(Methods& m) {
    m.Add("AddInk", &Pen::AddInk);
    m.Add("AddCoin", &Pen::AddCoin);
    m.Add("OnDeath", &Pen::OnDeath);
    m.Add("OnWin", &Pen::OnWin);
}

}  // namespace pen_levels
