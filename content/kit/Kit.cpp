/*
 * Turns def structs into objects and registry entries. The UI builders stack: Button, Toggle and
 * Slider start from Image, Image and Label start from Rect, and Rect positions through Place, so a
 * change in a lower one reaches those above it. Toggle and Slider set their starting value before
 * binding the def's call, so building a widget does not run that call. Shape and Clip only store a
 * recipe under a name, and the widgets refer to sprites by such names.
 */
#include "content/kit/Kit.h"

#include "platform/render/Render.h"

namespace kit {

using namespace platform;

namespace {
// With `fill` the two anchors differ and the offsets are zero, so the rect follows its share of
// the parent. Otherwise both anchors are one point and `pos` moves the rect's centre from it:
// anchor {0.5, 1}, pos {0, -200}, size {600, 120} covers the band from 140 to 260 units below the
// parent's top edge.
RectTransform* Place(GameObject* go, Vector2 anchor, Vector2 pos, Vector2 size, bool fill, Vector2 fillMin = {0, 0},
                     Vector2 fillMax = {1, 1}) {
    // The cast is unchecked, so the object must have been created with a RectTransform, as Canvas
    // and Rect do through CreateWith.
    auto* rt = static_cast<RectTransform*>(go->transform());
    if (fill) rt->Set(fillMin, fillMax, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(0, 0));
    else rt->Set(anchor, anchor, Vector2(0.5f, 0.5f), pos, size);
    return rt;
}
}  // namespace

// The defs leave colour and size at ShapeDef's white and 1x1, so one sprite serves widgets of
// different tints and sizes.
void RegisterSharedSprites() {
    Shape({.name = kRounded, .shape = SpriteShape::RoundedRect});
    Shape({.name = kCircle, .shape = SpriteShape::Circle});
    Shape({.name = kRing, .shape = SpriteShape::Ring});
    Shape({.name = kSquare, .shape = SpriteShape::Rect});
    Shape({.name = kTriangle, .shape = SpriteShape::Triangle});
    Shape({.name = kDiamond, .shape = SpriteShape::Diamond});
}

GameObject* Canvas(Transform* parent, const CanvasDef& d) {
    GameObject* go = GameObject::CreateWith<RectTransform>(d.name, parent);
    // The `platform::` is needed: inside this namespace a bare `Canvas` names the builder
    // function, not the component. The same holds for Image, Button, Toggle, Slider and Camera.
    go->AddComponent<platform::Canvas>()->sortingOrder = d.sortingOrder;
    return go;
}

GameObject* Rect(Transform* parent, const RectDef& d) {
    GameObject* go = GameObject::CreateWith<RectTransform>(d.name, parent);
    Place(go, d.anchor, d.pos, d.size, d.fill, d.fillMin, d.fillMax);
    if (!d.active) go->SetActive(false);
    return go;
}

platform::Image* Image(Transform* parent, const ImageDef& d) {
    // `active` is deliberately not passed to Rect: the object stays active while the component is
    // added and filled in, and is switched off only at the end. Label does the same.
    GameObject* go = Rect(parent, {.name = d.name,
                                   .anchor = d.anchor,
                                   .pos = d.pos,
                                   .size = d.size,
                                   .fill = d.fill,
                                   .fillMin = d.fillMin,
                                   .fillMax = d.fillMax});
    auto* img = go->AddComponent<platform::Image>();
    img->color = d.color;
    img->sprite = d.sprite;
    img->raycastTarget = d.raycastTarget;
    if (!d.active) go->SetActive(false);
    return img;
}

Text* Label(Transform* parent, const LabelDef& d) {
    GameObject* go = Rect(parent, {.name = d.name, .anchor = d.anchor, .pos = d.pos, .size = d.size, .fill = d.fill});
    auto* t = go->AddComponent<Text>();
    t->text = d.text;
    t->fontSize = d.fontSize;
    t->color = d.color;
    t->alignment = d.align;
    t->raycastTarget = false;
    if (d.bold) t->fontStyle = FontStyle::Bold;
    // 0 keeps the text at `fontSize`; a positive value turns best fit on and becomes its lower
    // limit.
    if (d.fitMin > 0) {
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = d.fitMin;
    }
    if (!d.active) go->SetActive(false);
    return t;
}

platform::Button* Button(Transform* parent, const ButtonDef& d) {
    platform::Image* bg =
        Image(parent,
              {.name = d.name, .anchor = d.anchor, .pos = d.pos, .size = d.size, .color = d.color, .sprite = d.sprite});
    // The button sits on the background image's own object, so that image is both what is clicked
    // and the button's target graphic.
    auto* b = bg->gameObject()->AddComponent<platform::Button>();
    b->targetGraphic = bg;
    Bind(b->onClick, d.onClick);
    // The label has the button's size and centre. Without a font size it takes 40 % of the height,
    // cut to a whole number: a height of 96 gives 38. An empty label leaves no "Text" child to
    // look up.
    if (!d.label.empty())
        Label(b->transform(), {.size = d.size,
                               .text = d.label,
                               .fontSize = d.fontSize > 0 ? d.fontSize : static_cast<int>(d.size.y * 0.4f),
                               .color = d.labelColor,
                               .bold = d.bold});
    if (!d.active) b->gameObject()->SetActive(false);
    return b;
}

platform::Toggle* Toggle(Transform* parent, const ToggleDef& d) {
    platform::Image* box = Image(
        parent,
        {.name = d.name, .anchor = d.anchor, .pos = d.pos, .size = d.size, .color = d.boxColor, .sprite = d.sprite});
    auto* t = box->gameObject()->AddComponent<platform::Toggle>();
    t->targetGraphic = box;
    // On an 80-unit box the mark is 56 wide, leaving 12 on each side. It ignores raycasts, so a
    // click on it reaches the box that carries the toggle.
    platform::Image* check = Image(box->transform(), {.name = "Checkmark",
                                                      .size = d.size * 0.7f,
                                                      .color = d.checkColor,
                                                      .sprite = d.sprite,
                                                      .raycastTarget = false});
    t->checkmark = check;
    t->SetIsOnWithoutNotify(d.isOn);
    // The label is 260 wide and its centre lies 160 beyond the box's left edge, so its right edge
    // stays 30 units from the box at any width. For an 80-unit box the label runs from -330 to
    // -70, and the box starts at -40.
    if (!d.label.empty())
        Label(box->transform(), {.name = "Label",
                                 .pos = {-(d.size.x / 2 + 160), 0},
                                 .size = {260, 70},
                                 .text = d.label,
                                 .align = TextAnchor::MiddleRight});
    Bind(t->onValueChanged, d.onValueChanged);
    return t;
}

platform::Slider* Slider(Transform* parent, const SliderDef& d) {
    platform::Image* track =
        Image(parent,
              {.name = d.name, .anchor = d.anchor, .pos = d.pos, .size = d.size, .color = d.track, .sprite = kRounded});
    auto* s = track->gameObject()->AddComponent<platform::Slider>();
    s->targetGraphic = track;
    GameObject* area = Rect(track->transform(), {.name = "Fill Area", .fill = true});
    // Fill and handle both ignore raycasts, so the track, which carries the slider, receives the
    // pointer.
    platform::Image* fill = Image(
        area->transform(), {.name = "Fill", .fill = true, .color = d.fill, .sprite = kRounded, .raycastTarget = false});
    // The handle is 1.4 times the track's height: on a 40-unit track it is 56 across and stands
    // out 8 above and below.
    platform::Image* handle = Image(track->transform(), {.name = "Handle",
                                                         .size = {d.size.y * 1.4f, d.size.y * 1.4f},
                                                         .color = Color::white(),
                                                         .sprite = kCircle,
                                                         .raycastTarget = false});
    s->fillRect = static_cast<RectTransform*>(fill->transform());
    s->handleRect = static_cast<RectTransform*>(handle->transform());
    // The range goes in before the value, so the value is applied against the def's limits and not
    // the component's defaults.
    s->setMinValue(d.minValue);
    s->setMaxValue(d.maxValue);
    s->SetValueWithoutNotify(d.value);
    Bind(s->onValueChanged, d.onValueChanged);
    return s;
}

GameObject* WorldSprite(Transform* parent, const SpriteDef& d) {
    GameObject* go = GameObject::Create(d.name, parent);
    go->transform()->setLocalPosition(d.pos);
    go->transform()->setLocalScale(d.scale);
    go->transform()->setLocalEulerAngles(d.euler);
    if (!d.tag.empty()) go->setTag(d.tag);
    // An empty sprite name gives a bare transform, useful as a parent or pivot; `color` and
    // `order` then have no effect.
    if (!d.sprite.empty()) {
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->setSprite(d.sprite);
        sr->color = d.color;
        sr->sortingOrder = d.order;
    }
    if (!d.active) go->SetActive(false);
    return go;
}

ParticleSystem* Burst(Transform* parent, const BurstDef& d) {
    GameObject* go = GameObject::Create(d.name, parent);
    go->transform()->setLocalPosition(d.pos);
    auto* ps = go->AddComponent<ParticleSystem>();
    // Nothing plays until a caller starts it. One second at 60 per second gives about 60
    // particles, and the last fade about 2.2 seconds after the start, as each lives 1.2.
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->main.startLifetime = MinMax(1.2f);
    ps->main.startSpeed = MinMax(2.0f, 4.0f);
    ps->main.startSize = MinMax(0.12f);
    ps->main.startColor = d.color;
    ps->main.gravityModifier = 0.3f;
    ps->emission.rateOverTime = 60;
    return ps;
}

void Shape(const ShapeDef& d) {
    Sprite s;
    s.shape = d.shape;
    s.size = d.size;
    s.color = d.color;
    Sprites::Register(d.name, s);
}

void Clip(const ClipDef& d) {
    ClipRecipe c;
    c.waveform = d.wave;
    c.frequency = d.frequency;
    c.frequencyEnd = d.frequencyEnd;
    c.duration = d.duration;
    c.volume = d.volume;
    c.secondFrequency = d.secondFrequency;
    c.arpeggio = d.arpeggio;
    AudioClips::Register(d.name, c);
}

platform::Camera* Camera(const CameraDef& d) {
    GameObject* go = GameObject::Create(d.name);
    go->setTag("MainCamera");
    go->transform()->setPosition(d.position);
    go->transform()->setEulerAngles(d.euler);
    auto* c = go->AddComponent<platform::Camera>();
    c->orthographic = d.orthographic;
    c->orthographicSize = d.size;
    c->fieldOfView = d.fieldOfView;
    c->backgroundColor = d.background;
    c->clearFlags = CameraClearFlags::SolidColor;
    // This source gets no clip here and does not start by itself.
    if (d.audioSource) go->AddComponent<AudioSource>()->setPlayOnAwake(false);
    return c;
}

AudioSource* Source(Transform* parent, const SourceDef& d) {
    // With an empty name the source goes on the parent's own object, so `parent` must not be null
    // in that case.
    GameObject* go = d.name.empty() ? parent->gameObject() : GameObject::Create(d.name, parent);
    auto* src = go->AddComponent<AudioSource>();
    src->setPlayOnAwake(d.playOnAwake);
    src->setLoop(d.loop);
    src->setVolume(d.volume);
    if (!d.clip.empty()) src->setClip(AudioClips::Get(d.clip));
    return src;
}

std::shared_ptr<platform::AnimClip> Anim(const std::string& name, float length,
                                         std::vector<platform::AnimTrack> tracks) {
    auto c = std::make_shared<platform::AnimClip>();
    c->name = name;
    c->length = length;
    c->tracks = std::move(tracks);
    return c;
}

// The keys go to the curve in the order given; nothing here sorts them. The track's last member
// stays empty.
platform::AnimTrack Track(const std::string& path, platform::AnimProperty property,
                          std::vector<platform::Keyframe> keys) {
    return platform::AnimTrack{path, property, platform::AnimationCurve(std::move(keys)), {}};
}

}  // namespace kit
