/*
 * Gives the tests a loaded "game3" scene and short ways to reach its components and act on them.
 * LoadGame must come first, since the accessors look things up in the running scene. They search
 * again on each call, so they also hold after the scene is loaded a second time within a test.
 */
#pragma once
#include <string>

#include "games/circle-hop/AudioManager.h"
#include "games/circle-hop/CharactersCtrl.h"
#include "games/circle-hop/Circle.h"
#include "games/circle-hop/ColorCtrl.h"
#include "games/circle-hop/EventManager.h"
#include "games/circle-hop/Eye.h"
#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/LineVertical.h"
#include "games/circle-hop/Looper.h"
#include "games/circle-hop/MenuManager.h"
#include "games/circle-hop/Module.h"
#include "games/circle-hop/MoveCamera.h"
#include "games/circle-hop/MovePlayer.h"
#include "platform/audio/Audio.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/testing/GameTest.h"

namespace circle_hop::test {

using namespace platform;
using namespace circle_hop::Pellory;

class CircleHopTest : public shell::testing::GameTest<&circle_hop::RegisterModule> {
protected:
    // Loads "game3" and lets every component start.
    void LoadGame() {
        // A failed load is a fatal failure and skips the two steps.
        ASSERT_TRUE(Load("game3"));
        Step(2);
    }
    GameObject* keeper() { return GameObject::Find("_ClassKeeper"); }
    GameManager* gm() { return GameManager::instance.get(); }
    MenuManager* menu() { return MenuManager::instance.get(); }
    // Null when the keeper object or the component is absent, as with the accessors around it.
    Looper* looper() { return keeper() ? keeper()->GetComponent<Looper>() : nullptr; }
    ColorCtrl* colors() { return keeper() ? keeper()->GetComponent<ColorCtrl>() : nullptr; }
    CharactersCtrl* chars() { return keeper() ? keeper()->GetComponent<CharactersCtrl>() : nullptr; }
    MovePlayer* player() { return gm() && gm()->Player ? gm()->Player->GetComponent<MovePlayer>() : nullptr; }
    // Does no null or range check: it needs a loaded scene and an index below the number of pooled
    // hoops.
    Circle* hoop(size_t i) { return looper()->listCircles[i]->gameObject()->GetComponent<Circle>(); }
    // Enters a hoop zone ("AboveCircle" / "UnderCircle") as the physics would report it.
    void Enter(size_t hoopIndex, const std::string& zone) {
        Circle* h = hoop(hoopIndex);
        // Any name other than "AboveCircle" picks the lower zone, so a misspelt one goes
        // unnoticed.
        Collider2D* c = zone == "AboveCircle" ? h->aboveCircle.get() : h->underCircle.get();
        // Calls the handler directly, so its effects are there on return without a physics step.
        player()->OnTriggerEnter2D(c);
    }
    // A tap in the middle of the course, away from every button.
    void TapField() { Tap(360, 640); }
    // Counts the log entries of this clip with a volume above 0; a play logged at zero volume is
    // left out.
    int Played(const std::string& clip) {
        int n = 0;
        for (const auto& e : AudioLog::Entries())
            if (e.clip == clip && e.volume > 0) ++n;
        return n;
    }
};

}  // namespace circle_hop::test
