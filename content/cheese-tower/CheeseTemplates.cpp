// The slice templates (ordinary and with enemy pieces), the paint splash and the diamond.
#include <string>

#include "content/cheese-tower/CheeseContent.h"
#include "games/cheese-tower/Cheese_Behavior.h"
#include "games/cheese-tower/Diamond_Appearance.h"
#include "games/cheese-tower/Rotate.h"
#include "platform/Engine.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace cheese_tower::content {

using namespace platform;

namespace {

constexpr float kSegmentDegrees = 360.0f / kSegments;

// One character per segment, segment 0 under the ball when the slice is not turned:
// 'C' cheese, 'E' enemy, '.' a gap, 'D' a gap with a diamond.
struct SliceDef {
    std::string name;
    // Character k belongs to the segment turned by k * 30 degrees. "CCCCC.D.CCCC" puts pieces on
    // segments 0 to 4 and 8 to 11 and leaves 5 to 7 open, a gap 90 degrees wide.
    std::string layout;
};
// Segment 0 is 'C' in every layout of both tables, so an unturned slice has an ordinary piece
// under the ball.
const SliceDef kCheeses[] = {
    {"cheese-tower/Cheese0", "CCCCC.D.CCCC"},
    {"cheese-tower/Cheese1", "CCCCCCCC.D.C"},
    {"cheese-tower/Cheese2", "CCC..CCCC.DC"},
    {"cheese-tower/Cheese3", "C.D.CCCCCCCC"},
};
const SliceDef kEnemies[] = {
    {"cheese-tower/Enemy0", "CCEEC.D.CCEC"},
    {"cheese-tower/Enemy1", "CEECC..CCEEC"},
    {"cheese-tower/Enemy2", "CCCEE.D.EECC"},
};

// Materials are looked up by name and shared, so a colour change here or elsewhere shows on all
// pieces of that kind at once.
std::shared_ptr<Material> PieceMaterial(bool enemy) {
    auto m = Material::Shared(enemy ? "cheese-tower/enemy" : "cheese-tower/cheese");
    m->color = enemy ? Color::FromRGBA8(225, 48, 62) : Color::FromRGBA8(255, 196, 52);
    return m;
}

// Ordinary and enemy pieces have the same shape and collider; the tag and the material are what
// tell them apart.
GameObject* Piece(Transform* segment, bool enemy) {
    GameObject* go = GameObject::Create("Piece", segment);
    go->setTag(enemy ? "Enemy" : "Cheese");
    go->AddComponent<MeshFilter>()->setSharedMesh(PieceMesh());
    go->AddComponent<MeshRenderer>()->setSharedMaterial(PieceMaterial(enemy));
    auto* collider = go->AddComponent<MeshCollider>();
    collider->setConvex(true);
    // The empty triangle list is enough because a convex collider is built from its points alone.
    // The drawn mesh uses the same points, so contact follows the visible shape.
    collider->SetMesh(PieceHull(), {});
    return go;
}

GameObject* Diamond(Transform* slice, float degrees) {
    GameObject* go = GameObject::Create("Diamond", slice);
    go->setTag("Diamond");
    const float a = degrees * Mathf::Deg2Rad;
    // At kBallOrbit from the axis, the ball's own distance. The centre is 0.35 - (-0.19) = 0.54
    // above the pieces' top face, so the trigger of radius 0.3 clears that face by 0.24.
    go->transform()->setLocalPosition(Vector3(kBallOrbit * std::sin(a), 0.35f, -kBallOrbit * std::cos(a)));
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite("cheese-tower/diamond");
    auto* trigger = go->AddComponent<SphereCollider>();
    trigger->setRadius(0.3f);
    trigger->setIsTrigger(true);
    go->AddComponent<Diamond_Appearance>()->appearanceChance = 30;
    auto* spin = go->AddComponent<Rotate>();
    spin->doRotate = true;
    spin->angles = Vector3(0, 4, 0);
    return go;
}

// All twelve segment objects are made, gaps included, and before any other child, so child k of
// the root is segment k. A gap is a segment with no children.
GameObject* Slice(const SliceDef& d) {
    GameObject* root = GameObject::Create("Cheese");
    root->AddComponent<Cheese_Behavior>()->forceMagnitude = 220;
    for (int k = 0; k < kSegments; ++k) {
        GameObject* segment = GameObject::Create("Segment" + std::to_string(k), root->transform());
        segment->transform()->setLocalRotation(Quat::Euler(0, k * kSegmentDegrees, 0));
        // A layout that is too short is filled up with gaps, and characters past the twelfth are
        // ignored. 'D' makes no piece here; the second loop handles it.
        const char c = k < static_cast<int>(d.layout.size()) ? d.layout[static_cast<size_t>(k)] : '.';
        if (c == 'C' || c == 'E') Piece(segment->transform(), c == 'E');
    }
    // A length of the column under the slice; it has no children, so the slice's piece walks skip it.
    GameObject* column = GameObject::Create("Column", root->transform());
    // Drawn only: the column gets no collider.
    column->AddComponent<MeshFilter>()->setSharedMesh(ColumnMesh());
    auto cm = Material::Shared("cheese-tower/column");
    cm->color = Color::FromRGBA8(250, 240, 220);
    column->AddComponent<MeshRenderer>()->setSharedMaterial(cm);
    // Diamonds hang in the gaps, outside the segments: a segment's first child is always its piece.
    for (int k = 0; k < kSegments && k < static_cast<int>(d.layout.size()); ++k)
        if (d.layout[static_cast<size_t>(k)] == 'D') Diamond(root->transform(), k * kSegmentDegrees);
    return root;
}

GameObject* Splash() {
    GameObject* go = GameObject::Create("PaintSplash");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite("cheese-tower/splash");
    sr->sortingOrder = 1;
    return go;
}

}  // namespace

// The names come out in table order, so inserting a row shifts the index of those after it.
std::vector<std::string> CheeseTemplateNames(bool enemies) {
    std::vector<std::string> names;
    if (enemies)
        for (const auto& d : kEnemies) names.push_back(d.name);
    else
        for (const auto& d : kCheeses) names.push_back(d.name);
    return names;
}

void RegisterTemplates() {
    // Each lambda keeps its own copy of the definition. Names and builders come from the same
    // tables, so a new row is both registered here and listed by CheeseTemplateNames.
    for (const auto& d : kCheeses) Templates::Register(d.name, [d] { return Slice(d); });
    for (const auto& d : kEnemies) Templates::Register(d.name, [d] { return Slice(d); });
    Templates::Register("cheese-tower/PaintSplash", [] { return Splash(); });
}

}  // namespace cheese_tower::content
