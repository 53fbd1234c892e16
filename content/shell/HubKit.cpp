/*
 * Builds the pieces that several shell scenes share: three palettes, the camera, the lock strip,
 * the coin badge and the sound object. Each builder creates fresh objects and returns the one
 * handle the scene needs to wire into its hub; nothing is remembered here between calls. Sprites
 * and clips are referred to by name, and those names are the ones ShellScenes::RegisterClips
 * registers, so registration belongs before scene building.
 */
#include "content/shell/HubKit.h"

#include "content/kit/Kit.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "shell/AudioController.h"

namespace shell {
using namespace platform;

// The colours fill Theme by position: background, bar, button, accent, text. Reordering the
// struct's fields would still compile and silently recolour all three palettes.
HubKit::Theme HubKit::Sky() {
    return {Color::FromRGBA8(226, 240, 252), Color::FromRGBA8(41, 98, 165), Color::FromRGBA8(52, 132, 219),
            Color::FromRGBA8(219, 110, 0), Color::FromRGBA8(33, 47, 66)};
}
HubKit::Theme HubKit::Sunset() {
    return {Color::FromRGBA8(255, 240, 226), Color::FromRGBA8(176, 64, 52), Color::FromRGBA8(226, 96, 72),
            Color::FromRGBA8(64, 160, 120), Color::FromRGBA8(66, 38, 33)};
}
HubKit::Theme HubKit::Mint() {
    return {Color::FromRGBA8(228, 248, 238), Color::FromRGBA8(30, 130, 100), Color::FromRGBA8(39, 158, 119),
            Color::FromRGBA8(242, 84, 122), Color::FromRGBA8(26, 60, 48)};
}

GameObject* HubKit::MainCamera(const Color& background) {
    GameObject* go = GameObject::Create("Main Camera");
    go->setTag("MainCamera");
    // Set back from the z = 0 plane; as the projection is orthographic, this distance does not
    // change how large things appear.
    go->transform()->setPosition(Vector3(0, 0, -10));
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = background;
    // The source gets no clip here and does not start by itself, so it stays silent until other
    // code supplies one and plays it.
    auto* music = go->AddComponent<AudioSource>();
    music->setLoop(true);
    music->setPlayOnAwake(false);
    return go;
}

// The fractions are of the parent's size: on a button 160 high the strip takes the lowest 48. With
// raycastTarget off, the strip does not catch taps meant for the button below it.
GameObject* HubKit::LockOverlay(Transform* parent, const std::string& name, const std::string& text) {
    // A strip along the button's lower edge, so the game's name above it still shows what is locked.
    GameObject* go = kit::Image(parent, {.name = name,
                                         .fill = true,
                                         .fillMin = {0, 0},
                                         .fillMax = {1, 0.3f},
                                         .color = Color(0.16f, 0.18f, 0.24f, 0.95f),
                                         .sprite = "shell/Rounded",
                                         .raycastTarget = false})
                         ->gameObject();
    // The label is a child of the strip, so hiding the returned object hides both.
    kit::Label(go->transform(),
               {.name = "Text", .fill = true, .text = text, .fontSize = 24, .color = Color::FromRGBA8(255, 214, 102)});
    return go;
}

Text* HubKit::CoinBadge(Transform* parent, const std::string& labelName, Vector2 pos) {
    GameObject* badge = kit::Rect(parent, {.name = "CoinBadge", .pos = pos, .size = {220, 70}});
    GameObject* back = kit::Image(badge->transform(), {.name = "Back",
                                                       .fill = true,
                                                       .fillMin = {0, 0},
                                                       .fillMax = {1, 1},
                                                       .color = Color(0, 0, 0, 0.25f),
                                                       .sprite = "shell/Rounded",
                                                       .raycastTarget = false})
                           ->gameObject();
    (void)back;
    // Offsets are from the badge's centre: the icon spans -100 to -50 and the count -45 to 95,
    // both inside the badge's half width of 110.
    kit::Image(badge->transform(), {.name = "CoinIcon",
                                    .pos = {-75, 0},
                                    .size = {50, 50},
                                    .color = Color::FromRGBA8(255, 204, 51),
                                    .sprite = "shell/Coin"})
        ->raycastTarget = false;
    // Only this label takes the caller's name. It shows "0" until the hub that keeps the returned
    // pointer writes a balance.
    Text* count = kit::Label(badge->transform(), {.name = labelName,
                                                  .pos = {25, 0},
                                                  .size = {140, 60},
                                                  .text = "0",
                                                  .fontSize = 34,
                                                  .color = Color::white(),
                                                  .align = TextAnchor::MiddleLeft});
    // A balance of ten digits shrinks to stay on the badge.
    count->resizeTextForBestFit = true;
    count->resizeTextMinSize = 18;
    return count;
}

GameObject* HubKit::AudioControllerObject() {
    GameObject* go = GameObject::Create("AudioController");
    auto* src = go->AddComponent<AudioSource>();
    src->setPlayOnAwake(false);
    auto* ac = go->AddComponent<AudioController>();
    ac->BackgroundMusic = AudioClips::Get("shell/bgm");
    // Shares the clip fetched just above, so this must follow that assignment; IconClip depends on
    // btnSfx in the same way.
    ac->bgm4 = ac->BackgroundMusic;
    ac->btnSfx = AudioClips::Get("shell/click");
    ac->timeSfx = AudioClips::Get("shell/tick");
    ac->StartClip = AudioClips::Get("shell/start");
    ac->IconClip = ac->btnSfx;
    ac->FailClip = AudioClips::Get("shell/fail");
    // Order matters: the three clips are registered with rising pitches, 660, 784 and 988.
    ac->ComboClip = {AudioClips::Get("shell/combo1"), AudioClips::Get("shell/combo2"), AudioClips::Get("shell/combo3")};
    // Both entries hold the same clip, so either index sounds alike.
    ac->ClickBoxClip = {AudioClips::Get("shell/charge"), AudioClips::Get("shell/charge")};
    return go;
}

}  // namespace shell
