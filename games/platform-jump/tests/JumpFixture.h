#pragma once
// Shared set-up of the platform-jumping tests: the shell and the game on a fresh engine, with handles
// on the figure and helpers that play a run to a landing or a fall.
#include <cmath>
#include <string>

#include "games/platform-jump/Module.h"
#include "games/platform-jump/Player.h"
#include "games/platform-jump/StageTexture.h"
#include "platform/physics3d/Physics.h"
#include "shell/GlobalValue.h"
#include "shell/testing/GameTest.h"

namespace platform_jump::test {

class JumpTest : public shell::testing::GameTest<&platform_jump::RegisterModule> {
protected:
    static constexpr float kFlight = 2 * 6 / 9.81f;  // time up and down again at the launch height

    Player* player() {
        platform::GameObject* go = platform::GameObject::Find("Player");
        return go ? go->GetComponent<Player>() : nullptr;
    }
    // "JumpJump" loaded and the figure standing on the first stage, ready to charge.
    void StartRun() {
        ASSERT_TRUE(Load("JumpJump"));
        ASSERT_TRUE(StepUntil([&] { return player() && player()->_targetStage && player()->_enableInput; }, 120));
        Seconds(0.5f);
        ASSERT_TRUE(player()->_enableInput);
    }
    // The charge time that carries the figure from the current stage to the target's centre.
    float HoldFor(Player* p) {
        platform::Vector3 d = p->_targetStage->transform()->position() - p->transform()->position();
        float along = std::fabs(glm::dot(d, p->_direction));
        return along / (p->Factor * kFlight);
    }
    // Holds the screen for a time and lets the flight run until the figure settles or falls.
    void Jump(float seconds) {
        runner().Hold(platform::Vector2(360, 640), seconds);
        StepUntil([&] { return player()->_enableInput || player()->gameOver; }, 400);
    }
    bool JumpToTarget() {
        Player* p = player();
        int before = p->_score;
        Jump(HoldFor(p));
        return p->_score > before && !p->gameOver;
    }
    // A hold far past any stage: the figure lands on the ground.
    void Fall() {
        Jump(3.5f);
        StepUntil([&] { return player()->gameOver; }, 400);
    }
    bool PanelActive(const std::string& name) {
        platform::GameObject* go = platform::GameObject::Find("Canvas");
        platform::Transform* t = go ? go->transform()->Find(name) : nullptr;
        return t && t->gameObject()->activeInHierarchy();
    }
    // The text of the label at a path below the canvas, "" when it is not shown.
    std::string TextAt(const std::string& path) {
        platform::GameObject* go = Active("Canvas/" + path);
        auto* t = go ? go->GetComponent<platform::Text>() : nullptr;
        return t ? t->text : std::string();
    }
    void UseVideo(bool on) { shell::GlobalValue::SetVideoAppear(on ? 1 : 0); }
    // Whether the figure stands on a stage's top: over its square, at its height, at rest.
    static bool StandsOn(Player* p, platform::GameObject* stage) {
        const platform::Vector3 at = p->transform()->position(), c = stage->transform()->position();
        const float half = stage->transform()->localScale().x / 2;
        return std::fabs(at.x - c.x) <= half && std::fabs(at.z - c.z) <= half && std::fabs(at.y) < 0.05f &&
               glm::length(p->_rigidbody->velocity()) < 0.05f;
    }
};

}  // namespace platform_jump::test
