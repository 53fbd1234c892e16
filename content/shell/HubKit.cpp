#include "content/shell/HubKit.h"

#include "content/shell/UiKit.h"

#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "shell/AudioController.h"

namespace shell {
using namespace platform;

namespace {
const Vector2 kCentre(0.5f, 0.5f);
}

HubKit::Theme HubKit::Sky() {
    return {Color::FromRGBA8(226, 240, 252), Color::FromRGBA8(41, 98, 165), Color::FromRGBA8(52, 132, 219),
            Color::FromRGBA8(255, 153, 51), Color::FromRGBA8(33, 47, 66)};
}
HubKit::Theme HubKit::Sunset() {
    return {Color::FromRGBA8(255, 240, 226), Color::FromRGBA8(176, 64, 52), Color::FromRGBA8(226, 96, 72),
            Color::FromRGBA8(64, 160, 120), Color::FromRGBA8(66, 38, 33)};
}
HubKit::Theme HubKit::Mint() {
    return {Color::FromRGBA8(228, 248, 238), Color::FromRGBA8(30, 130, 100), Color::FromRGBA8(42, 170, 128),
            Color::FromRGBA8(245, 120, 150), Color::FromRGBA8(26, 60, 48)};
}

GameObject* HubKit::MainCamera(const Color& background) {
    GameObject* go = GameObject::Create("Main Camera");
    go->setTag("MainCamera");
    go->transform()->setPosition(Vector3(0, 0, -10));
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = background;
    auto* music = go->AddComponent<AudioSource>();
    music->setLoop(true);
    music->setPlayOnAwake(false);
    return go;
}

GameObject* HubKit::Canvas() { return kit::MakeCanvas("Canvas", 0); }

GameObject* HubKit::Group(Transform* parent, const std::string& name, Vector2 pos, Vector2 size) {
    return kit::MakeRect(name, parent, kCentre, pos, size);
}

GameObject* HubKit::Panel(Transform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                          const Color& color, const std::string& sprite) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    static_cast<RectTransform*>(go->transform())->Set(anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* img = go->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    img->raycastTarget = false;
    return go;
}

Text* HubKit::Label(Transform* parent, const std::string& name, const std::string& text, int fontSize,
                    const Color& color, Vector2 pos, Vector2 size, TextAnchor align) {
    return kit::MakeText(name, parent, kCentre, pos, size, text, fontSize, color, align);
}

platform::Button* HubKit::Button(Transform* parent, const std::string& name, const std::string& label,
                                 const Color& color, Vector2 pos, Vector2 size, int fontSize, const Color& textColor) {
    platform::Button* b = kit::MakeImageButton(name, parent, kCentre, pos, size, color, "shell/Rounded");
    Text* t = Label(b->transform(), "Text", label, fontSize, textColor, {0, 0}, size);
    t->fontStyle = FontStyle::Bold;
    return b;
}

GameObject* HubKit::LockOverlay(Transform* parent, const std::string& name, const std::string& text) {
    GameObject* go = Panel(parent, name, {0, 0}, {1, 1}, Color(0.16f, 0.18f, 0.24f, 0.95f), "shell/Rounded");
    Label(go->transform(), "Text", text, 30, Color::FromRGBA8(255, 214, 102), {0, 0}, {280, 120});
    return go;
}

Text* HubKit::CoinBadge(Transform* parent, const std::string& labelName, Vector2 pos) {
    GameObject* badge = Group(parent, "CoinBadge", pos, {220, 70});
    GameObject* back = Panel(badge->transform(), "Back", {0, 0}, {1, 1}, Color(0, 0, 0, 0.25f), "shell/Rounded");
    (void)back;
    kit::MakeImage("CoinIcon", badge->transform(), kCentre, {-75, 0}, {50, 50}, Color::FromRGBA8(255, 204, 51),
                   "shell/Coin")
        ->raycastTarget = false;
    return Label(badge->transform(), labelName, "0", 34, Color::white(), {25, 0}, {140, 60}, TextAnchor::MiddleLeft);
}

GameObject* HubKit::AudioControllerObject() {
    GameObject* go = GameObject::Create("AudioController");
    auto* src = go->AddComponent<AudioSource>();
    src->setPlayOnAwake(false);
    auto* ac = go->AddComponent<AudioController>();
    ac->BackgroundMusic = AudioClips::Get("shell/bgm");
    ac->bgm4 = ac->BackgroundMusic;
    ac->btnSfx = AudioClips::Get("shell/click");
    ac->timeSfx = AudioClips::Get("shell/tick");
    ac->StartClip = AudioClips::Get("shell/start");
    ac->IconClip = ac->btnSfx;
    ac->FailClip = AudioClips::Get("shell/fail");
    ac->ComboClip = {AudioClips::Get("shell/combo1"), AudioClips::Get("shell/combo2"), AudioClips::Get("shell/combo3")};
    ac->ClickBoxClip = {AudioClips::Get("shell/charge"), AudioClips::Get("shell/charge")};
    return go;
}

}  // namespace shell
