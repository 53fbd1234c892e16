#pragma once

namespace ball_shooter::content {

// Sprites, clips, the row and effect templates, and the scene "Ball".
void RegisterContent();

void RegisterAssets();
void RegisterTemplates();
void BuildBall();

// Board geometry shared by the scene and the templates (world units; the camera shows 9 x 16).
inline constexpr float kCameraSize = 8;
inline constexpr float kInnerLeft = -4.0f, kInnerRight = 4.0f, kInnerTop = 5.6f, kInnerBottom = -6.2f;
inline constexpr float kPointerY = -5.8f;
inline constexpr float kLineY = -4.95f;
inline constexpr int kSkinLayer = 12;
// The shot balls' colliders: they pass through one another, so a ball never knocks the one that has
// stopped to land, nor is left standing where it took that one's speed.
inline constexpr int kBallLayer = 23;

}  // namespace ball_shooter::content
