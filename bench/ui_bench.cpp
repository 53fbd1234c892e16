// One frame of the presentation layer: draw-list build plus the pointer pass, for a screen of about 200
// UI elements over 300 scene renderers, with one finger dragging across the buttons.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Render.h"
#include "platform/ui/UI.h"

using namespace platform;

namespace {
// Builds the same scene for both benchmarks, starting from a reset world so that nothing is left
// over from an earlier run. The renderers are 150 sprites, 100 cubes, 25 lines and 25 text labels,
// 300 in all; the UI is 5 panels of 20 buttons, each an image with a text, which gives 200
// elements.
void BuildScene() {
    World::Get().Reset();
    Sprite s;
    s.size = {1, 1};
    Sprites::Register("bench", s);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographic = true;
    for (int i = 0; i < 150; ++i) {
        GameObject* g = GameObject::Create("sprite");
        // Integer division picks the row: i = 149 lands at x = 14 - 7 = 7 and y = 9 - 5 = 4.
        g->transform()->setPosition({(i % 15) - 7.0f, (i / 15) - 5.0f, 0});
        auto* r = g->AddComponent<SpriteRenderer>();
        r->setSprite("bench");
        // Orders cycle through 0 to 6, so creation order is not draw order and the sort has real
        // work.
        r->sortingOrder = i % 7;
    }
    // One material serves all 100 cubes, so they differ in position but not in material.
    auto shared = std::make_shared<Material>("m");
    for (int i = 0; i < 100; ++i) {
        GameObject* g = CreatePrimitive(PrimitiveMesh::Cube);
        g->transform()->setPosition({(i % 10) - 5.0f, (i / 10) - 5.0f, 5});
        g->GetComponent<MeshRenderer>()->setSharedMaterial(shared);
    }
    for (int i = 0; i < 25; ++i) {
        auto* l = GameObject::Create("line")->AddComponent<LineRenderer>();
        l->SetPositions({{0, 0, 0}, {i * 0.1f, 1, 0}});
        GameObject::Create("label")->AddComponent<TextMesh>()->text = std::string("x").append(std::to_string(i));
    }
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    for (int p = 0; p < 5; ++p) {
        GameObject* panel = GameObject::CreateWith<RectTransform>("panel", canvas->transform());
        static_cast<RectTransform*>(panel->transform())->Stretch();
        panel->AddComponent<CanvasGroup>();
        for (int b = 0; b < 20; ++b) {
            GameObject* btn = GameObject::CreateWith<RectTransform>("btn", panel->transform());
            // Four columns 180 apart and five rows 200 apart. Each panel shifts its buttons by
            // only 20 against a height of 80, so buttons of neighbouring panels overlap and the
            // pointer can meet several at once. The last button of the last panel is at x = 80 +
            // 540 = 620, y = 100 + 800 + 80 = 980.
            static_cast<RectTransform*>(btn->transform())
                ->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {80 + (b % 4) * 180.0f, 100 + (b / 4) * 200.0f + p * 20},
                      {160, 80});
            btn->AddComponent<Image>();
            btn->AddComponent<Button>()->onClick.AddListener([] {});
            GameObject* label = GameObject::CreateWith<RectTransform>("label", btn->transform());
            static_cast<RectTransform*>(label->transform())->Stretch();
            label->AddComponent<Text>()->text = "Play";
        }
    }
}

void BM_UIFrame(benchmark::State& state) {
    BuildScene();
    Input::Reset();
    // The finger goes down once, before timing starts, and is not lifted, so the moves in the loop
    // are a drag rather than a series of taps.
    Input::PointerDown(0, {100, 100});
    Input::BeginFrame();
    EventSystem::Process();
    float x = 100;
    for (auto _ : state) {
        // Moves 7 a frame and jumps back to 20 once past 700, which keeps the finger sweeping over
        // the button columns however many iterations run.
        x = x > 700 ? 20 : x + 7;
        Input::PointerMove(0, {x, 300});
        Input::BeginFrame();
        EventSystem::Process();
        RenderSystem::BuildFrame();
        benchmark::DoNotOptimize(Graphics::frame().order.size());
    }
    // Read before the reset, while the last built frame still describes the full scene.
    state.counters["items"] = static_cast<double>(Graphics::frame().order.size());
    World::Get().Reset();
}
BENCHMARK(BM_UIFrame)->Unit(benchmark::kMicrosecond);

// The same scene without any input, so the gap to BM_UIFrame shows roughly what the pointer pass
// costs.
void BM_DrawListOnly(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) {
        RenderSystem::BuildFrame();
        benchmark::DoNotOptimize(Graphics::frame().order.size());
    }
    World::Get().Reset();
}
BENCHMARK(BM_DrawListOnly)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
