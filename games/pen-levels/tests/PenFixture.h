#pragma once
// The pen game's tests: the shell and this game on a fresh engine, with handles on a level's parts.
#include <string>

#include "games/pen-levels/ButtonCanvasN.h"
#include "games/pen-levels/CoinManagerN.h"
#include "games/pen-levels/Module.h"
#include "games/pen-levels/Pen.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/testing/GameTest.h"

namespace pen_levels::test {

class PenTest : public shell::testing::GameTest<&pen_levels::RegisterModule> {
protected:
    static Pen* ThePen() {
        platform::GameObject* go = platform::GameObject::Find("Pen");
        return go ? go->GetComponent<Pen>() : nullptr;
    }
    static ButtonCanvasN* Canvas() {
        platform::GameObject* go = platform::GameObject::FindWithTag("ButtonCanvas");
        return go ? go->GetComponent<ButtonCanvasN>() : nullptr;
    }
    static std::string Scene() { return platform::SceneManager::GetActiveScene().name; }
    // Loads a level and lets its start run; the menu shows unless "MenuOn"/"Restart" say otherwise.
    void LoadLevel(const std::string& name = "PX1") {
        ASSERT_TRUE(Load(name));
        Step(2);
        ASSERT_NE(ThePen(), nullptr);
        ASSERT_NE(Canvas(), nullptr);
    }
    // Loads a level with the run live at once.
    void LoadLive(const std::string& name = "PX1") {
        platform::Store::SetInt("MenuOn", 1);
        LoadLevel(name);
        ASSERT_TRUE(Canvas()->start);
    }
    // The text of the active label at a path, as drawn ("<none>" when it is hidden or missing).
    std::string LabelAt(const std::string& path) {
        platform::GameObject* go = Active(path);
        auto* t = go ? go->GetComponent<platform::Text>() : nullptr;
        return t && t->enabled() ? t->text : "<none>";
    }
    // A bare trigger or solid object with a tag, for contacts fed to the pen.
    static platform::Collider* Thing(const std::string& tag, bool trigger = true);
};

}  // namespace pen_levels::test
