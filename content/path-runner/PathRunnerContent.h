#pragma once
#include <memory>

#include "platform/Engine.h"
#include "platform/render/Mesh.h"

namespace path_runner::content {

// Sprites, clips, meshes, the path's templates, the characters, and the scenes "Gameplay" and "Character".
void RegisterContent();

void RegisterAssets();
void RegisterTemplates();
void BuildGameplay();
void BuildCharacter();
// The seven kept managers and the character list: both scenes carry them, the first copy stays.
void AddManagers();

// Meshes of a given size, so the objects showing them keep a local scale of 1 (the game scales them).
std::shared_ptr<platform::Mesh> BoxMesh(platform::Vector3 size);
// An upright prism of `sides` faces around the y axis (a disc or a drum when the sides are many).
std::shared_ptr<platform::Mesh> PrismMesh(int sides, float diameter, float height);

// Tile sizes: the centre mark stands on the top face; coins and obstacles on the side points.
inline constexpr float kTileWidth = 2.4f;
inline constexpr float kTileHeight = 0.4f;
inline constexpr float kSidePointX = 0.8f;

// Resource names.
inline constexpr const char* kGroundTemplate = "path-runner/Ground";
inline constexpr const char* kFadingTemplate = "path-runner/FadingGround";
inline constexpr const char* kCoinTemplate = "path-runner/Coin";
inline constexpr const char* kObstacleTemplate = "path-runner/Obstacle";
inline constexpr const char* kCoinExplodeTemplate = "path-runner/CoinExplode";
inline constexpr const char* kPlayerExplodeTemplate = "path-runner/PlayerExplode";
inline constexpr const char* kCharactersFolder = "path-runner/Characters/";
inline constexpr const char* kTileMaterial = "path-runner/tile";

}  // namespace path_runner::content
