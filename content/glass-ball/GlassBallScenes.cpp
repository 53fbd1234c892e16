/*
 * Builds the camera and music objects that scenes share.
 */
#include "content/glass-ball/GlassBallScenes.h"

#include "content/kit/Kit.h"
#include "games/glass-ball/AdMobManager.h"
#include "platform/anim/ParticleSystem.h"
#include "shell/Service.h"

namespace glass_ball::content {

using namespace platform;

GameObject* SceneCamera(const SceneCameraDef& d) {
    // Size 5 is the half height the world layout constants rely on.
    Camera* cam = kit::Camera({.background = d.background, .size = 5, .audioSource = false});
    GameObject* go = cam->gameObject();
    go->AddComponent<shell::Service>();
    if (!d.winEffects) return go;
    // The two bursts are placed relative to the camera, at its left and right.
    for (float x : {-2.0f, 2.0f}) kit::Burst(go->transform(), {.name = "WinFx", .pos = {x, 3.2f, 10}});
    return go;
}

void Keeper() {
    GameObject* go = GameObject::Create("AdMobManager");
    // The source sits on the keeper's own object, and the keeper gets both it and the clip.
    AudioSource* src = kit::Source(go->transform(), {.clip = "glass-ball/music", .volume = 0.8f, .loop = true});
    auto* keeper = go->AddComponent<AdMobManager>();
    keeper->music = AudioClips::Get("glass-ball/music");
    keeper->audioManager = src;
}

}  // namespace glass_ball::content
