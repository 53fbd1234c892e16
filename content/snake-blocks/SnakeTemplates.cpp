/*
 * Registers builders for the body part, burst, normal block, line block and pickup, which the
 * scene later fetches by name. MakePart is shared with the scene, which makes the snake's head
 * with it, while CountText and Cube serve the blocks. Children are placed and sized in their
 * parent's units, so the scale given to a placed object stretches its number, collider and sides
 * along with it. The burst is registered before the normal block, whose builder looks it up.
 */
#include "content/snake-blocks/SnakeContent.h"
#include "games/snake-blocks/BoxShaderDivided.h"
#include "games/snake-blocks/CallTexture.h"
#include "games/snake-blocks/IncreseBlock.h"
#include "games/snake-blocks/LineBlock.h"
#include "games/snake-blocks/NormalBlock.h"
#include "platform/physics3d/Collider.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace snake_blocks::content {

using namespace platform;

namespace {
const Vector3 kFaceUp(90, 0, 0);  // lies flat, read from the camera above
const Color kCountText = Color(0.12f, 0.13f, 0.16f);
constexpr float kCapDisc = 2.0f;   // the pickup's disc against its placed scale: 0.64 units across
constexpr float kCapLabel = 2.0f;  // its number, well inside the disc

// Makes a number as a child of a block or pickup. The scale is relative to the parent, so a caller
// can offset the parent's own scaling.
TextMesh* CountText(Transform* parent, Vector3 localPos, Vector3 euler, Vector3 scale, Color color) {
    GameObject* t = GameObject::Create("Count", parent);
    t->transform()->setLocalPosition(localPos);
    t->transform()->setLocalEulerAngles(euler);
    t->transform()->setLocalScale(scale);
    auto* tm = t->AddComponent<TextMesh>();
    tm->fontSize = 50;
    tm->characterSize = 0.1f;
    tm->anchor = TextAnchor::MiddleCenter;
    tm->alignment = TextAlignment::Center;
    tm->fontStyle = FontStyle::Bold;
    tm->color = color;
    // Above the snake's sprites at 2, and below the counter's plate at 6.
    tm->sortingOrder = 5;
    return tm;
}

// Adds no collider of its own. The line block adds one to each bar, while the normal block's sides
// go without and leave contact to the block's own box.
GameObject* Cube(const std::string& name, Transform* parent, Vector3 pos, Vector3 scale, Color color) {
    GameObject* g = CreatePrimitive(PrimitiveMesh::Cube, name, parent);
    g->transform()->setLocalPosition(pos);
    g->transform()->setLocalScale(scale);
    g->GetComponent<MeshRenderer>()->material()->color = color;
    return g;
}
}  // namespace

// One snake part: a ball (only the head's collider is on) that shows its skin on a flat child sprite.
GameObject* MakePart(const std::string& name, Transform* parent) {
    GameObject* part = CreatePrimitive(PrimitiveMesh::Sphere, name, parent);
    part->setTag("Player");
    part->transform()->setLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    part->GetComponent<MeshRenderer>()->material()->color = Color::FromRGBA8(250, 210, 70);
    auto* body = part->AddComponent<Rigidbody>();
    // Without gravity and with y frozen, physics moves a part only across the run's plane. The
    // frozen rotation keeps a ball from rolling, which would tip its flat sprite out of view.
    body->setUseGravity(false);
    body->setConstraints(RigidbodyConstraints_FreezePositionY | RigidbodyConstraints_FreezeRotation);
    // The radius is in the part's own units, so its scale of 0.5 makes it 0.25 in the world.
    part->AddComponent<SphereCollider>()->setRadius(0.5f);
    GameObject* look = GameObject::Create("Sprite", part->transform());
    look->transform()->setLocalEulerAngles(kFaceUp);
    auto* sprite = look->AddComponent<SpriteRenderer>();
    sprite->setSprite(BodySprite(0));
    sprite->sortingOrder = 2;
    return part;
}

// The builders capture nothing, so they can run at any time after registration.
void RegisterTemplates() {
    Templates::Register(kBodyTemplate, [] {
        GameObject* part = MakePart("Body", nullptr);
        part->GetComponent<MeshRenderer>()->setEnabled(false);
        part->AddComponent<CallTexture>();
        return part;
    });

    Templates::Register(kBurstTemplate, [] {
        GameObject* fx = CreatePrimitive(PrimitiveMesh::Sphere, "Burst");
        // A sphere flattened to 0.1 in height, which looks like a round flash from above.
        fx->transform()->setLocalScale(Vector3(0.9f, 0.1f, 0.9f));
        fx->GetComponent<MeshRenderer>()->material()->color = Color(1, 1, 1, 0.7f);
        return fx;
    });

    Templates::Register(kNormalBlockTemplate, [] {
        GameObject* block = CreatePrimitive(PrimitiveMesh::Cube, "NormalBlock");
        block->setTag("BlockCollider");
        block->AddComponent<BoxCollider>();
        auto* nb = block->AddComponent<NormalBlock>();
        // The cube's top is at 0.5, so 0.51 lifts the number just clear of the face.
        nb->_TextCount = CountText(block->transform(), {0, 0.51f, 0}, kFaceUp, {1, 1, 1}, kCountText)->gameObject();
        for (int s = 0; s < 2; ++s) {
            // At 0.47 with a width of 0.06 a side ends at 0.50, level with the block's edge. The
            // 1.02 lets it stand out by 0.01 at the top, front and back, so the stripe isn't lost
            // in the block's faces.
            GameObject* side = Cube("Side" + std::to_string(s), block->transform(), {s == 0 ? -0.47f : 0.47f, 0, 0},
                                    {0.06f, 1.02f, 1.02f}, Color(0.2f, 0.22f, 0.28f));
            side->AddComponent<BoxShaderDivided>()->ItemTexture = "snake-blocks/stripe";
            nb->_SideBlock.push_back(side);
        }
        nb->_Effect = Templates::Get(kBurstTemplate);
        return block;
    });

    Templates::Register(kLineBlockTemplate, [] {
        GameObject* root = GameObject::Create("LineBlock");
        auto* lb = root->AddComponent<LineBlock>();
        for (int i = 0; i < 3; ++i) {
            // The bars stand at x = -0.6, 0 and 0.6. The step is half the slot spacing of 1.2, so
            // at scale 1 the outer two fall on the borders between slots.
            GameObject* line = Cube("Line" + std::to_string(i), root->transform(), {-0.6f + 0.6f * i, 0, 0},
                                    {0.1f, 1, 2.4f}, Color(0.85f, 0.87f, 0.92f));
            line->AddComponent<BoxCollider>();
            lb->_LineSet.push_back(line);
        }
        return root;
    });

    // The flat piece: a thin disc with a number, placed with scale (0.32, 0.066, 0.32) and turned over;
    // its disc, collider and label are sized up against that scale, the number inside the disc.
    Templates::Register(kCapBlockTemplate, [] {
        GameObject* cap = GameObject::Create("CapBlock");
        GameObject* disc = CreatePrimitive(PrimitiveMesh::Cylinder, "Disc", cap->transform());
        disc->transform()->setLocalScale(Vector3(kCapDisc, 1, kCapDisc));
        disc->GetComponent<MeshRenderer>()->material()->color = Color(0.96f, 0.62f, 0.18f);
        auto* box = cap->AddComponent<BoxCollider>();
        // At the placed scale this is 2.4 * 0.32 = 0.77 across and 6 * 0.066 = 0.40 high, somewhat
        // wider than the 0.64 disc, so the snake collects it slightly before touching it.
        box->setSize(Vector3(2.4f, 6, 2.4f));
        auto* inc = cap->AddComponent<IncreseBlock>();
        // The number is built on the underside and facing down, because the piece is turned over
        // when placed. That brings it to the top, facing the camera.
        inc->_TextCount =
            CountText(cap->transform(), {0, -1.2f, 0}, Vector3(-90, 0, 0), {kCapLabel, kCapLabel, 1}, Color::white())
                ->gameObject();
        return cap;
    });
}

}  // namespace snake_blocks::content
