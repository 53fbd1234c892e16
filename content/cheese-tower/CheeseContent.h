#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {
class Mesh;
}

namespace cheese_tower::content {

// The tower's geometry, shared by the slice templates and the scene.
inline constexpr int kSegments = 12;  // 30 degrees each
inline constexpr float kInnerRadius = 0.55f;
inline constexpr float kOuterRadius = 2.15f;
inline constexpr float kBallRadius = 0.3f;
inline constexpr float kBallOrbit = 1.35f;  // the ball's distance from the tower's axis
inline constexpr float kPieceTop = -0.19f;  // a splash goes 0.18 below the piece's origin
inline constexpr float kPieceBottom = -0.56f;
inline constexpr float kSliceSpacing = 2.0f;    // vertical distance between slices
inline constexpr float kColumnRadius = 0.495f;  // about; its lengths narrow a little upwards

// Skins of the shop, by slot.
inline constexpr int kSkins = 9;
std::string SkinSprite(int slot);
int SkinPrice(int slot);

void RegisterContent();
void RegisterAssets();
void RegisterTemplates();
// The slice templates' names, ordinary or with enemy pieces, in the spawner's order.
std::vector<std::string> CheeseTemplateNames(bool enemies);
void BuildMain();

// A ring sector of one segment, centred on the -z direction: vertices for the hull and for drawing.
const std::vector<platform::Vector3>& PieceHull();
std::shared_ptr<platform::Mesh> PieceMesh();
// A slice's length of the central column, from its top face down over the next slice's top face.
std::shared_ptr<platform::Mesh> ColumnMesh();

}  // namespace cheese_tower::content
