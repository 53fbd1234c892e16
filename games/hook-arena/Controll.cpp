/*
 * Runs one fighter, human or bot, from steering to throwing a hook and being caught by one.
 * StartSettings fills in the references and the aim, and without its animator Throw does nothing.
 * Each Update lets HumanInput or BotLogic steer through MovePlayer and raise doHook, which Throw
 * turns into a hook. The throw flags then stay up until EndHook lowers them, so a fighter has one
 * hook out at a time. OnTriggerEnter is the other side, where this fighter meets an opposing hook.
 */
#include "games/hook-arena/Controll.h"

#include <cmath>

#include "games/hook-arena/DeathPlayerPoint.h"
#include "games/hook-arena/GameManager_hook.h"
#include "games/hook-arena/OnHook.h"
#include "games/hook-arena/SceneManager_hook.h"
#include "games/hook-arena/textName.h"
#include "games/hook-arena/textRespawn.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Joystick.h"

namespace hook_arena {

using namespace platform;

namespace {
// Looked up by name on each call and null in a scene without it, so callers test the result.
SceneManager_hook* Manager() {
    GameObject* go = GameObject::Find("SceneManager");
    return go ? go->GetComponent<SceneManager_hook>() : nullptr;
}
void PlaySource(GameObject* go) {
    if (!go) return;
    if (auto* s = go->GetComponent<AudioSource>()) s->Play();
}
}  // namespace

// Team, Bot, names, nameText and skinModel are read here, so they must be set before the call.
void Controll::StartSettings() {
    rb = GetComponent<Rigidbody>();
    animator = skinModel ? skinModel->GetComponent<Animator>() : nullptr;
    GameObject* gmObj = GameObject::Find("GameManager");
    GM = gmObj ? gmObj->GetComponent<GameManager_hook>() : nullptr;
    if (!Bot) {
        if (GM && GM->HookAim)
            HookAim = Instantiate(GM->HookAim.get(), transform()->position(), transform()->rotation());
        if (rb) rb->setMass(100);
    } else {
        // A bot gets an empty object as its aim, so BotLogic, MovePlayer and Throw can use the
        // same transform handling as for a human, with nothing to see.
        HookAim = GameObject::Create("fakeAim");
        pivots.clear();
        for (GameObject* p : GameObject::FindGameObjectsWithTag("Pivot" + std::to_string(team))) pivots.emplace_back(p);
        timerHook = team == 1 ? Random::Range(2.5f, 9.2f) : Random::Range(1.7f, 8.2f);
    }
    if (GameObject* label = nameText.get()) {
        if (auto* tn = label->GetComponent<textName>()) tn->StartText(gameObject());
        for (Transform* ch : label->transform()->children())
            if (auto* tm = ch->gameObject()->GetComponent<TextMesh>()) tm->text = names;
    }
}

void Controll::Start() { voiceTimer = 2; }

void Controll::Update() {
    const float dt = Time::deltaTime();
    // While it is above -100 the timer runs, and past 1.5 seconds it gives the fighter the
    // "Player" tag. OnTriggerEnter ignores hooks without that tag, so a fighter not yet tagged
    // cannot be caught. The value -9999 then parks the timer.
    if (tagTimer > -100) {
        tagTimer += dt;
        if (tagTimer > 1.5f) {
            gameObject()->setTag("Player");
            tagTimer = -9999;
        }
    }
    if (!Bot) {
        voiceTimer -= dt;
        // The first voice comes after the 2 seconds set in Start and later ones 7 seconds apart,
        // in the "game" scene only. A name that finds no object is silent.
        if (voiceTimer < 0 && SceneManager::GetActiveScene().name == "game") {
            voiceTimer = 7;
            PlaySource(GameObject::Find("voice" + std::to_string(Random::Range(1, 10))));
        }
        HumanInput();
    } else {
        BotLogic();
    }
    Throw();
}

void Controll::HumanInput() {
    const float dt = Time::deltaTime();
    const float h = Joystick::GetAxis("Horizontal");
    const float v = Joystick::GetAxis("Vertical");
    if (Input::GetMouseButton(0) && (h != 0 || v != 0)) {
        MovePlayer(Vector2(h * 100, v * 100));
        if (animator) animator->SetBool("RUN", true);
        if (!doHook) {
            // The stick's side, not its amount, swings the throw angle towards 20 or -20 degrees.
            // The angle is kept when the stick is centred, and Throw sets it back to 0.
            if (h > 0) hookAngle = std::min(Mathf::Lerp(hookAngle, 20.0f, dt * hookAimSpeed), 20.0f);
            if (h < 0) hookAngle = std::max(Mathf::Lerp(hookAngle, -20.0f, dt * hookAimSpeed), -20.0f);
            if (GameObject* aim = HookAim.get()) {
                float y = Mathf::LerpAngle(aim->transform()->eulerAngles().y, hookAngle, 10 * dt);
                aim->transform()->setEulerAngles(Vector3(0, y, 0));
            }
        }
    }
    // Lifting any finger that was the primary pointer throws, a plain tap included.
    if (Input::GetMouseButtonUp(0)) doHook = true;
}

void Controll::BotLogic() {
    const float dt = Time::deltaTime();
    timerMove -= dt;
    timerHook -= dt;
    // A new pivot is picked when the timer runs out, or on the next frame once the bot is within 2
    // units, as the distance check below sets the timer to -1. Without pivots the bot stays where
    // it is.
    if (timerMove < 0 && !pivots.empty()) {
        targeMove = pivots[Random::Range(0, static_cast<int>(pivots.size()))];
        timerMove = Random::Range(0.3f, 4.2f);
    }
    if (GameObject* target = targeMove.get()) {
        Vector3 t = target->transform()->position(), me = transform()->position();
        MovePlayer(Vector2((t.x - me.x) * 100, (t.z - me.z) * 100));
        if (animator) animator->SetBool("RUN", true);
        if (glm::length(Vector3(t.x - me.x, 0, t.z - me.z)) < 2) timerMove = -1;
    }
    if (timerHook < 0) {
        // Team 1 throws within 20 degrees of +z, the other side within 20 degrees of -z.
        int a = team == 1 ? Random::Range(-20, 20) : Random::Range(160, 200);
        if (GameObject* aim = HookAim.get()) aim->transform()->setEulerAngles(Vector3(0, static_cast<float>(a), 0));
        doHook = true;
        // Parks the timer while the hook is out; EndHook sets the next wait.
        timerHook = 999;
    }
}

void Controll::Throw() {
    // Called every frame, while doHook stays true for the whole flight; onceHook is what keeps
    // that from making a hook per frame.
    if (!doHook || !animator || onceHook || !Hook) return;
    GameObject* aim = HookAim.get();
    onceHook = true;
    Quaternion rot = aim ? aim->transform()->rotation() : transform()->rotation();
    GameObject* h = Instantiate(Hook.get(), transform()->position(), rot);
    HookCur = h;
    if (auto* oh = h ? h->GetComponent<OnHook>() : nullptr) {
        oh->speed = hookSpeed;
        oh->StartHook(team);
        oh->Player = gameObject();
    }
    // The fighter turns to the throw direction before the aim's rotation is cleared. The aim is
    // then dropped 999 units out of view, and MovePlayer leaves it there until doHook is false
    // again.
    if (aim) {
        transform()->setEulerAngles(aim->transform()->eulerAngles());
        aim->transform()->setEulerAngles(Vector3(0, 0, 0));
        aim->transform()->Translate(Vector3(0, -999, 0), Space::World);
    }
    hookAngle = 0;
    animator->SetBool("HOOK", true);
    if (!Bot && h)
        if (auto* oh = h->GetComponent<OnHook>()) PlaySource(oh->hook.get());
}

// Only the direction of the input counts. Each part is scaled until neither exceeds 1: (30, 60)
// becomes (1, 2) and then (0.5, 1), a heading of about 27 degrees. The distance covered depends on
// speed alone.
void Controll::MovePlayer(Vector2 move) {
    const float dt = Time::deltaTime();
    float x = move.x, y = move.y;
    if (std::fabs(x) > 1) {
        float k = 1 / std::fabs(x);
        x *= k;
        y *= k;
    }
    if (std::fabs(y) > 1) {
        float k = 1 / std::fabs(y);
        x *= k;
        y *= k;
    }
    // With x first, the angle is measured from +z towards +x, as yaw is: (0, 1) gives 0 and (1, 0)
    // gives 90 degrees.
    float heading = std::atan2(x, y) * 57.29578f;
    float h = Mathf::LerpAngle(transform()->eulerAngles().y, heading, 10 * dt);
    transform()->setEulerAngles(Vector3(0, h, 0));
    // The step goes along the new facing, not straight along the input, so a change of direction
    // is walked as a curve.
    transform()->setPosition(transform()->position() + transform()->forward() * (speed * dt));
    if (GameObject* aim = HookAim.get(); aim && !doHook) aim->transform()->setPosition(transform()->position());
}

// Ends the throw and makes the next one possible. Clearing doHook also lets the aim follow the
// fighter again, and the new timerHook replaces the 999 a bot was parked on.
void Controll::EndHook() {
    onceHook = false;
    doHook = false;
    if (HookCur) Destroy(HookCur.get());
    if (animator) {
        animator->SetBool("RUN", false);
        animator->SetBool("HOOK", false);
    }
    timerHook = Random::Range(2.3f, 9.2f);
    if (GM && !GM->Effects.empty() && GM->Effects[0])
        Instantiate(GM->Effects[0].get(), transform()->position() + Vector3(0, 4, -2), transform()->rotation());
}

void Controll::SetScore() {
    if (SceneManager_hook* m = Manager()) m->SetNewScore(num, gameObject(), Bot);
    if (GM && GM->coinsHooked) GM->coinsHooked->PlayOneShot(GM->ok);
}

void Controll::OnTriggerEnter(Collider* c) {
    if (!c || !c->gameObject()) return;
    GameObject* other = c->gameObject();
    // The hook's collider carries its team in its name: a fighter of team 1 ignores "team1" and is
    // caught by "team2".
    if (!CompareTag("Player") || !other->CompareTag("Hook") || other->name() == "team" + std::to_string(team)) return;
    PlaySource(other);
    // A fighter with a number other than 0 leaves a mark carrying that number; number 0 gets the
    // respawn banner and starts the respawn timer instead.
    if (num != 0) {
        if (GM && GM->DeathPlayerPoint)
            if (GameObject* mark =
                    Instantiate(GM->DeathPlayerPoint.get(), transform()->position(), transform()->rotation()))
                if (auto* d = mark->GetComponent<hook_arena::DeathPlayerPoint>()) d->num = num;
    } else {
        if (GameObject* banner = GameObject::Find("textRespawn"))
            if (auto* tr = banner->GetComponent<textRespawn>()) tr->show = true;
        if (SceneManager_hook* m = Manager()) m->RespawnTimer();
    }
    // The collider that was touched is a child of the hook, so the OnHook to notify is on its
    // parent.
    Transform* parent = other->transform()->parent();
    OnHook* catcher = parent ? parent->gameObject()->GetComponent<OnHook>() : nullptr;
    if (catcher) catcher->HookCatch(gameObject());
    // A caught fighter may have a hook of its own in flight, which is cleared along with its aim.
    if (GameObject* mine = HookCur.get())
        if (auto* oh = mine->GetComponent<OnHook>()) oh->ClearHook();
    if (HookAim) Destroy(HookAim.get());
    if (GM && GM->Effects.size() > 1 && GM->Effects[1]) {
        GameObject* fx = Instantiate(GM->Effects[1].get(), transform(), false);
        if (fx) fx->transform()->setLocalPosition(Vector3(0, 1, 0));
    }
}

}  // namespace hook_arena
