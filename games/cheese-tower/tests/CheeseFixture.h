#pragma once
// The cheese-tower tests: the shell and the game on a fresh engine, with handles on the scene's parts.
#include <string>
#include <vector>

#include "games/cheese-tower/Camera_Behavior.h"
#include "games/cheese-tower/Cheese_Behavior.h"
#include "games/cheese-tower/Cheese_Spawner.h"
#include "games/cheese-tower/Game_Controller.h"
#include "games/cheese-tower/Module.h"
#include "games/cheese-tower/Paint_Management.h"
#include "games/cheese-tower/Perfect_Sounds_Manager.h"
#include "games/cheese-tower/Player_Controller.h"
#include "games/cheese-tower/Shop_Manager.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/store/Store.h"
#include "shell/testing/GameTest.h"

namespace cheese_tower::test {

using EndlessManager::Game_Controller;
using State = Game_Controller::GameState;

inline constexpr const char* kCanvas = "Game Controller _ Canvas";

class CheeseTest : public shell::testing::GameTest<&cheese_tower::RegisterModule> {
protected:
    template <class T>
    static T* Find(const std::string& object) {
        platform::GameObject* go = platform::GameObject::Find(object);
        return go ? go->GetComponent<T>() : nullptr;
    }
    Game_Controller* gc() { return Find<Game_Controller>(kCanvas); }
    Cheese_Spawner* spawner() { return Find<Cheese_Spawner>("Cheese_Spawner"); }
    Player_Controller* ball() { return Find<Player_Controller>("Ball"); }
    platform::Rigidbody* body() { return Find<platform::Rigidbody>("Ball"); }
    std::string Path(const std::string& screen, const std::string& item) {
        return std::string(kCanvas) + "/" + screen + "/" + item;
    }
    std::vector<Cheese_Behavior*> Slices() {
        std::vector<Cheese_Behavior*> out;
        if (Cheese_Spawner* s = spawner())
            for (platform::Transform* t : s->transform()->children())
                if (auto* c = t->gameObject()->GetComponent<Cheese_Behavior>()) out.push_back(c);
        return out;
    }
    // The scene with its tower built (one slice per frame).
    void LoadMain() {
        ASSERT_TRUE(Load("Main"));
        Step(12);
        ASSERT_TRUE(gc());
        ASSERT_EQ(static_cast<int>(Slices().size()), spawner()->initialCheeses);
    }
    void Play() {
        LoadMain();
        ASSERT_TRUE(TapObject(Path("[MENU]", "SetGame")));
        ASSERT_EQ(Game_Controller::gameState, State::GAME);
    }
    // The first piece tagged `tag` in a slice, or null.
    static platform::GameObject* PieceTagged(Cheese_Behavior* slice, const std::string& tag) {
        for (platform::Transform* seg : slice->transform()->children())
            if (seg->childCount() > 0 && seg->GetChild(0)->gameObject()->CompareTag(tag))
                return seg->GetChild(0)->gameObject();
        return nullptr;
    }
    // A landing of the ball on `piece`, as the physics step reports it.
    void Land(platform::GameObject* piece) {
        platform::Collision c;
        c.gameObject = piece;
        c.transform = piece->transform();
        ball()->OnCollisionEnter(c);
    }
    // An extra slice made from a template under the tower, below the others.
    Cheese_Behavior* AddSlice(const std::string& templ, float y) {
        platform::GameObject* go = platform::Instantiate(platform::Templates::Get(templ), platform::Vector3(0, y, 0),
                                                         platform::Quat::identity, spawner()->transform());
        return go ? go->GetComponent<Cheese_Behavior>() : nullptr;
    }
};

}  // namespace cheese_tower::test
