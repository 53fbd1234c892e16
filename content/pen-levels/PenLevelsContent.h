#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"

namespace pen_levels::content {

// Sprites, clips, materials, templates and the scenes "PreLoad", "PX1".."PX30" and "ShopCharacter".
void RegisterContent();

void RegisterAssets();
void RegisterTemplates();
void BuildPreLoad();
void BuildLevel(int level);
void BuildShopCharacter();

// The pen colours: the pen's `colors` and the shop's entries are made from this one list, so they share
// length and order. An entry's name is the stored key of its purchase once upper-cased.
struct PenColour {
    const char* name;
    platform::Color color;
    int price;
    bool free;
};
const std::vector<PenColour>& PenColours();

// One level's track: the spline's curves and swing, the item list and its repetitions. Each repetition
// starts with one path piece (kPieceLength long), so the pieces tile the track and `frequency` of them
// fill the progress bar.
struct LevelDescription {
    int curves;
    float swing;   // sideways reach of the curves, world units
    float length;  // world units along +z
    int frequency;
    std::vector<std::string> items;
};
inline constexpr float kPieceLength = 10;
LevelDescription Level(int level);

// The pen-coin bar at a top corner (anchor {0, 1} or {1, 1}): its label, named `labelName`.
platform::Text* CoinBar(platform::Transform* canvas, platform::Vector2 anchor, platform::Vector2 pos,
                        platform::Color color, const std::string& labelName);

// A primitive under `parent` with a local pose and a shared material.
platform::GameObject* Mesh(platform::PrimitiveMesh kind, const std::string& name, platform::Transform* parent,
                           platform::Vector3 pos, platform::Vector3 scale, const char* material);

// Animator controllers shared by the scenes.
platform::AnimatorControllerPtr PanelController();
platform::AnimatorControllerPtr StarController();
platform::AnimatorControllerPtr GiftPartController();

// Shared material names (process-wide; the pen tints its three for the run).
inline constexpr const char* kPenBody = "pen-levels/pen-body";
inline constexpr const char* kPenTrail = "pen-levels/pen-trail";
inline constexpr const char* kCollectible = "pen-levels/collectible";
inline constexpr const char* kPathMat = "pen-levels/path";
inline constexpr const char* kGroundMat = "pen-levels/ground";
inline constexpr const char* kBlockMat = "pen-levels/block";
inline constexpr const char* kCoinMat = "pen-levels/coin";
inline constexpr const char* kFinishMat = "pen-levels/finish";

// Template names.
inline constexpr const char* kPath = "pen-levels/Path";
inline constexpr const char* kInk = "pen-levels/Ink";
inline constexpr const char* kCoin = "pen-levels/Coin";
inline constexpr const char* kBlockL = "pen-levels/BlockL";
inline constexpr const char* kBlockR = "pen-levels/BlockR";
inline constexpr const char* kInkBurst = "pen-levels/InkBurst";
inline constexpr const char* kShopEntry = "pen-levels/Entry";  // + index

// Common pieces of the pen scenes: the music keeper and the coin store (each keeps its first copy).
void MusicAndCoins();

}  // namespace pen_levels::content
