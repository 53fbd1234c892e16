// One 720x1280 frame through the software path: 300 meshes and 200 UI elements, and the frames of
// the heaviest 3D scenes in steady play (their whole frame, and their 3D pass alone).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/lib/Modules.h"
#include "bench/SceneBench.h"
#include "platform/desktop/Offscreen.h"
#include "platform/render/Graphics.h"

using namespace platform;

namespace {

DrawList MeshScene(int meshes, int uiElements) {
    DrawList l;
    DrawCamera cam;
    cam.view = glm::lookAt(Vector3{0, 6, 14}, Vector3{0, 0, 0}, Vector3{0, 1, 0});
    cam.projection = glm::perspective(glm::radians(60.0f), 720.0f / 1280.0f, 0.3f, 100.0f);
    cam.orthographic = false;
    cam.clearColor = {0.55f, 0.75f, 0.95f, 1};
    l.cameras.push_back(cam);
    const PrimitiveMesh kinds[] = {PrimitiveMesh::Cube, PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder,
                                   PrimitiveMesh::Capsule};
    for (int i = 0; i < meshes; ++i) {
        DrawMesh m;
        m.mesh = kinds[i % 4];
        float x = static_cast<float>(i % 15) - 7.0f, z = static_cast<float>(i / 15) * -1.2f + 4.0f;
        Matrix4x4 w = glm::translate(Matrix4x4(1.0f), Vector3{x, std::sin(i * 0.7f), z});
        w = glm::rotate(w, i * 0.3f, Vector3{0.3f, 1, 0.1f});
        m.world = glm::scale(w, Vector3{0.6f});
        m.color = Color{0.3f + 0.7f * ((i * 37) % 100) / 100.0f, 0.2f + 0.6f * ((i * 59) % 100) / 100.0f, 0.4f, 1};
        l.meshes.push_back(m);
        l.order.push_back({DrawItem::Kind::Mesh, static_cast<uint32_t>(i)});
    }
    const SpriteShape shapes[] = {SpriteShape::RoundedRect, SpriteShape::Rect, SpriteShape::Circle};
    for (int i = 0; i < uiElements; ++i) {
        float x = 20.0f + (i % 5) * 140.0f, y = 40.0f + (i / 5) * 30.0f;
        if (i % 4 == 3) {
            DrawText t;
            t.rectMin = {x, y};
            t.rectMax = {x + 120, y + 28};
            t.text = "Score " + std::to_string(i * 10);
            t.fontSize = 22;
            l.texts.push_back(t);
            l.order.push_back({DrawItem::Kind::Text, static_cast<uint32_t>(l.texts.size() - 1)});
        } else {
            DrawQuad q;
            q.corners[0] = {x, y};
            q.corners[1] = {x + 120, y};
            q.corners[2] = {x + 120, y + 26};
            q.corners[3] = {x, y + 26};
            q.shape = shapes[i % 3];
            q.color = Color{0.1f, 0.5f, 0.3f, i % 2 ? 1.0f : 0.8f};
            if (i % 7 == 0) {
                q.fillMethod = 3;
                q.fillAmount = 0.6f;
            }
            l.quads.push_back(q);
            l.order.push_back({DrawItem::Kind::Quad, static_cast<uint32_t>(l.quads.size() - 1)});
        }
    }
    return l;
}

void BM_SoftwareFrame_300Meshes_200Ui(benchmark::State& state) {
    desktop::OffscreenFrame frame;
    DrawList list = MeshScene(300, 200);
    frame.Render(list);  // warm the text cache, as any frame after the first
    for (auto _ : state) {
        frame.Render(list);
        benchmark::ClobberMemory();
    }
    state.counters["meshes"] = static_cast<double>(list.meshes.size());
}
BENCHMARK(BM_SoftwareFrame_300Meshes_200Ui)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same frame recording its pixels' owners, as a layout check asks for.
void BM_SoftwareFrame_300Meshes_200Ui_Owners(benchmark::State& state) {
    desktop::OffscreenFrame frame;
    desktop::PixelOwners owners;
    DrawList list = MeshScene(300, 200);
    frame.Render(list, &owners);
    for (auto _ : state) {
        frame.Render(list, &owners);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SoftwareFrame_300Meshes_200Ui_Owners)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The cameras' items of a draw list (meshes, sprites, lines, world texts), without the UI.
void KeepWorld(DrawList& list) {
    std::vector<DrawItem> kept;
    for (const DrawItem& it : list.order)
        if (it.kind != DrawItem::Kind::Quad && (it.kind != DrawItem::Kind::Text || list.texts[it.index].camera >= 0))
            kept.push_back(it);
    list.order = std::move(kept);
}

// A scene's draw list after `frames` of play from its load; `worldOnly` keeps its cameras' items
// and leaves out the UI.
void BM_SceneFrame(benchmark::State& state, const char* scene, int frames, bool worldOnly) {
    bench::SceneInPlay play(scene);
    if (!play.ok()) return state.SkipWithError("scene not built");
    play.Step(frames);
    DrawList list = Graphics::frame();
    if (worldOnly) KeepWorld(list);
    desktop::OffscreenFrame frame;
    frame.Render(list);
    for (auto _ : state) {
        frame.Render(list);
        benchmark::ClobberMemory();
    }
    state.counters["meshes"] = static_cast<double>(list.meshes.size());
    state.counters["sprites"] = static_cast<double>(list.sprites.size());
}
BENCHMARK_CAPTURE(BM_SceneFrame, HookArenaRound, "game", 180, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SceneFrame, HookArenaRound3D, "game", 180, true)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SceneFrame, CheeseTowerMain, "Main", 180, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SceneFrame, CheeseTowerMain3D, "Main", 180, true)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SceneFrame, PlatformJump, "JumpJump", 180, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SceneFrame, PlatformJump3D, "JumpJump", 180, true)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
// 2D scenes, drawn whole: the span fill and the text blits.
BENCHMARK_CAPTURE(BM_SceneFrame, DuelStage, "S3-1", 180, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SceneFrame, KnifePlay, "TGame2", 180, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SceneFrame, Snake, "Snake", 180, false)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The fixed-frame measuring mode (see main): n frames drawn in MeasuredFrames after a first one
// that warms the text cache. Band workers draw outside it, so callgrind counts every thread's
// instructions per frame as the difference of two whole runs (`valgrind --tool=callgrind`, no
// toggle) at two frame counts, divided by the frames between them.
[[gnu::noinline]] void MeasuredFrames(desktop::OffscreenFrame& frame, const DrawList& list,
                                      desktop::PixelOwners* owners, int n) {
    for (int i = 0; i < n; ++i) frame.Render(list, owners);
}

double Ms(const timespec& from, const timespec& to) {
    return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 + static_cast<double>(to.tv_nsec - from.tv_nsec) * 1e-6;
}

}  // namespace

// The draw list of a scene after 180 frames of play from its load (its world alone when
// RENDER_BENCH_WORLD is set), as the scene benchmarks draw it.
bool SceneList(const char* scene, std::unique_ptr<bench::SceneInPlay>& play, DrawList& list) {
    play = std::make_unique<bench::SceneInPlay>(scene);
    if (!play->ok()) return false;
    play->Step(180);
    list = Graphics::frame();
    if (std::getenv("RENDER_BENCH_WORLD")) KeepWorld(list);
    return true;
}

// RENDER_BENCH_EVERY_3D=1 times the drawn frame of every scene whose list has meshes, after 180
// frames of play from its load: the median of 7 rounds of 30 frames, one line a scene, slowest last.
int TimeEvery3DScene() {
    std::vector<std::string> names;
    {
        bench::SceneInPlay first("firstScene");
        names = SceneManager::SceneNames();
    }
    std::vector<std::pair<double, std::string>> rows;
    for (const std::string& name : names) {
        std::unique_ptr<bench::SceneInPlay> play;
        DrawList list;
        if (!SceneList(name.c_str(), play, list) || list.meshes.empty()) continue;
        desktop::OffscreenFrame frame;
        frame.Render(list);
        std::vector<double> rounds;
        for (int r = 0; r < 7; ++r) {
            const auto t0 = std::chrono::steady_clock::now();
            MeasuredFrames(frame, list, nullptr, 30);
            rounds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
                             30.0);
        }
        std::sort(rounds.begin(), rounds.end());
        rows.emplace_back(rounds[3], name + " (" + std::to_string(list.meshes.size()) + " meshes)");
    }
    std::sort(rows.begin(), rows.end());
    for (const auto& [ms, name] : rows) std::printf("%8.3f ms  %s\n", ms, name.c_str());
    return rows.empty() ? 1 : 0;
}

// RENDER_BENCH_PNG=prefix writes a few benchmark frames as PNG (with RENDER_BENCH_SCENE, that
// scene's frame), so a change to the rasteriser can be checked byte for byte against the frames
// from before it.
int main(int argc, char** argv) {
    if (std::getenv("RENDER_BENCH_EVERY_3D")) return TimeEvery3DScene();
    if (const char* prefix = std::getenv("RENDER_BENCH_PNG")) {
        if (const char* scene = std::getenv("RENDER_BENCH_SCENE")) {
            std::unique_ptr<bench::SceneInPlay> play;
            DrawList list;
            if (!SceneList(scene, play, list)) return 1;
            desktop::OffscreenFrame frame;
            frame.Render(list);
            return frame.WritePng(std::string(prefix) + scene + ".png") ? 0 : 1;
        }
        desktop::OffscreenFrame frame;
        const int sizes[][2] = {{300, 200}, {60, 40}, {300, 0}, {0, 200}};
        for (auto& s : sizes) {
            frame.Render(MeshScene(s[0], s[1]));
            std::string path = std::string(prefix) + std::to_string(s[0]) + "_" + std::to_string(s[1]) + ".png";
            if (!frame.WritePng(path)) return 1;
        }
        return 0;
    }
    // RENDER_BENCH_FRAMES=n: the 300-mesh frame (RENDER_BENCH_MESHES=m: m meshes under the 200 UI
    // elements; 0: a 2D frame alone), or with RENDER_BENCH_SCENE=name that scene's whole frame after
    // 180 frames of play (its world alone with RENDER_BENCH_WORLD=1), recording owners with
    // RENDER_BENCH_OWNERS=1; prints the context switches (all threads), the process's CPU time (all
    // threads) and the wall time per frame.
    if (const char* frames = std::getenv("RENDER_BENCH_FRAMES")) {
        const char* scene = std::getenv("RENDER_BENCH_SCENE");
        std::unique_ptr<bench::SceneInPlay> play;
        DrawList list;
        if (scene) {
            if (!SceneList(scene, play, list)) return 1;
        } else {
            const char* meshes = std::getenv("RENDER_BENCH_MESHES");
            list = MeshScene(meshes ? std::atoi(meshes) : 300, 200);
        }
        desktop::OffscreenFrame frame;
        desktop::PixelOwners owners;
        desktop::PixelOwners* recorded = std::getenv("RENDER_BENCH_OWNERS") ? &owners : nullptr;
        frame.Render(list, recorded);
        const int n = std::max(1, std::atoi(frames));
        rusage before{}, after{};
        timespec cpu0{}, cpu1{}, wall0{}, wall1{};
        getrusage(RUSAGE_SELF, &before);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
        clock_gettime(CLOCK_MONOTONIC, &wall0);
        MeasuredFrames(frame, list, recorded, n);
        clock_gettime(CLOCK_MONOTONIC, &wall1);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
        getrusage(RUSAGE_SELF, &after);
        const double perFrame = 1.0 / n;
        std::printf(
            "frames %d  switches/frame %.2f voluntary %.2f involuntary  cpu %.3f ms/frame  wall %.3f ms/frame\n", n,
            static_cast<double>(after.ru_nvcsw - before.ru_nvcsw) * perFrame,
            static_cast<double>(after.ru_nivcsw - before.ru_nivcsw) * perFrame, Ms(cpu0, cpu1) * perFrame,
            Ms(wall0, wall1) * perFrame);
        return 0;
    }
    return bench::RunBenchmarks(argc, argv);
}
