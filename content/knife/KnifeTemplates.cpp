/*
 * Registers a builder function under a string key for each object that the knife game takes from
 * Templates: particle effects, knives, the apple, logs, bosses and some UI pieces. The helpers
 * build one kind of object each, and RegisterTemplates binds them to keys and numbers. Builders
 * look up other templates by key, a log its hit effects for example, so those keys must be
 * registered by the time a builder runs. The level design lives here too: Steps and Layouts work
 * out a log's turning and its obstacles from its number alone, so the same number gives the same
 * log.
 */
#include <string>

#include "content/kit/Kit.h"
#include "content/knife/KnifeScenes.h"
#include "games/knife/Apple.h"
#include "games/knife/Circle.h"
#include "games/knife/GameMaster.h"
#include "games/knife/JobWorker.h"
#include "games/knife/Knife.h"
#include "games/knife/KnifeShop.h"
#include "games/knife/ShopItem.h"
#include "games/knife/Sound2Manager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace knife::content {

using namespace platform;

namespace {

// A one-shot effect: particles leave a small circle in one burst, at between half of speed and the
// full value. HitFx, with speed 3, throws its 8 particles at 1.5 to 3.
GameObject* Fx(const std::string& name, Color color, int count, float speed) {
    GameObject* go = GameObject::Create(name);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = 0.6f;
    ps->main.loop = false;
    ps->main.startLifetime = MinMax(0.3f, 0.6f);
    ps->main.startSpeed = MinMax(speed * 0.5f, speed);
    ps->main.startSize = MinMax(0.08f, 0.16f);
    ps->main.startColor = color;
    ps->main.gravityModifier = 0.5f;
    // The effect destroys itself when it stops, so whoever spawns it need not keep track of it.
    // That depends on loop being false, since a looping system would not stop by itself.
    ps->main.stopAction = ParticleStopAction::Destroy;
    // With no steady rate, the single burst at time 0 is the only source of particles, so count is
    // the exact number thrown.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {ParticleBurst{0, count, 1, 0.01f}};
    ps->shape.type = ParticleShape::Circle;
    ps->shape.radius = 0.2f;
    return go;
}

// The index selects only the blade sprite. Speed, colliders and handle are the same for each
// design, so a choice in the shop changes looks and not play.
GameObject* KnifeDesign(int i) {
    GameObject* go = GameObject::Create("Knife");
    go->setTag("Knife");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite("knife/knife" + std::to_string(i));
    // Draw order in the scene: log 2, knife and apple 3, handle 4. A knife therefore shows in
    // front of the log, and its handle in front of its own blade.
    sr->sortingOrder = 3;
    GameObject* handle = GameObject::Create("Handle", go->transform());
    handle->transform()->setLocalPosition(Vector3(0, -0.3f, -0.01f));
    auto* hsr = handle->AddComponent<SpriteRenderer>();
    hsr->setSprite("knife/handle");
    hsr->sortingOrder = 4;
    auto* rb = go->AddComponent<Rigidbody2D>();
    // Kinematic with no gravity: the knife hangs still at its spawn point and moves only when code
    // moves it.
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setGravityScale(0);
    rb->setFreezeRotation(true);
    // At speed 25 a physics step of 0.02 s would carry the knife 0.5 units, more than the 0.4
    // length of either box, so checking only the end positions could miss a contact.
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    // Blade and handle; the tip above the blade box sinks into the log.
    auto* blade = go->AddComponent<BoxCollider2D>();
    // The two boxes meet without overlapping: the blade covers y -0.1 to 0.3 and the grip -0.5 to
    // -0.1. The grip's centre matches the handle sprite at -0.3, so move them together.
    blade->setOffset(Vector2(0, 0.1f));
    blade->setSize(Vector2(0.16f, 0.4f));
    // Both colliders start disabled, so a knife that has just been created touches nothing until
    // code enables them.
    blade->setEnabled(false);
    auto* grip = go->AddComponent<BoxCollider2D>();
    grip->setOffset(Vector2(0, -0.3f));
    grip->setSize(Vector2(0.16f, 0.4f));
    grip->setEnabled(false);
    auto* k = go->AddComponent<Knife>();
    k->speed = 25;
    k->rb = rb;
    k->knifeHitsfx = AudioClips::Get("knife/knifehit");
    k->ThrowKnifeSfx = AudioClips::Get("knife/throw");
    return go;
}

// Picks one of three shapes that all run from (0, 0) to (1, 1), so changing the kind alters the
// pacing of a step but not its end value. The remainder lets callers pass a log number directly: 3
// gives the linear curve, 4 the eased one, 5 the last.
AnimationCurve Curve(int kind) {
    switch (kind % 3) {
        case 0: return AnimationCurve::Linear(0, 0, 1, 1);
        case 1: return AnimationCurve::EaseInOut(0, 0, 1, 1);
        // Steep at the start and nearly flat at the end, so most of the change comes early.
        default: return AnimationCurve({Keyframe{0, 0, 0, 2.5f}, Keyframe{1, 1, 0.2f, 0}});
    }
}

// Rotation steps: early logs turn slowly one way; later ones speed up, stop and reverse.
std::vector<RotationVariation> Steps(int n) {
    // Even logs turn the opposite way to odd ones, and the pace grows by 6 per log. Log 1 gets the
    // single step 126. Log 9 has base 174 and gets four steps: 174, 139.2, 0 and -156.6, the last
    // one reversed.
    const float base = 120.0f + 6.0f * static_cast<float>(n);
    const int dir = n % 2 == 0 ? -1 : 1;
    std::vector<RotationVariation> steps;
    steps.push_back({2.0f, dir * base, Curve(0)});
    if (n >= 3) steps.push_back({1.2f, dir * base * 0.8f, Curve(n)});
    if (n >= 6) steps.push_back({0.6f, 0.0f, Curve(0)});
    if (n >= 9) steps.push_back({1.0f, -dir * base * 0.9f, Curve(n + 1)});
    return steps;
}

std::vector<LevelVariation> Layouts(int n) {
    // Logs 1 and 2 have no obstacles. After that the count cycles instead of climbing: log 3 has
    // 4, log 4 has 1, log 5 has 2, log 6 has 3 and log 7 has 4 again.
    const int obstacles = n < 3 ? 0 : 1 + (n % 4);
    std::vector<LevelVariation> out;
    for (int v = 0; v < 3; ++v) {
        LevelVariation lv;
        lv.applePosibility = 0.5f;
        // Dividing by obstacles + 1 leaves one slot free, so the knives never ring the log evenly.
        // With 4 obstacles the spacing is 72 degrees: variation 0 gets 30, 102, 174 and 246, and
        // variation 1 the same angles plus 40.
        for (int o = 0; o < obstacles; ++o)
            lv.KnifeAngles.push_back(static_cast<float>(30 + v * 40 + o * (360 / (obstacles + 1))));
        // Apples sit half-way between two obstacle slots so they never overlap a knife.
        lv.AppleAngles.push_back(static_cast<float>(10 + v * 40 + 180 / (obstacles + 1)));
        // From log 11 on there is a second apple directly opposite the first, since 190 is 10 plus
        // half a turn.
        if (n > 10) lv.AppleAngles.push_back(static_cast<float>(190 + v * 40 + 180 / (obstacles + 1)));
        out.push_back(lv);
    }
    return out;
}

// Ordinary logs and bosses share this builder; they differ in sprite, knife count, steps, layouts
// and the isBoss flag. The two vectors are taken by value and moved into the Circle, so each log
// owns its own copy.
GameObject* Log(const std::string& sprite, int knives, std::vector<RotationVariation> steps,
                std::vector<LevelVariation> layouts, bool boss) {
    GameObject* go = GameObject::Create("Circle");
    go->setTag("Wood");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite(sprite);
    sr->sortingOrder = 2;
    auto* cc = go->AddComponent<CircleCollider2D>();
    cc->setRadius(1.4f);
    auto* c = go->AddComponent<Circle>();
    c->totalKnife = knives;
    c->RandomRotation = std::move(steps);
    c->RandomLevels = std::move(layouts);
    c->isBoss = boss;
    c->woodSprite = "knife/wood";
    c->blueWoodSprite = "knife/bluewood";
    // These fields hold effect templates found by key, which is why the effects are registered
    // ahead of the logs.
    c->hitParticle = Templates::Get("Knife/FX/Hit");
    c->splashParticle = Templates::Get("Knife/FX/Splash");
    c->WoodSplatParticle = Templates::Get("Knife/FX/WoodSplat");
    c->BlueWoodSplatParticle = Templates::Get("Knife/FX/BlueWoodSplat");
    c->woodHitSfx = AudioClips::Get("knife/woodhit");
    c->LasthitSfx = AudioClips::Get("knife/lasthit");
    return go;
}

// Builds an item in its locked look, with the knife dimmed, the padlock showing and no selection
// ring. It has no parent, so whoever creates one has to place it in a page.
GameObject* ShopItemTemplate() {
    GameObject* go = kit::Rect(nullptr, {.name = "ShopItem", .pos = Vector2(0, 0), .size = Vector2(140, 160)});
    auto* bg = go->AddComponent<Image>();
    bg->sprite = "knife/ui/rounded";
    auto* item = go->AddComponent<ShopItem>();
    auto* btn = go->AddComponent<Button>();
    // The background is what the button tints. The knife, the lock plate and the ring take no
    // raycasts, so a tap on them still reaches it.
    btn->targetGraphic = bg;
    btn->onClick.AddPersistent(item, "OnClick");
    Image* knifeImg =
        kit::Image(go->transform(),
                   {.name = "KnifeImage", .pos = Vector2(0, 12), .size = Vector2(26, 110), .color = Color::white()});
    knifeImg->raycastTarget = false;
    // The group's alpha also applies to its children, so the lock plate and padlock under the
    // knife image fade with it.
    auto* dim = knifeImg->gameObject()->AddComponent<CanvasGroup>();  // the locked look
    dim->alpha = 0.5f;
    Image* lock = kit::Image(knifeImg->transform(), {.name = "Lock",
                                                     .pos = Vector2(0, 0),
                                                     .size = Vector2(60, 60),
                                                     .color = Color::black(),
                                                     .sprite = "knife/ui/circle"});
    lock->raycastTarget = false;
    kit::Icon(lock->transform(), {.kind = kit::IconKind::Lock, .size = Vector2(42, 42)});
    Text* name = kit::Label(go->transform(), {.name = "Name",
                                              .anchor = Vector2(0.5f, 0.0f),
                                              .pos = Vector2(0, 18),
                                              .size = Vector2(136, 30),
                                              .text = "",
                                              .fontSize = 20,
                                              .color = Color(0.1f, 0.1f, 0.1f)});
    // The ring spans y -47 to 77 around the item's centre, and the name strip spans -77 to -47, so
    // the ring ends exactly where the name begins.
    Image* frame = kit::Image(go->transform(), {.name = "Select",
                                                .pos = Vector2(0, 15),
                                                .size = Vector2(124, 124),
                                                .color = Color(1.0f, 0.85f, 0.1f),
                                                .sprite = "knife/ui/ring"});
    frame->raycastTarget = false;
    frame->gameObject()->SetActive(false);
    item->bgImage = bg;
    item->knifeImage = knifeImg;
    item->knifeName = name;
    item->selectIamge = frame->gameObject();
    item->unlockKnifeBGColor = Color(0.95f, 0.93f, 0.85f);
    item->lockKnifeBGColor = Color(0.62f, 0.62f, 0.66f);  // the dark name reads on it
    item->unlockKnifeColor = Color::clear();
    item->lockKnifeColor = Color(0.1f, 0.1f, 0.1f, 0.85f);
    item->unlockKnifesfx = AudioClips::Get("knife/item_unlocked");
    item->lockKnifesfx = AudioClips::Get("knife/item_locked");
    item->confirmKnifeSfx = AudioClips::Get("knife/confirm");
    return go;
}

}  // namespace

// The effects come first because the apple and log builders look them up. The keys are plain
// strings repeated in the scene code, so renaming one means changing both places.
void RegisterTemplates() {
    Templates::Register("Knife/FX/Hit", [] { return Fx("HitFx", Color(1, 1, 0.8f), 8, 3); });
    Templates::Register("Knife/FX/Splash", [] { return Fx("SplashFx", Color(0.8f, 0.6f, 0.4f), 6, 2); });
    Templates::Register("Knife/FX/WoodSplat", [] { return Fx("WoodSplat", Color(0.62f, 0.40f, 0.20f), 30, 6); });
    Templates::Register("Knife/FX/BlueWoodSplat",
                        [] { return Fx("BlueWoodSplat", Color(0.30f, 0.48f, 0.78f), 30, 6); });
    Templates::Register("Knife/FX/AppleSplat", [] { return Fx("AppleSplat", Color(0.9f, 0.15f, 0.15f), 16, 4); });
    Templates::Register("Knife/FX/Gift", [] { return Fx("GiftFx", Color(1.0f, 0.85f, 0.2f), 40, 5); });

    // The builder captures i by value, since it is stored and can run after the loop variable is
    // gone. Knife keys start at 0.
    for (int i = 0; i < kDesignCount; ++i)
        Templates::Register("Knife/Knives/" + std::to_string(i), [i] { return KnifeDesign(i); });

    Templates::Register("Knife/Apple", [] {
        GameObject* go = GameObject::Create("Apple");
        go->setTag("Apple");
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->setSprite("knife/apple");
        sr->sortingOrder = 3;
        auto* cc = go->AddComponent<CircleCollider2D>();
        cc->setRadius(0.22f);
        // As a trigger, the apple reports a knife's touch without pushing it off course.
        cc->setIsTrigger(true);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->setBodyType(RigidbodyType2D::Kinematic);
        rb->setGravityScale(0);
        auto* a = go->AddComponent<Apple>();
        a->Sprite = sr;
        a->rb = rb;
        a->appleHitSfx = AudioClips::Get("knife/apple");
        a->splatApple = Templates::Get("Knife/FX/AppleSplat");
        return go;
    });

    // Log keys start at 1, unlike knives and bosses, because n is also the number that sets
    // difficulty. The integer division gives 5 knives up to log 9 and 6 for logs 10 to 19.
    for (int n = 1; n <= kLogCount; ++n)
        Templates::Register("Knife/Logs/" + std::to_string(n),
                            [n] { return Log("knife/wood", 5 + (n / 10), Steps(n), Layouts(n), false); });

    for (int b = 0; b < kBossCount; ++b)
        Templates::Register("Knife/Bosses/" + std::to_string(b), [b] {
            // Each boss has this same rhythm: a fast turn, a pause, a faster turn the other way,
            // then a slow one forward. Only sprite, knife count (7 for boss 0, 8 for boss 1) and
            // layout angles depend on b.
            std::vector<RotationVariation> steps = {
                {0.8f, 200.0f, Curve(1)}, {0.4f, 0.0f, Curve(0)}, {0.9f, -260.0f, Curve(2)}, {0.5f, 90.0f, Curve(0)}};
            std::vector<LevelVariation> layouts;
            for (int v = 0; v < 2; ++v) {
                LevelVariation lv;
                lv.applePosibility = 0.7f;
                // Two knives face each other and the apple sits a quarter turn from both. Boss 1
                // in variation 1 has knives at 90 and 270 and its apple at 180.
                lv.KnifeAngles = {static_cast<float>(b * 30 + v * 60), static_cast<float>(b * 30 + v * 60 + 180)};
                lv.AppleAngles = {static_cast<float>(b * 30 + v * 60 + 90)};
                layouts.push_back(lv);
            }
            return Log("knife/boss" + std::to_string(b), 7 + b, steps, layouts, true);
        });

    // A small knife: the blade is the icon's own image, which the counter colours (left or used); the
    // hilt under it (guard and handle, one image) keeps its colours, so a used knife still reads as a knife.
    Templates::Register("Knife/KnifeIcon", [] {
        GameObject* go = kit::Rect(nullptr, {.name = "KnifeIcon", .pos = Vector2(0, 0), .size = Vector2(12, 30)});
        auto* img = go->AddComponent<Image>();
        img->sprite = "knife/ui/knifeicon";
        img->raycastTarget = false;
        // The hilt spans y -30 to -14 and the blade ends at -15, so they overlap by one unit and
        // show no gap.
        kit::Image(go->transform(), {.name = "Hilt",
                                     .pos = Vector2(0, -22),
                                     .size = Vector2(18, 16),
                                     .sprite = "knife/ui/knifehilt",
                                     .raycastTarget = false});
        return go;
    });

    Templates::Register("Knife/ShopItem", [] { return ShopItemTemplate(); });

    Templates::Register("Knife/GameMaster", [] {
        GameObject* go = GameObject::Create("GameMaster");
        go->AddComponent<GameMaster>();
        // The manager, the job worker and the sound manager share one object, so they are created
        // and destroyed together.
        go->AddComponent<JobWorker>();
        auto* src = go->AddComponent<AudioSource>();
        src->setPlayOnAwake(false);
        src->setLoop(true);
        auto* s = go->AddComponent<Sound2Manager>();
        s->efxSource = src;
        s->btnSfx = AudioClips::Get("knife/btn");
        s->timeSfx = AudioClips::Get("knife/timer");
        return go;
    });
}

}  // namespace knife::content
