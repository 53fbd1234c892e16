/*
 * Sends backspace events through an EventRouter into a scene with one input field, and checks
 * whether the key edits the field's text or ends up as a GameExit call. Each test loads the scene
 * afresh with the text "abc", then compares that text and the exit count after a press.
 */
#include <gtest/gtest.h>

#include "platform/desktop/EventRouter.h"
#include "platform/headless/TestSupport.h"
#include "platform/ui/UI.h"

using namespace platform;
using namespace platform::desktop;

namespace {

struct ExitCounter : Behaviour {
    static inline int exits = 0;
    void GameExit() { ++exits; }
    void DeclareMethods(Methods& m) override { m.Add("GameExit", &ExitCounter::GameExit); }
};

SDL_Event Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}

class BackspaceTest : public headless::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The count is static and outlives a test, so exits from an earlier one would otherwise
        // carry over.
        ExitCounter::exits = 0;
        SceneManager::Register("fieldScene", [] {
            GameObject::Create("Main Camera")->AddComponent<ExitCounter>();
            GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* g = GameObject::CreateWith<RectTransform>("InputField", canvas->transform());
            g->AddComponent<Image>();
            auto* label = GameObject::CreateWith<RectTransform>("Text", g->transform())->AddComponent<Text>();
            g->AddComponent<InputField>()->textComponent = label;
        });
        ASSERT_TRUE(Load("fieldScene"));
        Step(1);
        field = GameObject::Find("Canvas/InputField")->GetComponent<InputField>();
        field->setText("abc");
    }
    // The step between press and release gives the key a frame in which it is down; the second
    // step lets the engine process the release.
    void Backspace() {
        router.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
        Step(1);
        router.Handle(Key(SDL_KEYUP, SDLK_BACKSPACE));
        Step(1);
    }
    EventRouter router{nullptr};
    InputField* field = nullptr;
};

}  // namespace

TEST_F(BackspaceTest, EditsAFocusedFieldAndIsNoBackKeyThen) {
    field->ActivateInputField();
    Backspace();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(ExitCounter::exits, 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Backspace));  // the release reached the engine too
}

TEST_F(BackspaceTest, IsTheBackKeyWhenNoFieldIsFocused) {
    Backspace();
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(ExitCounter::exits, 1);
    // Focus comes first, so the second press tests hiding a focused field: the count goes from 1
    // to 2, and would stay 1 if the field still took the key.
    field->ActivateInputField();
    field->gameObject()->SetActive(false);  // a hidden field no longer takes the key
    Backspace();
    EXPECT_EQ(ExitCounter::exits, 2);
}
