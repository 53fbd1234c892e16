#include "content/glass-ball/GlassBallScenes.h"

#include "content/kit/Kit.h"
#include "games/glass-ball/AdMobManager.h"
#include "platform/anim/ParticleSystem.h"
#include "shell/Service.h"

namespace glass_ball::content {

using namespace platform;

GameObject* SceneCamera(const SceneCameraDef& d) {
    Camera* cam = kit::Camera({.background = d.background, .size = 5, .audioSource = false});
    GameObject* go = cam->gameObject();
    go->AddComponent<shell::Service>();
    if (!d.winEffects) return go;
    for (float x : {-2.0f, 2.0f}) {
        GameObject* fx = GameObject::Create("WinFx", go->transform());
        fx->transform()->setLocalPosition({x, 3.2f, 10});
        auto* ps = fx->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.loop = false;
        ps->main.duration = 1;
        ps->main.startLifetime = MinMax(1.2f);
        ps->main.startSpeed = MinMax(2.0f, 4.0f);
        ps->main.startSize = MinMax(0.12f);
        ps->main.startColor = kit::colors::gold;
        ps->main.gravityModifier = 0.3f;
        ps->emission.rateOverTime = 60;
    }
    return go;
}

void Keeper() {
    GameObject* go = GameObject::Create("AdMobManager");
    AudioSource* src = kit::Source(go->transform(), {.clip = "glass-ball/music", .volume = 0.8f, .loop = true});
    auto* keeper = go->AddComponent<AdMobManager>();
    keeper->music = AudioClips::Get("glass-ball/music");
    keeper->audioManager = src;
}

}  // namespace glass_ball::content
