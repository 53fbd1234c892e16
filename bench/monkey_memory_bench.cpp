// Memory of a long monkey run: the resident size after 10,000 events and after 400,000 on one scene.
// Whatever a run keeps per event (call logs, records) shows as growth between the two.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/lib/Modules.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/Engine.h"
#include "platform/headless/Monkey.h"
#include "platform/headless/Runner.h"

namespace {

// Takes the second field of statm, the resident pages, and counts each as 4096 bytes: 25,000 pages
// give 102.4 MB, in units of a million bytes. A file that can't be opened or parsed gives 0.
double ResidentMB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * 4096.0 / 1e6;
}

void BM_MonkeyResidentGrowth(benchmark::State& state) {
    const char* scene = std::getenv("CG_MONKEY_BENCH_SCENE");
    const std::string start = scene && *scene ? scene : "Game5";
    std::string tmpl = std::filesystem::temp_directory_path().string() + "/monkey-bench-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so from here on tmpl names the real folder, for the
    // store and for the removal at the end.
    if (!mkdtemp(tmpl.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    platform::headless::EngineOptions eo;
    eo.seed = 1;
    eo.storeFile = tmpl + "/store.db";
    eo.registerModules = app::RegisterModules;
    platform::headless::Engine::Init(eo);
    if (!platform::SceneManager::Exists(start)) {
        state.SkipWithError(("no scene " + start + " in this build").c_str());
        return;
    }
    for (auto _ : state) {
        platform::headless::Runner runner;
        std::ostringstream out;
        platform::headless::MonkeyOptions o;
        o.scenes = {start};
        o.seed = 1;
        o.events = static_cast<int>(state.range(0));
        bool ok = platform::headless::RunMonkey(o, runner, out).passed;
        const double early = ResidentMB();
        o.seed = 2;
        // The second run adds only the difference, 400,000 - 10,000 = 390,000 events, so the total
        // reaches range(1). It shares runner and out with the first, so whatever those two pile up
        // counts as growth.
        o.events = static_cast<int>(state.range(1) - state.range(0));
        ok = ok && platform::headless::RunMonkey(o, runner, out).passed;
        const double late = ResidentMB();
        if (!ok) state.SkipWithError("the monkey run failed");
        state.counters["rss_early_mb"] = early;
        state.counters["rss_late_mb"] = late;
        state.counters["growth_mb"] = late - early;
    }
    platform::headless::Engine::Shutdown();
    // The error code keeps a failed removal from throwing.
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
}
// One iteration only: memory kept by a first pass would already be in a second pass's early figure
// and hide growth.
BENCHMARK(BM_MonkeyResidentGrowth)->Args({10'000, 400'000})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
