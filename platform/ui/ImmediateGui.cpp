#include "platform/ui/ImmediateGui.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/UI.h"

namespace platform {

namespace {

enum Kind { kLabel, kButton, kSlider, kKinds };

struct Slot {
    Ref<GameObject> go;
    Ref<Text> text;
    Ref<Slider> slider;
    std::shared_ptr<bool> clicked;
    float lastSet = 0;  // the value the slider was given; a different value now is the pointer's
};

struct Area {
    Rect r;
    float top;  // where the next row starts
};

struct RowItem {
    Kind kind;
    size_t index;
    float width;
};

struct State {
    Ref<GameObject> root;
    Ref<Canvas> canvas;
    std::array<std::vector<Slot>, kKinds> slots;
    std::array<size_t, kKinds> next{};
    std::vector<Area> areas;
    bool inRow = false;
    std::vector<RowItem> row;
    std::vector<std::string> clickedNow, clicked;
};

State& S() {
    static State s;
    return s;
}

const Color kBack(0.12f, 0.13f, 0.17f, 0.85f);
const Color kButtonBack(0.24f, 0.27f, 0.34f, 0.95f);
const Color kTrack(0.08f, 0.09f, 0.12f, 0.9f);
const Color kFill(0.30f, 0.58f, 0.95f, 1);

// Hides what was not called this frame, before the frame is drawn, and starts the next frame's pool.
void EndFrame() {
    State& s = S();
    for (int k = 0; k < kKinds; ++k) {
        auto& list = s.slots[static_cast<size_t>(k)];
        for (size_t i = s.next[static_cast<size_t>(k)]; i < list.size(); ++i) {
            if (list[i].go && list[i].go->activeSelf()) list[i].go->SetActive(false);
            if (list[i].clicked) *list[i].clicked = false;
        }
        s.next[static_cast<size_t>(k)] = 0;
    }
    s.clicked.swap(s.clickedNow);
    s.clickedNow.clear();
    s.areas.clear();
    s.row.clear();
    s.inRow = false;
}

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().AddHook(Phase::AfterLateUpdate, &EndFrame);
}

Transform* RootTransform() {
    State& s = S();
    if (!s.root) {
        // A scene load takes the pool with it: start a new one.
        for (auto& list : s.slots) list.clear();
        s.next = {};
        GameObject* go = GameObject::CreateWith<RectTransform>("ImmediateGui");
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = 32767;  // over every other canvas
        s.root = go;
        s.canvas = c;
    }
    return s.root->transform();
}

GameObject* Box(const std::string& name, Transform* parent, Color color, bool raycast) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* img = go->AddComponent<Image>();
    img->color = color;
    img->raycastTarget = raycast;
    return go;
}

Text* Caption(Transform* parent, TextAnchor align) {
    GameObject* go = GameObject::CreateWith<RectTransform>("Text", parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->Stretch();
    rt->setOffsetMin({3, 0});
    rt->setOffsetMax({-3, 0});
    auto* t = go->AddComponent<Text>();
    t->fontSize = ImmediateGui::kFontSize;
    t->alignment = align;
    t->color = Color::white();
    t->raycastTarget = false;
    return t;
}

Slot Make(Kind kind) {
    Transform* root = RootTransform();
    Slot slot;
    switch (kind) {
        case kLabel: {
            GameObject* go = Box("Label", root, kBack, false);
            slot.go = go;
            slot.text = Caption(go->transform(), TextAnchor::MiddleLeft);
            break;
        }
        case kButton: {
            GameObject* go = Box("Button", root, kButtonBack, true);
            auto* b = go->AddComponent<Button>();
            b->targetGraphic = go->GetComponent<Image>();
            slot.clicked = std::make_shared<bool>(false);
            b->onClick.AddListener([flag = slot.clicked] { *flag = true; });
            slot.go = go;
            slot.text = Caption(go->transform(), TextAnchor::MiddleCenter);
            break;
        }
        case kSlider: {
            GameObject* go = Box("Slider", root, kTrack, true);
            auto* sl = go->AddComponent<Slider>();
            sl->targetGraphic = go->GetComponent<Image>();
            GameObject* area = GameObject::CreateWith<RectTransform>("Fill Area", go->transform());
            static_cast<RectTransform*>(area->transform())->Stretch();
            GameObject* fill = Box("Fill", area->transform(), kFill, false);
            static_cast<RectTransform*>(fill->transform())->Stretch();
            GameObject* handle = Box("Handle", go->transform(), Color::white(), false);
            static_cast<RectTransform*>(handle->transform())->setSizeDelta({14, 0});
            sl->fillRect = static_cast<RectTransform*>(fill->transform());
            sl->handleRect = static_cast<RectTransform*>(handle->transform());
            slot.go = go;
            slot.slider = sl;
            break;
        }
        default: break;
    }
    return slot;
}

// The next element of a kind for this frame, shown.
size_t Take(Kind kind) {
    Install();
    State& s = S();
    RootTransform();
    auto& list = s.slots[static_cast<size_t>(kind)];
    size_t i = s.next[static_cast<size_t>(kind)]++;
    if (i >= list.size()) list.push_back(Make(kind));
    if (!list[i].go) list[i] = Make(kind);
    if (!list[i].go->activeSelf()) list[i].go->SetActive(true);
    return i;
}

Slot& At(Kind kind, size_t i) { return S().slots[static_cast<size_t>(kind)][i]; }

void Place(Kind kind, size_t i, const Rect& r) {
    Slot& slot = At(kind, i);
    if (!slot.go) return;
    const float f = S().canvas ? std::max(S().canvas->scaleFactor(), 1e-4f) : 1.0f;
    static_cast<RectTransform*>(slot.go->transform())
        ->Set({0, 0}, {0, 0}, {0, 0}, {r.x / f, r.y / f}, {r.width / f, r.height / f});
}

// Outside a row a control takes the next row of the area (its width, else the area's); in a row it
// waits for EndHorizontal to be placed.
void Lay(Kind kind, size_t i, float width) {
    State& s = S();
    if (s.inRow) {
        s.row.push_back({kind, i, width});
        return;
    }
    if (s.areas.empty())
        s.areas.push_back({Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                           static_cast<float>(Screen::height())});
    Area& a = s.areas.back();
    const float w = width > 0 ? std::min(width, a.r.width) : a.r.width;
    Place(kind, i, Rect(a.r.x, a.top - ImmediateGui::kRowHeight, w, ImmediateGui::kRowHeight));
    a.top -= ImmediateGui::kRowHeight + ImmediateGui::kSpacing;
}

void SetText(Kind kind, size_t i, const std::string& text) {
    Slot& slot = At(kind, i);
    if (slot.text && slot.text->text != text) slot.text->text = text;
}

bool TakeClick(size_t i, const std::string& text) {
    Slot& slot = At(kButton, i);
    if (!slot.clicked || !*slot.clicked) return false;
    *slot.clicked = false;
    S().clickedNow.push_back(text);
    return true;
}

float SliderValue(size_t i, float value, float min, float max) {
    Slot& slot = At(kSlider, i);
    Slider* sl = slot.slider.get();
    if (!sl) return value;
    // A value the pointer set since the last call wins over the caller's.
    const bool moved = sl->minValue() == min && sl->maxValue() == max && sl->value() != slot.lastSet;
    if (sl->minValue() != min) sl->setMinValue(min);
    if (sl->maxValue() != max) sl->setMaxValue(max);
    if (!moved) sl->SetValueWithoutNotify(value);  // clamped to the range
    slot.lastSet = sl->value();
    return sl->value();
}

}  // namespace

void ImmediateGui::Label(const Rect& r, const std::string& text) {
    size_t i = Take(kLabel);
    SetText(kLabel, i, text);
    Place(kLabel, i, r);
}

bool ImmediateGui::Button(const Rect& r, const std::string& text) {
    size_t i = Take(kButton);
    SetText(kButton, i, text);
    Place(kButton, i, r);
    return TakeClick(i, text);
}

float ImmediateGui::HorizontalSlider(const Rect& r, float value, float min, float max) {
    size_t i = Take(kSlider);
    Place(kSlider, i, r);
    return SliderValue(i, value, min, max);
}

void ImmediateGui::BeginArea(const Rect& r) {
    Install();
    S().areas.push_back({r, r.yMax()});
}

void ImmediateGui::EndArea() {
    State& s = S();
    if (s.inRow) EndHorizontal();
    if (!s.areas.empty()) s.areas.pop_back();
}

void ImmediateGui::BeginHorizontal() {
    State& s = S();
    if (s.inRow) EndHorizontal();
    s.inRow = true;
    s.row.clear();
}

void ImmediateGui::EndHorizontal() {
    State& s = S();
    if (!s.inRow) return;
    s.inRow = false;
    if (s.areas.empty())
        s.areas.push_back({Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())),
                           static_cast<float>(Screen::height())});
    Area& a = s.areas.back();
    float fixed = 0;
    int flexible = 0;
    for (const RowItem& it : s.row) {
        if (it.width > 0) fixed += it.width;
        else ++flexible;
    }
    const float gaps = kSpacing * static_cast<float>(s.row.empty() ? 0 : s.row.size() - 1);
    const float share = flexible > 0 ? std::max(0.0f, (a.r.width - fixed - gaps) / static_cast<float>(flexible)) : 0;
    float x = a.r.x;
    for (const RowItem& it : s.row) {
        const float w = it.width > 0 ? it.width : share;
        Place(it.kind, it.index, Rect(x, a.top - kRowHeight, w, kRowHeight));
        x += w + kSpacing;
    }
    a.top -= kRowHeight + kSpacing;
    s.row.clear();
}

void ImmediateGui::Label(const std::string& text, float width) {
    size_t i = Take(kLabel);
    SetText(kLabel, i, text);
    Lay(kLabel, i, width);
}

bool ImmediateGui::Button(const std::string& text, float width) {
    size_t i = Take(kButton);
    SetText(kButton, i, text);
    Lay(kButton, i, width);
    return TakeClick(i, text);
}

float ImmediateGui::HorizontalSlider(float value, float min, float max, float width) {
    size_t i = Take(kSlider);
    Lay(kSlider, i, width);
    return SliderValue(i, value, min, max);
}

GameObject* ImmediateGui::Root() { return S().root.get(); }

const std::vector<std::string>& ImmediateGui::Clicked() { return S().clicked; }

void ImmediateGui::Reset() {
    State& s = S();
    if (s.root) Destroy(s.root.get());
    s = State{};
}

}  // namespace platform
