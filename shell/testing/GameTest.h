#pragma once
// The fixture of every game's tests: a fresh engine (in-memory store, scripted host, fixed 1/60 s frames)
// with the shell and one game module registered. Only tests include this header.
//
//   class SnakeTest : public shell::testing::GameTest<&snake_blocks::RegisterModule> {};
//   TEST_F(SnakeTest, ...) { ASSERT_TRUE(Load("Snake")); ASSERT_TRUE(TapObject("Canvas/Play")); ... }
#include "platform/audio/Audio.h"
#include "platform/headless/TestSupport.h"
#include "platform/services/Services.h"
#include "shell/ShellModule.h"

namespace shell::testing {

template <void (*RegisterGame)()>
class GameTest : public platform::headless::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell::ShellModule::Register();
        RegisterGame();
        platform::Vibration::ResetForTests();
        platform::AudioLog::Clear();
    }
};

}  // namespace shell::testing
