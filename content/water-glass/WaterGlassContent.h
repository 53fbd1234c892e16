#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace water_glass::content {

// Sprites, clips, the drop template and the scenes, in build order.
void RegisterContent();

void RegisterAssets();
void RegisterTemplates();
void BuildMenu();
void BuildLevelMenu();
void BuildLevel(int level);

// One level's layout, in world units (camera half height 5, ground top at kGroundTop). Water flows
// from the tap down the drawn line onto the glass; `mirror` flips the level left to right.
struct LevelLayout {
    int level = 1;
    bool mirror = false;
    float slopeDeg = 18;       // the hint line's fall
    float lineStartX = -2.4f;  // upper end (before mirroring)
    float glassLeftX = 0.4f;   // the glass's left wall
    bool hot = false;          // a hot block where the water lands without a line
    bool obstacle = false;     // a loose box beside the glass that falls once the level starts
    bool ledge = false;        // a static ledge under the tap in place of a pillar
    platform::Vector2 tap{0, 0};
    platform::Vector2 peg1{0, 0}, peg2{0, 0};  // tops of the two supports
    std::vector<platform::Vector2> hint{};     // the drawing that solves the level
};
inline constexpr int kLevels = 150;
inline constexpr float kGroundTop = -4.0f;
LevelLayout Layout(int level);

}  // namespace water_glass::content
