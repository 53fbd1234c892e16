#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "content/water-glass/WaterGlassContent.h"
#include "content/water-glass/WaterGlassWorld.h"
#include "games/water-glass/GameManager2.h"
#include "games/water-glass/GlassFill.h"
#include "games/water-glass/Module.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "shell/testing/GameTest.h"

namespace water_glass::testing {

using namespace platform;

class WaterGlassTest : public shell::testing::GameTest<&water_glass::RegisterModule> {
protected:
    // An open field for drawing: a wide camera (half height 12, so x spans about -6.7..6.7), the level
    // manager and its HUD, nothing else. `extra` adds the pieces a test needs.
    static void RegisterField(std::function<void()> extra = {}) {
        SceneManager::Register("wg-field", [extra] {
            Camera* cam = kit::Camera({.size = 12});
            (void)cam;
            auto* gm = GameObject::Create("GameManager2")->AddComponent<GameManager2>();
            GameObject* canvas = kit::Canvas(nullptr);
            gm->PenCapacity =
                kit::Slider(canvas->transform(), {.name = "PenCapacity", .anchor = {0.5f, 1}, .pos = {0, -60}});
            gm->PenPercent =
                kit::Label(canvas->transform(), {.name = "PenPercent", .anchor = {0.5f, 1}, .pos = {0, -120}});
            gm->Star1 = kit::Image(canvas->transform(),
                                   {.name = "Star1", .anchor = {0, 1}, .pos = {40, -40}, .size = {40, 40}});
            gm->Star2 = kit::Image(canvas->transform(),
                                   {.name = "Star2", .anchor = {0, 1}, .pos = {90, -40}, .size = {40, 40}});
            gm->Star3 = kit::Image(canvas->transform(),
                                   {.name = "Star3", .anchor = {0, 1}, .pos = {140, -40}, .size = {40, 40}});
            if (extra) extra();
        });
    }
    int Drops() {
        return static_cast<int>(GameObject::FindGameObjectsWithTag("DynamicParticle").size() +
                                GameObject::FindGameObjectsWithTag("InGlassWater").size());
    }
    static Vector2 ScreenOf(Vector2 world) {
        Camera* cam = Camera::main();
        Vector3 s = cam ? cam->WorldToScreenPoint(Vector3(world, 0)) : Vector3(world, 0);
        return {s.x, s.y};
    }
    // Presses at the first point, holds a frame, moves along the polyline a step per frame, releases.
    void Draw(const std::vector<Vector2>& world, float step = 0.08f) {
        ASSERT_FALSE(world.empty());
        runner().Press(ScreenOf(world[0]));
        Step(2);  // the press frame, then a held frame that lays the first point
        for (size_t i = 1; i < world.size(); ++i) {
            Vector2 a = world[i - 1], b = world[i];
            int n = std::max(1, static_cast<int>(glm::length(b - a) / step));
            for (int k = 1; k <= n; ++k) {
                runner().Move(ScreenOf(a + (b - a) * (float(k) / n)));
                Step();
            }
        }
        runner().Release();
        Step();
    }
    GameManager2* gm() { return GameManager2::Instance.get(); }
    GlassFill* fill() {
        GameObject* g = GameObject::Find("Glass/GlassFill");
        return g ? g->GetComponent<GlassFill>() : nullptr;
    }
    // Loads a level, draws its hint and plays until won (true) or until the reload would come.
    bool WinByHint(int level) {
        if (!Load(std::to_string(level))) return false;
        Step(2);
        Draw(content::Layout(level).hint);
        return StepUntil([&] { return gm() && gm()->isTimel; }, 60 * 9);
    }
};

}  // namespace water_glass::testing
