// The game's flat sprites (UI and the twenty stage face looks), its synthesized clips, the centre
// landing effect and the shared sound player's copy.
#include <array>
#include <string>

#include "content/kit/Kit.h"
#include "content/platform-jump/PlatformJumpContent.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/Audio.h"
#include "shell/AudioController.h"

namespace platform_jump::content {

using namespace platform;

namespace {
// Twenty hues; a look's top is the bright tone, its front a mid tone and its left side the darkest, so
// that a cube reads as lit from above.
const std::array<Color, 20> kLooks{
    Color::FromRGBA8(239, 83, 80),   Color::FromRGBA8(255, 167, 38),  Color::FromRGBA8(255, 213, 79),
    Color::FromRGBA8(156, 204, 101), Color::FromRGBA8(102, 187, 106), Color::FromRGBA8(38, 166, 154),
    Color::FromRGBA8(38, 198, 218),  Color::FromRGBA8(66, 165, 245),  Color::FromRGBA8(92, 107, 192),
    Color::FromRGBA8(126, 87, 194),  Color::FromRGBA8(171, 71, 188),  Color::FromRGBA8(236, 64, 122),
    Color::FromRGBA8(141, 110, 99),  Color::FromRGBA8(120, 144, 156), Color::FromRGBA8(250, 250, 250),
    Color::FromRGBA8(255, 138, 101), Color::FromRGBA8(174, 213, 129), Color::FromRGBA8(77, 208, 225),
    Color::FromRGBA8(240, 98, 146),  Color::FromRGBA8(255, 241, 118)};

// Look k gives three textures of one hue, named through StageTextureName with the same k, so a
// cube's faces match as long as the caller uses one look number for its top, front and left.
void RegisterLooks() {
    for (int k = 0; k < static_cast<int>(kLooks.size()); ++k) {
        const Color c = kLooks[static_cast<size_t>(k)];
        kit::Shape({.name = StageTextureName("up", k), .color = c});
        // The channels are scaled one by one and alpha is set to 1. For look 1, a red of 255
        // becomes 204 on the front and about 158 on the left.
        kit::Shape({.name = StageTextureName("front", k), .color = Color(c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1)});
        kit::Shape({.name = StageTextureName("left", k), .color = Color(c.r * 0.62f, c.g * 0.62f, c.b * 0.62f, 1)});
    }
}

// MakeAudioController looks these clips up by the same literal names, so a name changed here must
// be changed there too.
void RegisterClips() {
    // The index becomes the number in the clip name, so the pitch rises from combo0 to combo4. The
    // second tone is 1.5 times the first: 523 gets 784.5. MakeAudioController counts to 5 by
    // itself and must follow a change of length.
    const std::array<float, 5> combo{523, 659, 784, 988, 1175};
    for (size_t i = 0; i < combo.size(); ++i)
        kit::Clip({.name = "platform-jump/combo" + std::to_string(i),
                   .wave = Waveform::Triangle,
                   .frequency = combo[i],
                   .duration = 0.18f,
                   .volume = 0.45f,
                   .secondFrequency = combo[i] * 1.5f});
    kit::Clip({.name = "platform-jump/charge_start",
               .wave = Waveform::Sine,
               .frequency = 220,
               .frequencyEnd = 440,
               .duration = 0.4f,
               .volume = 0.35f});
    // Begins at 440, where charge_start ends, so the pitch does not jump when one follows the
    // other.
    kit::Clip({.name = "platform-jump/charge_loop",
               .wave = Waveform::Sine,
               .frequency = 440,
               .frequencyEnd = 470,
               .duration = 0.3f,
               .volume = 0.3f});
    kit::Clip({.name = "platform-jump/start",
               .wave = Waveform::Square,
               .frequency = 392,
               .duration = 0.3f,
               .volume = 0.25f,
               .arpeggio = {392, 523, 659}});
    kit::Clip({.name = "platform-jump/icon",
               .wave = Waveform::Triangle,
               .frequency = 660,
               .duration = 0.15f,
               .volume = 0.35f});
    kit::Clip({.name = "platform-jump/fail",
               .wave = Waveform::Saw,
               .frequency = 330,
               .frequencyEnd = 110,
               .duration = 0.5f,
               .volume = 0.3f});
    kit::Clip(
        {.name = "platform-jump/tick", .wave = Waveform::Square, .frequency = 880, .duration = 0.08f, .volume = 0.2f});
}

void RegisterUiSprites() {
    // A pale plate, so the coin drawn on it stands out.
    kit::Shape(
        {.name = "platform-jump/ui/coin", .shape = SpriteShape::RoundedRect, .color = Color(0.97f, 0.93f, 0.82f)});
    kit::Shape({.name = "platform-jump/ui/video", .shape = SpriteShape::RoundedRect, .color = kit::colors::accept});
}

// A single burst of 24 particles with no steady emission. A particle moves at 2.5 for 0.4 seconds,
// so it travels about one unit before it fades from the scene.
GameObject* PerfectEffect() {
    GameObject* go = GameObject::Create("PerfectEffect");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.duration = 0.4f;
    ps->main.loop = false;
    ps->main.startLifetime = 0.4f;
    ps->main.startSpeed = 2.5f;
    ps->main.startSize = 0.08f;
    ps->main.startColor = Color(1, 1, 1, 0.9f);
    // Destroy acts when the system stops, which is why loop is off above; a looping effect would
    // stay in the scene.
    ps->main.stopAction = ParticleStopAction::Destroy;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{.time = 0, .count = 24}};
    ps->shape.type = ParticleShape::Circle;
    ps->shape.radius = 0.3f;
    // Turns the circle a quarter about x so that the ring lies flat on the ground instead of
    // standing upright.
    go->transform()->setEulerAngles(Vector3(90, 0, 0));
    return go;
}
}  // namespace

// Registration and lookup both need this exact key: "up" with 3 gives "platform-jump/stage/up/3".
// The look is not checked, so 20 yields a name that RegisterLooks did not register.
std::string StageTextureName(const std::string& face, int look) {
    return "platform-jump/stage/" + face + "/" + std::to_string(look);
}

// Has to run before MakeAudioController, which fetches the clips by name at the moment it is
// called.
void RegisterAssets() {
    RegisterLooks();
    RegisterClips();
    RegisterUiSprites();
    Templates::Register("platform-jump/PerfectEffect", &PerfectEffect);
}

GameObject* MakeAudioController() {
    GameObject* go = GameObject::Create("AudioController");
    // Its own source plays the one-shots and the revive countdown's tick, which loops until stopped.
    kit::Source(go->transform(), {.clip = "platform-jump/tick", .loop = true});
    auto* ac = go->AddComponent<shell::AudioController>();
    // Pushed in rising order, so index i in ComboClip holds combo clip i.
    for (int i = 0; i < 5; ++i) ac->ComboClip.push_back(AudioClips::Get("platform-jump/combo" + std::to_string(i)));
    // The order counts: the start clip is at index 0 and the loop clip at index 1.
    ac->ClickBoxClip = {AudioClips::Get("platform-jump/charge_start"), AudioClips::Get("platform-jump/charge_loop")};
    ac->StartClip = AudioClips::Get("platform-jump/start");
    ac->IconClip = AudioClips::Get("platform-jump/icon");
    ac->FailClip = AudioClips::Get("platform-jump/fail");
    ac->timeSfx = AudioClips::Get("platform-jump/tick");
    return go;
}

}  // namespace platform_jump::content
