/*
 * Declares the component that drives a fighter through the engine's Start, Update and trigger
 * callbacks. As built it is a human on team 1; Bot and team are public, so they can be set on the
 * instance. The object links are Ref handles that begin empty, and GM leads to the level holder
 * with the shared templates. The menu's skin stand disables this component on the models it shows.
 */
#pragma once
#include <string>
#include <vector>

#include "games/hook-arena/GameManager_hook.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/physics3d/Rigidbody.h"

namespace hook_arena {

// One fighter, human or bot: walking, aiming, throwing the hook and being caught.
class Controll : public platform::Behaviour {
public:
    bool Bot = false;
    int team = 1;
    platform::Ref<platform::GameObject> skinModel;
    platform::Ref<platform::GameObject> Hook;
    float hookSpeed = 40;
    float speed = 8;
    float hookAimSpeed = 3;
    platform::Ref<platform::GameObject> nameText;
    bool doHook = false;
    int num = 0;
    std::string names;
    platform::Ref<platform::GameObject> HookCur;
    platform::Ref<platform::GameObject> HookAim;
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<platform::Animator> animator;
    bool onceHook = false;
    platform::Ref<GameManager_hook> GM;
    float hookAngle = 0;
    std::vector<platform::Ref<platform::GameObject>> pivots;
    float timerMove = 0;
    float timerHook = 0;
    platform::Ref<platform::GameObject> targeMove;
    float tagTimer = 0;
    // Begins at 2, while the other timers begin at 0.
    float voiceTimer = 2;

    void StartSettings();
    void Start() override;
    void Update() override;
    void MovePlayer(platform::Vector2 move);
    void EndHook();
    void SetScore();
    void OnTriggerEnter(platform::Collider* c) override;

private:
    void HumanInput();
    void BotLogic();
    void Throw();
};

}  // namespace hook_arena
