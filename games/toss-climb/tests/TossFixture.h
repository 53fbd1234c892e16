#pragma once
// The toss tests: the shell and the toss module on a fresh engine, with handles on the play scene's
// character and a way to stage it beside one shooter.
#include <algorithm>
#include <string>

#include "games/ragdoll-duel/Global.h"
#include "games/toss-climb/Module.h"
#include "games/toss-climb/MoveShootedCharacter.h"
#include "games/toss-climb/TapTostart.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/testing/GameTest.h"

namespace toss_climb::test {

class TossTest : public shell::testing::GameTest<&toss_climb::RegisterModule> {
protected:
    MoveShootedCharacter* character() {
        platform::GameObject* go = platform::GameObject::Find("Character");
        return go ? go->GetComponent<MoveShootedCharacter>() : nullptr;
    }
    float height() { return character()->transform()->position().y; }

    // The play scene with only "Shooter1" left, at height s, and the character at height y.
    void Stage(float s, float y) {
        ASSERT_TRUE(Load("pombletoss"));
        Step(1);
        for (platform::GameObject* go : platform::GameObject::FindGameObjectsWithTag("Shooter"))
            if (go->name() != "Shooter1") platform::Destroy(go);
        Step(1);
        Place("Shooter1", s);
        Place("Character", y);
    }
    static void Place(const std::string& name, float y) {
        platform::GameObject* go = platform::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        platform::Vector3 p = go->transform()->position();
        go->transform()->setPosition(platform::Vector3(p.x, y, p.z));
        if (auto* rb = go->GetComponent<platform::Rigidbody2D>()) rb->setVelocity(platform::Vector2(0, 0));
    }
    // A press on the empty sky at the left edge: on no collider and no button.
    void TapSky() { Tap(20, 700); }
};

}  // namespace toss_climb::test
