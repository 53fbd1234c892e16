/*
 * Runs one target log from set-up to break-up. Start picks the sprite, begins a repeating chain of
 * rotation tweens and sets out the apples and knives of one randomly drawn level. OnKnifeHit
 * attaches thrown knives and counts them against totalKnife; the hit that reaches it starts
 * RelaseAllKnife, which flings the pieces off and then calls GamePlayManager::NextLevel. That call
 * comes back through destroyMeAndAllKnives, so the log object has to stay alive, though hidden,
 * until its routine has finished waiting.
 */
#include "games/knife/Circle.h"

#include "games/knife/Game2Manager.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/Knife.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "shell/AudioController.h"

namespace knife {

using namespace platform;

namespace {
void PlaySfx(const ClipPtr& clip) {
    if (auto* a = shell::AudioController::instance.get()) a->PlaySingle(clip, 1.0f);
}
}  // namespace

void Circle::Start() {
    auto* sr = GetComponent<SpriteRenderer>();
    // The remainder picks the wood in blocks of ten stages: 1 to 4 give woodSprite, 6 to 9
    // blueWoodSprite, and 11 % 10 = 1 is back to woodSprite. A boss keeps the sprite of its
    // template.
    if (!isBoss && sr) sr->setSprite(Game2Manager::Stage() % 10 > 4 ? blueWoodSprite : woodSprite);
    if (!RandomRotation.empty()) NextRotation();
    if (RandomLevels.empty()) return;
    currentLevelndex = Random::Range(0, static_cast<int>(RandomLevels.size()));
    Log::Info("Current Level", currentLevelndex);
    const LevelVariation& level = RandomLevels[static_cast<size_t>(currentLevelndex)];
    // One draw decides for the whole level: either the full AppleAngles list is tried or none of
    // it. The knives do not depend on this draw.
    if (level.applePosibility > Random::value()) placeApples(level);
    placeKnives(level);
}

// Plays one step and calls itself again on completion, so the steps repeat in list order. The
// index moves before use: with three steps and a start at 0 the order is 1, 2, 0, 1.
void Circle::NextRotation() {
    if (RandomRotation.empty()) return;
    currentRoationIndex = (currentRoationIndex + 1) % static_cast<int>(RandomRotation.size());
    const RotationVariation& step = RandomRotation[static_cast<size_t>(currentRoationIndex)];
    // The tween may finish after the circle is gone, so the callback holds a Ref it can test.
    Ref<Circle> self(this);
    Tweens::LocalRotateBy(transform(), Vector3(0, 0, step.z), step.time).SetEase(step.curve).OnComplete([self] {
        if (self) self->NextRotation();
    });
}

void Circle::placeApples(const LevelVariation& level) {
    GamePlayManager* gm = GamePlayManager::instance.get();
    if (!gm || !gm->ApplePrefab) return;
    for (float angle : level.AppleAngles) {
        GameObject* a = Instantiate(gm->ApplePrefab.get(), transform());
        if (!a) continue;
        setPosInCircle(this, a->transform(), angle, 0.28f, -90.0f);
        a->transform()->setLocalScale(Vec::one);
    }
}

// Sets out the knives that are in the log from the start. They are marked fired and hit like a
// landed knife but are not added to hitedKnife, so they do not count towards totalKnife.
void Circle::placeKnives(const LevelVariation& level) {
    GamePlayManager* gm = GamePlayManager::instance.get();
    if (!gm || !gm->knifePrefab) return;
    for (float angle : level.KnifeAngles) {
        GameObject* go = Instantiate(gm->knifePrefab->gameObject(), transform());
        Knife* k = go ? go->GetComponent<Knife>() : nullptr;
        if (!k) continue;
        k->isFire = true;
        k->isHitted = true;
        k->setCollidersEnabled(true);
        setPosInCircle(this, go->transform(), angle, 0.12f, 90.0f);
        go->transform()->setLocalScale(Vector3(0.65f, 0.65f, 0.65f));
    }
}

// Puts obj on the rim at angle degrees, running clockwise from the right-hand side. Angle 0 gives
// dir (1, 0); angle 90 gives (0, -1), the bottom, where a knife with offset 90 gets rotation 90 -
// 90 = 0. Without a circle collider the radius counts as 0 and just the gap remains.
void Circle::setPosInCircle(Circle* circle, Transform* obj, float angle, float spaceBetweenCircleAndObject,
                            float objAngelOffset) {
    if (!circle || !obj) return;
    const float a = (angle + 90.0f) * Mathf::Deg2Rad;
    const Vector2 dir(std::sin(a), std::cos(a));
    auto* cc = circle->GetComponent<CircleCollider2D>();
    const float radius = cc ? cc->radius() : 0.0f;
    const Vector3 own = circle->transform()->localPosition();
    const Vector2 p = Vector2(own.x, own.y) + dir * (radius + spaceBetweenCircleAndObject);
    obj->setLocalPosition(Vector3(p.x, p.y, 0));
    obj->setLocalRotation(Quat::Euler(0, 0, objAngelOffset - angle));
}

void Circle::playParticle(const Vector3& pos, GameObject* particle) {
    if (!particle) return;
    GameObject* p = Instantiate(particle, pos, Quat::identity);
    if (!p) return;
    if (auto* ps = p->GetComponent<ParticleSystem>()) ps->Play();
}

void Circle::OnKnifeHit(Knife* k) {
    if (!k) return;
    // The body must stop moving by itself, or its leftover velocity would work against the turning
    // log it is about to be attached to.
    if (Rigidbody2D* rb = k->body()) {
        rb->setIsKinematic(true);
        rb->setVelocity(Vector2(0, 0));
        rb->setAngularVelocity(0);
    }
    k->transform()->SetParent(transform(), true);
    k->isHitted = true;
    hitedKnife.emplace_back(k);

    playParticle(k->transform()->position(), hitParticle.get());
    Tweens::LocalMoveY(transform(), 0.1f, 0.05f).SetLoops(2, LoopType::Yoyo);

    // The new knife is already in the list: with totalKnife 5 the fourth hit gives 4 < 5 and a
    // plain hit, the fifth starts the break-up. After a game over the last hit breaks nothing but
    // still scores.
    if (static_cast<int>(hitedKnife.size()) < totalKnife) {
        GamePlayManager* gm = GamePlayManager::instance.get();
        if (gm && gm->circleSpawnPoint)
            playParticle(gm->circleSpawnPoint->transform()->position(), splashParticle.get());
        PlaySfx(woodHitSfx);
    } else if (!Game2Manager::isGameOver) {
        StartRoutine(RelaseAllKnife());
        PlaySfx(LasthitSfx);
    }
    Game2Manager::setScore(Game2Manager::score() + 1);
}

Routine Circle::RelaseAllKnife() {
    // Ends the spin and the hit nudge, so they do not move the log while it breaks.
    Tweens::Kill(gameObject());
    GameObject* splat = isBoss
                            ? WoodSplatParticle.get()
                            : (Game2Manager::Stage() % 10 > 4 ? BlueWoodSplatParticle.get() : WoodSplatParticle.get());
    playParticle(transform()->position(), splat);
    auto* sr = GetComponent<SpriteRenderer>();
    if (sr) sr->setEnabled(false);
    co_await WaitForSeconds{0.02f};

    const int order = sr ? sr->sortingOrder : 0;
    std::vector<Transform*> children = transform()->children();  // copy: knives leave nothing, but be safe
    // Walks the children rather than hitedKnife, so knives and apples set out with the level fall
    // too. Colliders go off to keep the falling pieces from hitting things, and the random spin
    // reaches 20 * 35 = 700 either way.
    for (Transform* ch : children) {
        GameObject* go = ch->gameObject();
        if (go->CompareTag("Knife")) {
            auto* k = go->GetComponent<Knife>();
            if (k) k->setCollidersEnabled(false);
            if (Rigidbody2D* rb = k ? k->body() : go->GetComponentInChildren<Rigidbody2D>()) {
                rb->setIsKinematic(false);
                rb->setGravityScale(2.5f);
                rb->setFreezeRotation(false);
                rb->setAngularVelocity(Random::Range(-20.0f, 20.0f) * 35.0f);
                rb->AddForce(Vector2(Random::Range(-10.0f, 10.0f), Random::Range(3.0f, 10.0f)), ForceMode2D::Impulse);
            }
            if (auto* ksr = go->GetComponentInChildren<SpriteRenderer>()) ksr->sortingOrder = order + 1;
            if (k) k->DestroyMe();
        } else if (go->CompareTag("Apple")) {
            if (auto* rb = go->GetComponentInChildren<Rigidbody2D>()) {
                rb->setIsKinematic(false);
                rb->setGravityScale(2.5f);
                rb->setFreezeRotation(false);
                rb->setAngularVelocity(Random::Range(-20.0f, 20.0f) * 35.0f);
                rb->AddForce(Vector2(Random::Range(-6.0f, 6.0f), Random::Range(3.0f, 10.0f)), ForceMode2D::Impulse);
            }
            if (auto* cc = go->GetComponent<CircleCollider2D>()) cc->setEnabled(false);
            if (auto* asr = go->GetComponentInChildren<SpriteRenderer>()) asr->sortingOrder = order + 1;
        }
    }
    if (auto* cc = GetComponent<CircleCollider2D>()) cc->setEnabled(false);
    // Gives the pieces time to fall before NextLevel destroys this log.
    co_await WaitForSeconds{1.5f};
    if (GamePlayManager* gm = GamePlayManager::instance.get()) gm->NextLevel();
}

void Circle::destroyMeAndAllKnives() {
    // A knife may already be gone by now, hence the test of the Ref.
    for (auto& k : hitedKnife)
        if (k) Destroy(k->gameObject());
    hitedKnife.clear();
    Destroy(gameObject());
}

}  // namespace knife
