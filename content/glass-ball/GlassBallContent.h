#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace glass_ball::content {

// Sprites, clips, the shard template and the scenes, in build order.
void RegisterContent();

void RegisterAssets();
void RegisterTemplates();
void BuildMenu2();
void BuildLevelSelection();
void BuildLevel(int level);

// The shards left by a broken glass.
inline constexpr const char* kGlassPieces = "glass-ball/glassPieces";

// World layout (camera half height 5, half width about 2.8): the ground's top, the start point of
// the ball being aimed and the range it can be dragged in; the queue waits right of that range.
inline constexpr float kGroundTop = -4.3f;
inline constexpr float kBallY = 3.3f;
inline constexpr float kXMin = -2.3f, kXMax = 2.0f;

// A glass standing on its shelf: the shelf's top centre, its width, and the glass's place on it.
struct GlassAt {
    platform::Vector2 shelf{0, 0};
    float width = 0.9f;
    float dx = 0;  // glass centre minus shelf centre
};

enum class Piece {
    Plank,     // a static tilted bar tagged "Platform": `a` centre, `length`, `angle`
    Mover,     // a bar going from `a` to `b` and back, `time` per way
    Rotator,   // a bar at `a` turning once per `time`
    Pendulum,  // a weight hung from `a`, let go at `a` + `b`
};
struct PieceAt {
    Piece kind = Piece::Plank;
    platform::Vector2 a{0, 0};
    platform::Vector2 b{0, 0};
    float length = 1;
    float angle = 0;
    float time = 2;
};

// One level: its balls (at most four), glasses and obstacles, and a solution: where each ball is
// released, the first one second after the level opens and each next one kSolutionGap later.
struct LevelRow {
    int balls = 3;
    std::vector<GlassAt> glasses{};
    std::vector<PieceAt> pieces{};
    std::vector<float> solution{};
};
inline constexpr float kSolutionStart = 1.0f;
inline constexpr float kSolutionGap = 3.0f;

// The authored levels, level 1 first; scene 1000 + n is level n.
const std::vector<LevelRow>& Levels();
int LevelCount();

}  // namespace glass_ball::content
