#pragma once
// The pen game's tests: the shell and this game on a fresh engine, with handles on a level's parts.
#include <string>

#include "games/pen-levels/BezierSpline.h"
#include "games/pen-levels/ButtonCanvasN.h"
#include "games/pen-levels/CoinManagerN.h"
#include "games/pen-levels/Module.h"
#include "games/pen-levels/Pen.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/testing/GameTest.h"

namespace pen_levels::test {

// The centre line's x where it crosses z (the track runs along +z, so z grows with the parameter).
inline float TrackX(const BezierSpline& spline, float z) {
    if (z <= spline.GetPoint(0).z) return spline.GetPoint(0).x;
    if (z >= spline.GetPoint(1).z) return spline.GetPoint(1).x;
    float lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        const float mid = (lo + hi) / 2;
        (spline.GetPoint(mid).z < z ? lo : hi) = mid;
    }
    return spline.GetPoint(lo).x;
}

// Which side of the centre line a level's blocks stand on (+1 right, -1 left, 0 none), read from the
// laid pieces.
inline int BlockSide() {
    platform::GameObject* path = platform::GameObject::Find("Path");
    if (!path) return 0;
    for (platform::GameObject* g : platform::GameObject::FindGameObjectsWithTag("Obstacle")) {
        platform::Transform* piece = g->transform()->parent();
        if (piece && piece->parent() == path->transform()) return g->transform()->localPosition().x > 0 ? 1 : -1;
    }
    return 0;
}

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
