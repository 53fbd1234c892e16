#pragma once

namespace jump_splash::content {

// Sprites, clips, materials' names, the tile, paint, ball-mark and coin templates, and the scene "game2".
void RegisterContent();

// Pieces of the registration (content only).
void RegisterAssets();
void RegisterTemplates();
void Buildgame2();

// Names of the scene's shared materials (process-wide, recoloured for the run).
inline constexpr const char* kTileMaterial = "jump-splash/tile";
inline constexpr const char* kPaintMaterial = "jump-splash/paint";
inline constexpr const char* kBallMaterial = "jump-splash/ball";
inline constexpr const char* kTrailMaterial = "jump-splash/trail";
inline constexpr const char* kBallMarkMaterial = "jump-splash/ballmark";
inline constexpr const char* kGroundMaterial = "jump-splash/ground";

// Template names.
inline constexpr const char* kSplashTemplate = "jump-splash/Splash";
inline constexpr const char* kSplashTextureTemplate = "jump-splash/splashTexture";
inline constexpr const char* kGameTextureTemplate = "jump-splash/gameTexture";
inline constexpr const char* kCoinTemplate = "jump-splash/coin";

}  // namespace jump_splash::content
