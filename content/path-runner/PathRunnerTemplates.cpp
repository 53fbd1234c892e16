// The path's pieces (tile, fading copy, coin, obstacle, the two bursts) and the characters.
#include "content/path-runner/PathRunnerContent.h"
#include "games/path-runner/CharacterInfo1.h"
#include "games/path-runner/CoinController.h"
#include "games/path-runner/FadingGroundController.h"
#include "games/path-runner/ObstacleController.h"
#include "games/path-runner/PathController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/LayerMask.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace path_runner::content {

using namespace platform;

namespace {

// Registers a builder function under each template name; a builder creates a root object, adds its
// children, colliders and controller, and returns the root. The small helpers cover what the
// builders share: mesh with material, a named coloured material, and a one-shot particle burst.
// Builders can run after RegisterTemplates has returned, so they capture what they need by value.
// Character templates come from a table and share one folder prefix, by which AddManagers collects
// them.
MeshRenderer* Look(GameObject* go, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, int order = 0) {
    go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    auto* r = go->AddComponent<MeshRenderer>();
    r->setSharedMaterial(std::move(material));
    r->sortingOrder = order;
    return r;
}

// The colour is written into the material returned for that name, so two callers using one name
// must agree on the colour.
std::shared_ptr<Material> Colored(const std::string& name, Color c) {
    auto m = Material::Shared(name);
    m->color = c;
    return m;
}

// Neither loops nor plays on awake, so whoever creates the object has to start the system.
// Lifetime and speed are upper ends of a range: the coin's 0.5 and 3.0 give 0.3 to 0.5 seconds and
// speeds of 1.5 to 3.
GameObject* Burst(const std::string& name, Color color, int count, float lifetime, float speed) {
    GameObject* go = GameObject::Create(name);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = 0.3f;
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMax(lifetime * 0.6f, lifetime);
    ps->main.startSpeed = MinMax(speed * 0.5f, speed);
    ps->main.startSize = MinMax(0.12f, 0.25f);
    ps->main.startColor = color;
    ps->main.gravityModifier = 0.4f;
    // With no steady rate, the particles come from the single burst at time 0.
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {ParticleBurst{0, count, 1, 0.01f}};
    ps->shape.type = ParticleShape::Sphere;
    ps->shape.radius = 0.3f;
    return go;
}

}  // namespace

void RegisterTemplates() {
    // Looked up once and copied into the coin and obstacle builders.
    const int ignoreRaycast = LayerMask::NameToLayer("Ignore Raycast");

    Templates::Register(kGroundTemplate, [] {
        GameObject* tile = GameObject::Create("Ground");
        Look(tile, BoxMesh({kTileWidth, kTileHeight, kTileWidth}), Colored(kTileMaterial, Color(0.35f, 0.78f, 0.86f)),
             0);
        // Same size as the mesh, so a ray hits the tile where it is drawn.
        tile->AddComponent<BoxCollider>()->setSize(Vector3(kTileWidth, kTileHeight, kTileWidth));
        auto* path = tile->AddComponent<PathController>();

        // The mark lies just above the top face, so a ray from above meets it before the tile.
        GameObject* mark = GameObject::Create("CenterPoint", tile->transform());
        mark->setTag("CenterPoint");
        // The top face is at 0.4 * 0.5 = 0.2. Adding half of the mark's 0.04 thickness puts its
        // centre at 0.22, so it spans 0.20 to 0.24.
        mark->transform()->setLocalPosition(Vector3(0, kTileHeight * 0.5f + 0.02f, 0));
        Look(mark, PrismMesh(24, 0.9f, 0.04f), Colored("path-runner/mark", Color(1.0f, 0.96f, 0.70f)));
        auto* markBox = mark->AddComponent<BoxCollider>();
        markBox->setSize(Vector3(0.9f, 0.04f, 0.9f));
        // A trigger can be detected without pushing bodies away, so the mark does not act as a
        // bump on the tile.
        markBox->setIsTrigger(true);
        path->centerPoint = mark;

        GameObject* left = GameObject::Create("LeftPoint", tile->transform());
        // The side points are empty objects that only hold a position. At 0.8 from the middle, an
        // obstacle 0.5 wide reaches from 0.55 to 1.05 and stays within the tile's half width of
        // 1.2.
        left->transform()->setLocalPosition(Vector3(-kSidePointX, kTileHeight * 0.5f, 0));
        GameObject* right = GameObject::Create("RightPoint", tile->transform());
        right->transform()->setLocalPosition(Vector3(kSidePointX, kTileHeight * 0.5f, 0));
        path->leftPoint = left;
        path->rightPoint = right;
        return tile;
    });

    Templates::Register(kFadingTemplate, [] {
        GameObject* copy = GameObject::Create("FadingGround");
        // The copy has a material name of its own, so a change to its colour leaves the tile's
        // material alone.
        auto* r = Look(copy, BoxMesh({kTileWidth, kTileHeight, kTileWidth}),
                       Colored("path-runner/fading", Color::white()), 0);
        copy->AddComponent<FadingGroundController>()->render = r;
        return copy;
    });

    Templates::Register(kCoinTemplate, [ignoreRaycast] {
        GameObject* coin = GameObject::Create("Coin");
        coin->setLayer(ignoreRaycast);  // the landing ray looks through coins to the tile
        auto* trigger = coin->AddComponent<SphereCollider>();
        trigger->setRadius(0.35f);
        // Raises the sphere above the root, which can then be put straight on a side point: the
        // trigger spans 0.15 to 0.85 above it.
        trigger->setCenter(Vector3(0, 0.5f, 0));
        trigger->setIsTrigger(true);
        coin->AddComponent<CoinController>();
        GameObject* face = GameObject::Create("Face", coin->transform());
        face->setLayer(ignoreRaycast);
        face->transform()->setLocalPosition(Vector3(0, 0.5f, 0));
        // Tips the cylinder's y axis onto z, so the thin disc stands upright instead of lying
        // flat.
        face->transform()->setLocalEulerAngles(Vector3(90, 0, 0));
        face->transform()->setLocalScale(Vector3(0.5f, 0.05f, 0.5f));
        Look(face, Mesh::Primitive(PrimitiveMesh::Cylinder), Colored("path-runner/coin", Color(1.0f, 0.78f, 0.15f)));
        return coin;
    });

    Templates::Register(kObstacleTemplate, [ignoreRaycast] {
        GameObject* block = GameObject::Create("Obstacle");
        // Despite the word, this tag marks an obstacle, not a goal.
        block->setTag("Finish");
        block->setLayer(ignoreRaycast);
        auto* trigger = block->AddComponent<BoxCollider>();
        trigger->setSize(Vector3(0.5f, 0.9f, 0.5f));
        // Half of the 0.9 height, so the box stands on the root's origin and needs no offset when
        // placed on a side point.
        trigger->setCenter(Vector3(0, 0.45f, 0));
        trigger->setIsTrigger(true);
        block->AddComponent<ObstacleController>();
        GameObject* body = GameObject::Create("Body", block->transform());
        body->setLayer(ignoreRaycast);
        body->transform()->setLocalPosition(Vector3(0, 0.45f, 0));
        Look(body, BoxMesh({0.5f, 0.9f, 0.5f}), Colored("path-runner/obstacle", Color(0.90f, 0.25f, 0.30f)));
        return block;
    });

    Templates::Register(kCoinExplodeTemplate,
                        [] { return Burst("CoinExplode", Color(1.0f, 0.85f, 0.3f), 14, 0.5f, 3.0f); });
    Templates::Register(kPlayerExplodeTemplate,
                        [] { return Burst("PlayerExplode", Color(0.95f, 0.35f, 0.25f), 30, 1.0f, 6.0f); });

    // The characters: the ball takes a character's mesh and material; the name is its purchase key.
    // Spheres keep the primitive's own size; boxes and prisms are sized to about one unit across.
    const struct {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        int price;
        bool free;
    } characters[] = {{"pearl", Mesh::Primitive(PrimitiveMesh::Sphere), 0, true},
                      {"ruby", Mesh::Primitive(PrimitiveMesh::Sphere), 50, false},
                      {"jade", PrismMesh(6, 1.0f, 0.9f), 100, false},
                      {"amber", BoxMesh({0.85f, 0.85f, 0.85f}), 150, false},
                      {"sky", Mesh::Primitive(PrimitiveMesh::Sphere), 200, false},
                      {"violet", PrismMesh(3, 1.1f, 0.9f), 300, false},
                      {"gold", PrismMesh(8, 1.0f, 1.0f), 500, false},
                      {"night", BoxMesh({0.9f, 0.9f, 0.9f}), 800, false}};
    for (const auto& c : characters) {
        const std::string name = c.name;
        // The table and `c` are gone once this function returns, so the builder captures copies.
        // Copying the shared_ptr keeps one mesh alive for all objects built from this template.
        const std::shared_ptr<Mesh> mesh = c.mesh;
        const int price = c.price;
        const bool isFree = c.free;
        Templates::Register(kCharactersFolder + name, [name, mesh, price, isFree] {
            GameObject* go = GameObject::Create(name);
            auto material = Material::Shared("path-runner/char-" + name);
            // The surface colour comes from the shape of the same name in RegisterAssets; the
            // material's own colour is left alone here.
            material->mainTexture = "path-runner/look-" + name;
            Look(go, mesh, material);
            auto* info = go->AddComponent<CharacterInfo1>();
            // The key carries the "path-runner/" prefix, unlike the object's name. Renaming a
            // character in the table changes its key, its template name and its look together.
            info->characterName = "path-runner/" + name;
            info->characterPrice = price;
            info->isFree = isFree;
            return go;
        });
    }
}

}  // namespace path_runner::content
