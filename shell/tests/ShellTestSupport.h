#pragma once
#include "platform/headless/TestSupport.h"
#include "shell/ShellModule.h"

// The engine fixture with the shell's scenes and rows registered.
class ShellTest : public platform::headless::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell::ShellModule::Register();
    }
    std::string Scene() const { return platform::SceneManager::GetActiveScene().name; }
    // A bare scene holding only a camera object with the given bridge.
    template <class Bridge>
    Bridge* BridgeScene(const std::string& name) {
        platform::SceneManager::Register(name,
                                         [] { platform::GameObject::Create("Main Camera")->AddComponent<Bridge>(); });
        Load(name);
        Step();
        return platform::GameObject::Find("Main Camera")->GetComponent<Bridge>();
    }
};
