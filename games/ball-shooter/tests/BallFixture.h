#pragma once
// The ball shooter's tests: the shell and the game on a fresh engine, the scene "Ball" loaded, and
// handles on its parts.
#include <string>

#include "games/ball-shooter/Arrow.h"
#include "games/ball-shooter/BGUIManager.h"
#include "games/ball-shooter/BGameManager.h"
#include "games/ball-shooter/BGameOverGUI.h"
#include "games/ball-shooter/BShopHandler.h"
#include "games/ball-shooter/BShopItem.h"
#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/BallsContainer.h"
#include "games/ball-shooter/Brick.h"
#include "games/ball-shooter/DragHandler.h"
#include "games/ball-shooter/Module.h"
#include "games/ball-shooter/Pointer.h"
#include "games/ball-shooter/Row.h"
#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/RowsGenerator.h"
#include "games/ball-shooter/RowsManager.h"
#include "games/ball-shooter/ScoreHandler.h"
#include "games/ball-shooter/ShootHandler.h"
#include "platform/headless/FrameRaster.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Graphics.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "shell/testing/GameTest.h"

namespace ball_shooter::test {

using namespace platform;

// The ink of the texts `source` drew in the last frame, as the renderer places it: screen pixels, x
// from the left (none: left above right).
struct Ink {
    int left = 1 << 30, right = -(1 << 30);
};
inline Ink DrawnInk(const Component* source) {
    Ink ink;
    for (const DrawText& d : Graphics::frame().texts) {
        if (!source || d.source != source) continue;
        Coverage c = headless::FrameRaster::Shared().TextCoverage(Graphics::frame(), d);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (c.a[static_cast<size_t>(y) * c.w + x] > 0) {
                    ink.left = std::min(ink.left, c.x + x);
                    ink.right = std::max(ink.right, c.x + x);
                }
    }
    return ink;
}

class BallTest : public shell::testing::GameTest<&ball_shooter::RegisterModule> {
protected:
    using State = BGameManager::GameState;

    static BGameManager* gm() { return BGameManager::instance; }
    static RowsManager* rows() { return RowsManager::instance; }
    static ScoreHandler* scores() { return ScoreHandler::instance; }
    static ShootHandler* shooter() { return ShootHandler::instance; }
    static int InFlight() { return BallsContainer::instance ? BallsContainer::instance->childCount() : -1; }
    static Pointer* pointer() { return Pointer::instance; }

    void LoadBall() {
        ASSERT_TRUE(Load("Ball"));
        Step(2);
    }
    // From the main menu into play, the tutorial already seen; the first row is on the board.
    void StartPlaying() {
        Store::SetInt("TUTORIALSHOWN", 1);
        LoadBall();
        Seconds(1);  // the menu's buttons have grown in
        ASSERT_TRUE(TapObject("GUIs/MainMenuGUI/OnPlayButtonClick"));
        ASSERT_TRUE(StepUntil([] { return RowsManager::instance->rows.size() == 1; }, 10));
        Seconds(1);
    }
    // The launcher resting at x with `balls` for the next volley, and the frames that place the count.
    void RestLauncherAt(float x, int balls) {
        const Vector3 p = pointer()->transform()->position();
        pointer()->transform()->setPosition(Vector3(x, p.y, p.z));
        shooter()->ammos = balls;
        Step(2);
    }
    // A downward drag from the middle of the field; dx turns the aim (positive: to the left).
    void Shoot(float dx = 0) { runner().Drag(Vector2(360, 800), Vector2(360 - dx, 500), 0.3f); }
    bool WaitVolleyOver(int frames = 3000) {
        return StepUntil(
            [] { return BallsContainer::instance->childCount() == 0 && !ShootHandler::instance->isShooting; }, frames);
    }
    // A row built by the generator, appended as the turn loop would.
    Row* AddRow() {
        Row* r = RowsGenerator::instance->GenerateRow();
        rows()->rows.emplace_back(r);
        return r;
    }
    static int CountNamed(const std::string& prefix) {
        int n = 0;
        for (Transform* t : GraphicEffects()->children())
            if (t->gameObject()->name().rfind(prefix, 0) == 0 && !t->gameObject()->isPendingDestroy()) ++n;
        return n;
    }
    // The text a label shows, "<none>" when no active label stands at the path.
    std::string Label(const std::string& path) {
        GameObject* go = Active(path);
        Text* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    static Transform* GraphicEffects() { return GameObject::Find("GraphicEffectsContainer")->transform(); }
};

}  // namespace ball_shooter::test
