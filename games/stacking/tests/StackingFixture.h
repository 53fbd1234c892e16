#pragma once
// Shared set-up of the stacking tests: the shell and the stacking module on a fresh engine, the scene
// "Game5" loaded, and handles on its parts.
#include <functional>
#include <string>
#include <vector>

#include "games/stacking/Block.h"
#include "games/stacking/ColorsHandler.h"
#include "games/stacking/GUIManager.h"
#include "games/stacking/Game5Manager.h"
#include "games/stacking/GameOverGUI.h"
#include "games/stacking/Module.h"
#include "games/stacking/PerfectPlacementEffect.h"
#include "games/stacking/PileContainer.h"
#include "games/stacking/PlacedBlockScore.h"
#include "games/stacking/PlayerController1.h"
#include "games/stacking/ScoreHandler1.h"
#include "games/stacking/TGUICanvas.h"
#include "platform/audio/Audio.h"
#include "platform/headless/TestSupport.h"
#include "shell/AudioController.h"
#include "shell/ShellModule.h"

namespace stacking::test {

class StackingTest : public platform::headless::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell::AudioController::instance = nullptr;
        shell::ShellModule::Register();
        stacking::RegisterModule();
        platform::AudioLog::Clear();
    }

    template <class T>
    static T* Find(const std::string& object) {
        platform::GameObject* go = platform::GameObject::Find(object);
        return go ? go->GetComponent<T>() : nullptr;
    }
    PileContainer* pile() { return Find<PileContainer>("PileContainer"); }
    PlayerController1* player() { return Find<PlayerController1>("PlayerController"); }
    PlacedBlockScore* placed() { return Find<PlacedBlockScore>("PlacedBlockScore"); }
    Game5Manager* manager() { return Find<Game5Manager>("Game5Manager"); }
    ScoreHandler1* scores() { return Find<ScoreHandler1>("Game5Manager"); }
    platform::GameObject* screen(const std::string& name) { return platform::GameObject::Find("GUI/" + name); }
    bool screenActive(const std::string& name) {
        platform::GameObject* gui = platform::GameObject::Find("GUI");
        platform::Transform* t = gui ? gui->transform()->Find(name) : nullptr;
        return t && t->gameObject()->activeSelf();
    }

    // Scene loaded, the start screen tapped away: the first block slides and taps drop it.
    void StartPlaying() {
        ASSERT_TRUE(Load("Game5"));
        Step(2);
        ASSERT_TRUE(TapObject("GUI/MainMenuGui/TapToStart"));
        ASSERT_TRUE(player()->GameEnabled);
        Step(30);
    }

    // Puts the sliding block `offset` away from the top of the pile along its own axis (it keeps sliding
    // from there in the next frame).
    Block* Aim(float offset) {
        Block* cur = pile()->currentBlockAI;
        const platform::Vector3 lp = pile()->lastBlockAI->transform()->position();
        platform::Vector3 p = cur->transform()->position();
        p.x = lp.x;
        p.z = lp.z;
        (cur->direction == Block::Direction::left ? p.x : p.z) += offset;
        cur->transform()->setPosition(p);
        return cur;
    }
    // Aims, then drops the block as a tap would, in the same frame.
    Block* DropAt(float offset) {
        Block* cur = Aim(offset);
        player()->PlaceBlock();
        return cur;
    }

    static std::vector<Block*> FallingBlocks() {
        std::vector<Block*> out;
        for (Block* b : platform::GameObject::FindObjectsOfType<Block>())
            if (b->autoDestroyOnOutOfScreen) out.push_back(b);
        return out;
    }

    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

}  // namespace stacking::test
