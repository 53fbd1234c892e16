#pragma once
// The snake tests' set-up: the shell and the snake module on a fresh engine, and handles on the scene.
#include <deque>
#include <string>

#include "games/snake-blocks/BlockRandom.h"
#include "games/snake-blocks/CameraMove.h"
#include "games/snake-blocks/Module.h"
#include "games/snake-blocks/PlayerMovment.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"
#include "shell/testing/GameTest.h"

namespace snake_blocks::test {

class SnakeTest : public shell::testing::GameTest<&snake_blocks::RegisterModule> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BlockRandom::scripted = nullptr;
    }
    void TearDown() override {
        BlockRandom::scripted = nullptr;
        GameTest::TearDown();
    }

    PlayerMovment* pm() {
        platform::GameObject* go = platform::GameObject::Find("PlayerManager");
        return go ? go->GetComponent<PlayerMovment>() : nullptr;
    }
    bool ActiveSelf(const std::string& canvasChild) {
        platform::GameObject* c = platform::GameObject::Find("Canvas");
        platform::Transform* t = c ? c->transform()->Find(canvasChild) : nullptr;
        return t && t->gameObject()->activeSelf();
    }
    // The scene with its rows out of the way, so a test places what the snake meets.
    void LoadEmptyRun() {
        ASSERT_TRUE(Load("Snake"));
        for (int r = 0; r < 6; ++r)
            if (platform::GameObject* row = platform::GameObject::Find("Row" + std::to_string(r)))
                row->SetActive(false);
        Step(2);
    }
    void LoadAndStart() {
        ASSERT_TRUE(Load("Snake"));
        Step(2);
        ASSERT_TRUE(TapObject("Canvas/MainMenu/_StartGame"));
        Step(1);
    }
    // Every draw answers from the queue (then its lower bound).
    void Script(std::deque<int> draws) {
        auto q = std::make_shared<std::deque<int>>(std::move(draws));
        BlockRandom::scripted = [q](int lo, int) {
            if (q->empty()) return lo;
            int v = q->front();
            q->pop_front();
            return v;
        };
    }
    // Loses the snake's last part as a block would.
    void LoseAll() {
        while (pm()->_isPlay) pm()->_RemoveFirstIndex();
    }
};

}  // namespace snake_blocks::test
