#pragma once
// The content kit: every scene builder (shell and games) makes its UI, sprites and clips through these.
// Each builder takes a def struct filled by field name, so a scene reads as data:
//
//   kit::Button(panel, {.name = "PlayBtn", .pos = {0, -200}, .size = {300, 120}, .label = "开始",
//                       .onClick = {gm, "RestartGame"}});
//
// Positions are canvas units (720x1280 reference) from the anchor point of the parent; the pivot is the
// rect's centre. The builders only create objects and set values; they hold no game logic.
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/Audio.h"
#include "platform/render/Render.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UI.h"

namespace kit {

using platform::Color;
using platform::Transform;
using platform::Vector2;

// A named method on a component, called by a button, toggle or event trigger.
// `{gm, "RestartGame"}`, or with a fixed argument: `{shop, "Buy", 3}`.
struct Call {
    platform::Behaviour* target = nullptr;
    std::string method{};
    std::variant<std::monostate, int, float, std::string> arg{};
};
// Adds the call to a UI event (nothing when it has no target).
template <class Event>
void Bind(Event& event, const Call& c) {
    if (!c.target) return;
    std::visit(
        [&](const auto& a) {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>)
                event.AddPersistent(c.target, c.method);
            else event.AddPersistent(c.target, c.method, a);
        },
        c.arg);
}

// Colours that keep text readable: light text on these, dark text on pale backgrounds.
namespace colors {
inline const Color text = Color::white();
inline const Color darkText = Color(0.12f, 0.13f, 0.16f);
inline const Color button = Color(0.18f, 0.50f, 0.86f);
inline const Color accept = Color(0.20f, 0.66f, 0.34f);
inline const Color warn = Color(0.86f, 0.30f, 0.26f);
inline const Color gold = Color(0.96f, 0.76f, 0.18f);
inline const Color dim = Color(0, 0, 0, 0.6f);  // a modal backdrop
}  // namespace colors

// Shared sprites every module may use (registered by the shell's module).
inline constexpr const char* kRounded = "kit/rounded";
inline constexpr const char* kCircle = "kit/circle";
inline constexpr const char* kRing = "kit/ring";
inline constexpr const char* kSquare = "kit/square";
inline constexpr const char* kTriangle = "kit/triangle";  // apex up
inline constexpr const char* kDiamond = "kit/diamond";
void RegisterSharedSprites();

struct CanvasDef {
    std::string name = "Canvas";
    int sortingOrder = 0;
};
// A screen-overlay canvas; a root object unless a parent is given.
platform::GameObject* Canvas(Transform* parent, const CanvasDef& d = {});

struct RectDef {
    std::string name{};
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pos{0, 0};
    Vector2 size{100, 100};
    bool fill = false;  // stretch between fillMin and fillMax of the parent (anchor, pos and size unused)
    Vector2 fillMin{0, 0}, fillMax{1, 1};
    bool active = true;
};
platform::GameObject* Rect(Transform* parent, const RectDef& d);

struct ImageDef {
    std::string name{};
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pos{0, 0};
    Vector2 size{100, 100};
    bool fill = false;
    Vector2 fillMin{0, 0}, fillMax{1, 1};
    Color color = Color::white();
    std::string sprite{};
    bool raycastTarget = true;
    bool active = true;
};
platform::Image* Image(Transform* parent, const ImageDef& d);

struct LabelDef {
    std::string name = "Text";
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pos{0, 0};
    Vector2 size{400, 80};
    bool fill = false;
    std::string text{};
    int fontSize = 36;
    Color color = colors::text;
    platform::TextAnchor align = platform::TextAnchor::MiddleCenter;
    bool bold = false;
    bool active = true;
    // Above 0: best fit, shrinking from fontSize down to this size so a long number stays on its plate.
    int fitMin = 0;
};
// A label that lets clicks through.
platform::Text* Label(Transform* parent, const LabelDef& d);

struct ButtonDef {
    std::string name{};
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pos{0, 0};
    Vector2 size{280, 100};
    std::string label{};  // empty: no label child
    int fontSize = 0;     // 0: 40 % of the height
    Color labelColor = colors::text;
    bool bold = false;
    Color color = colors::button;
    std::string sprite = kRounded;
    Call onClick{};
    bool active = true;
};
// A button on an image background with, unless `label` is empty, a centred label child "Text".
platform::Button* Button(Transform* parent, const ButtonDef& d);

struct ToggleDef {
    std::string name{};
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pos{0, 0};
    Vector2 size{80, 80};
    std::string label{};  // shown to the left of the box
    Color boxColor = Color(0.9f, 0.9f, 0.9f);
    Color checkColor = Color(0.2f, 0.75f, 0.3f);
    std::string sprite = kRounded;
    bool isOn = true;
    Call onValueChanged{};
};
// A toggle: a box with a "Checkmark" child, and a "Label" to its left.
platform::Toggle* Toggle(Transform* parent, const ToggleDef& d);

struct SliderDef {
    std::string name{};
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pos{0, 0};
    Vector2 size{400, 40};
    float minValue = 0, maxValue = 1, value = 1;
    Color track = Color(0.3f, 0.3f, 0.35f);
    Color fill = colors::button;
    Call onValueChanged{};
};
// A slider with a "Fill Area/Fill" bar and a "Handle".
platform::Slider* Slider(Transform* parent, const SliderDef& d);

// ---- world objects ----

struct SpriteDef {
    std::string name{};
    platform::Vector3 pos{0, 0, 0};  // local
    platform::Vector3 scale{1, 1, 1};
    platform::Vector3 euler{0, 0, 0};
    Color color = Color::white();
    std::string sprite = kSquare;  // a 1x1 unit sprite makes the scale the world size; empty: no renderer
    int order = 0;                 // sorting order
    std::string tag{};
    bool active = true;
};
// A world object under `parent` (a root object when null) with a sprite renderer.
platform::GameObject* WorldSprite(Transform* parent, const SpriteDef& d);

struct BurstDef {
    std::string name = "Burst";
    platform::Vector3 pos{0, 0, 0};  // local
    Color color = colors::gold;
};
// A one-second burst of particles that waits to be played (a win's confetti).
platform::ParticleSystem* Burst(Transform* parent, const BurstDef& d);

// ---- assets ----

struct ShapeDef {
    std::string name{};
    platform::SpriteShape shape = platform::SpriteShape::Rect;
    Vector2 size{1, 1};
    Color color = Color::white();
};
// Registers a flat sprite under a resource name (a module's names start with its folder: "knife/wood").
void Shape(const ShapeDef& d);

struct ClipDef {
    std::string name{};
    platform::Waveform wave = platform::Waveform::Sine;
    float frequency = 440;
    float frequencyEnd = -1;  // < 0: no sweep
    float duration = 0.2f;
    float volume = 0.5f;
    float secondFrequency = 0;
    std::vector<float> arpeggio{};
};
// Registers a synthesized clip (made on first use).
void Clip(const ClipDef& d);

// An animation clip of curve tracks, for an animator controller's states:
//   kit::Anim("splash", 0.3f, {kit::Track("Mesh", AnimProperty::LocalScaleX, {{0, 1}, {0.3f, 1.2f}})})
std::shared_ptr<platform::AnimClip> Anim(const std::string& name, float length,
                                         std::vector<platform::AnimTrack> tracks);
platform::AnimTrack Track(const std::string& path, platform::AnimProperty property,
                          std::vector<platform::Keyframe> keys);

// ---- scene objects ----

struct CameraDef {
    std::string name = "Main Camera";
    Color background = Color(0.1f, 0.1f, 0.12f);
    bool orthographic = true;
    float size = 5;  // orthographic half height, world units
    float fieldOfView = 60;
    platform::Vector3 position{0, 0, -10};
    platform::Vector3 euler{0, 0, 0};
    bool audioSource = true;  // a source for the scene's music and clicks
};
// A camera tagged "MainCamera" (the host's answers go to the object named "Main Camera").
platform::Camera* Camera(const CameraDef& d = {});

struct SourceDef {
    std::string name{};
    std::string clip{};
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
};
// An audio source on a child object (or on `parent` itself when `name` is empty).
platform::AudioSource* Source(Transform* parent, const SourceDef& d);

}  // namespace kit
