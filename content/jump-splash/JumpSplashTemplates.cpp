// The tile, the paint splash, the mark a fallen ball leaves, and the coin.
#include <memory>

#include "content/jump-splash/JumpSplashContent.h"
#include "content/kit/Kit.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/physics3d/BoxCollider.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace jump_splash::content {

using namespace platform;

namespace {

// "splashDown" drops the tile's slab in from above; "splash" dips and spreads it when it is hit.
// The slab is a child, so the tile's collider stays where the path put it.
AnimatorControllerPtr TileController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "jump-splash/tile";
    c->states.push_back({"idle", nullptr, true, 1});
    c->states.push_back(
        {"splashDown",
         kit::Anim("splashDown", 0.3f, {kit::Track("Mesh", AnimProperty::LocalPositionZ, {{0, 3}, {0.3f, 0}})}), false,
         1});
    c->states.push_back(
        {"splash",
         kit::Anim("splash", 0.3f,
                   {kit::Track("Mesh", AnimProperty::LocalPositionZ, {{0, 0}, {0.12f, -0.15f}, {0.3f, -0.1f}}),
                    kit::Track("Mesh", AnimProperty::LocalScaleX, {{0, 1}, {0.12f, 1.25f}, {0.3f, 1.1f}}),
                    kit::Track("Mesh", AnimProperty::LocalScaleY, {{0, 1}, {0.12f, 1.25f}, {0.3f, 1.1f}})}),
         false, 1});
    c->defaultState = "idle";
    return c;
}

AnimatorControllerPtr CoinController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "jump-splash/coin";
    c->states.push_back(
        {"spin",
         kit::Anim("spin", 1.2f,
                   {kit::Track("", AnimProperty::LocalEulerY, {{0, 0, 300, 300}, {1.2f, 360, 300, 300}})}),
         true, 1});
    return c;
}

GameObject* Disc(const std::string& name, Transform* parent, Vector3 pos, float size, const char* material) {
    GameObject* d = CreatePrimitive(PrimitiveMesh::Cylinder, name, parent);
    // The parent lies rotated (90, 0, 0); this turns the disc's axis back to world up.
    d->transform()->setLocalEulerAngles(Vector3(90, 0, 0));
    d->transform()->setLocalPosition(pos);
    d->transform()->setLocalScale(Vector3(size, 0.01f, size));
    d->GetComponent<MeshRenderer>()->setSharedMaterial(Material::Shared(material));
    return d;
}

}  // namespace

void RegisterTemplates() {
    Templates::Register(kSplashTemplate, [] {
        GameObject* tile = GameObject::Create("Splash");
        tile->setTag("splash");
        // Local z is the tile's height (it stands rotated (-90, y, 0)); 0.2 x 1.5 makes a 0.3 slab.
        auto* box = tile->AddComponent<BoxCollider>();
        box->setSize(Vector3(1, 1, 0.2f));
        GameObject* mesh = CreatePrimitive(PrimitiveMesh::Cube, "Mesh", tile->transform());
        mesh->transform()->setLocalScale(Vector3(1, 1, 0.2f));
        mesh->GetComponent<MeshRenderer>()->setSharedMaterial(Material::Shared(kTileMaterial));
        auto* anim = tile->AddComponent<Animator>();
        anim->setController(TileController());
        anim->setEnabled(false);
        return tile;
    });

    Templates::Register(kSplashTextureTemplate, [] {
        GameObject* paint = GameObject::Create("splashTexture");
        Disc("Paint", paint->transform(), Vector3(0, 0, 0), 1.3f,
             kPaintMaterial);  // the first child takes the colour
        const Vector3 drops[] = {{0.8f, 0.3f, 0}, {-0.6f, -0.65f, 0}, {-0.45f, 0.75f, 0}, {0.55f, -0.7f, 0}};
        const float sizes[] = {0.35f, 0.28f, 0.22f, 0.18f};
        for (int i = 0; i < 4; ++i) Disc("Drop", paint->transform(), drops[i], sizes[i], kPaintMaterial);
        return paint;
    });

    Templates::Register(kGameTextureTemplate, [] {
        GameObject* mark = GameObject::Create("gameTexture");
        Disc("Mark", mark->transform(), Vector3(0, 0, 0), 0.9f, kBallMarkMaterial);
        return mark;
    });

    Templates::Register(kCoinTemplate, [] {
        GameObject* coin = GameObject::Create("coin");
        GameObject* face = CreatePrimitive(PrimitiveMesh::Cylinder, "Face", coin->transform());
        face->transform()->setLocalEulerAngles(Vector3(90, 0, 0));  // stands up and spins about world up
        face->transform()->setLocalScale(Vector3(0.45f, 0.04f, 0.45f));
        auto gold = Material::Shared("jump-splash/coin");
        gold->SetColor("_Color", Color::FromRGBA8(255, 200, 40));
        face->GetComponent<MeshRenderer>()->setSharedMaterial(gold);
        auto* trigger = coin->AddComponent<SphereCollider>();
        trigger->setRadius(0.3f);
        trigger->setIsTrigger(true);
        coin->AddComponent<Animator>()->setController(CoinController());
        return coin;
    });
}

}  // namespace jump_splash::content
