/*
 * Puts the arena's assets, templates and scene builders into the engine's tables, and holds the
 * helpers the scene code shares. RegisterContent has to run before a scene is opened by name. A
 * scene builder then calls MainCamera for its view, Part for coloured shapes and Translate for
 * labels. MakeGameManager pulls its templates out of the table by name, so the strings here must
 * match those used in RegisterTemplates.
 */
#include "content/hook-arena/HookContent.h"

#include "content/hook-arena/HookScenes.h"
#include "content/kit/Kit.h"
#include "games/hook-arena/GameManager_hook.h"
#include "games/hook-arena/translateLanguages.h"
#include "platform/physics3d/Collider.h"
#include "shell/Service_hook.h"

namespace hook_arena::content {

using namespace platform;

void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    // The builders are handed over as pointers, so no scene object is created during registration.
    SceneManager::Register("HookEntry", &BuildHookEntry);
    SceneManager::Register("menu", &BuildMenu);
    SceneManager::Register("game", &BuildGame);
}

GameObject* Part(Transform* parent, const PartDef& d) {
    GameObject* go = CreatePrimitive(d.mesh, d.name, parent);
    go->transform()->setLocalPosition(d.pos);
    go->transform()->setLocalEulerAngles(d.euler);
    go->transform()->setLocalScale(d.scale);
    if (auto* r = go->GetComponent<MeshRenderer>()) r->material()->color = d.color;
    // The collider goes on the object that was just scaled, not on a child, so it follows the
    // part's own size.
    if (d.solid) go->AddComponent<BoxCollider>();
    return go;
}

GameObject* MainCamera(Vector3 position, Vector3 euler, float fieldOfView, Color background) {
    Camera* cam = kit::Camera({.background = background,
                               .orthographic = false,
                               .fieldOfView = fieldOfView,
                               .position = position,
                               .euler = euler});
    cam->nearClipPlane = 0.5f;
    cam->farClipPlane = 300;
    cam->gameObject()->AddComponent<shell::Service_hook>();
    return cam->gameObject();
}

GameManager_hook* MakeGameManager() {
    GameObject* go = GameObject::Create("GameManager");
    kit::Source(go->transform(), {.clip = "hook-arena/click", .volume = 0.6f});
    auto* gm = go->AddComponent<GameManager_hook>();
    gm->HookAim = Templates::Get("hook-arena/HookAim");
    gm->Crown = Templates::Get("hook-arena/Crown");
    gm->DeathPlayerPoint = Templates::Get("hook-arena/DeathPlayerPoint");
    gm->playerCircle = Templates::Get("hook-arena/playerCircle");
    gm->Effects = {Templates::Get("hook-arena/Effects/Home"), Templates::Get("hook-arena/Effects/Caught")};
    // The prefix matches the skins registered as Skin0 to Skin5, so a skin added under it is
    // picked up without a change here.
    for (GameObject* skin : Templates::LoadAll("hook-arena/Skins/")) gm->Skins.emplace_back(skin);
    gm->coinsHooked = kit::Source(go->transform(), {.name = "coinsHooked", .volume = 0.8f});
    gm->ok = AudioClips::Get("hook-arena/ok");
    return gm;
}

void Translate(GameObject* label, const Translations& t) {
    // Null is accepted so that a caller can pass on a lookup that found nothing; the label's text
    // then stays as built.
    if (!label) return;
    auto* tr = label->AddComponent<translateLanguages>();
    tr->rus = t.rus;
    tr->Oman = t.oman;
    tr->France = t.france;
    tr->Vietnam = t.vietnam;
    tr->Brazil = t.brazil;
    tr->canvass = true;
}

}  // namespace hook_arena::content
