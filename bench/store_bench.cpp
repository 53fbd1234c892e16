// Store costs on the paths games hit: reads every frame, one commit per frame, one open at start-up.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace {

using platform::Store;

class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/store-bench-XXXXXX";
        if (mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~TempDir() {
        Store::OpenInMemory();
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    std::string File(const char* name) const { return (std::filesystem::path(path_) / name).string(); }

private:
    std::string path_;
};

std::vector<std::string> FillKeys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        keys.push_back("Level" + std::to_string(i) + "_BestScore");
        switch (i % 3) {
            case 0: Store::SetInt(keys.back(), i); break;
            case 1: Store::SetFloat(keys.back(), i * 0.5f); break;
            default: Store::SetString(keys.back(), "player " + std::to_string(i)); break;
        }
    }
    return keys;
}

void BM_StoreGetInt(benchmark::State& state) {
    Store::OpenInMemory();
    const std::vector<std::string> keys = FillKeys(1000);
    size_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Store::GetInt(keys[(n += 3) % 999]));
    }
    Store::OpenInMemory();
}
BENCHMARK(BM_StoreGetInt);

// How games call it: a literal key, so each read also builds the (short) key string.
void BM_StoreGetIntLiteralKey(benchmark::State& state) {
    Store::OpenInMemory();
    FillKeys(1000);
    Store::SetInt("BestScore", 42);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Store::GetInt("BestScore"));
    }
    Store::OpenInMemory();
}
BENCHMARK(BM_StoreGetIntLiteralKey);

void BM_StoreGetFloatOfIntKey(benchmark::State& state) {
    Store::OpenInMemory();
    FillKeys(1000);
    const std::string key = "Level0_BestScore";  // an int: the read falls back to the default
    for (auto _ : state) {
        benchmark::DoNotOptimize(Store::GetFloat(key, -1.0f));
    }
    Store::OpenInMemory();
}
BENCHMARK(BM_StoreGetFloatOfIntKey);

// One commit of ten changed ints (Save: a commit at once, whatever the window).
void BM_StoreCommit10Keys(benchmark::State& state) {
    TempDir dir;
    if (!Store::OpenFile(dir.File("store.db"))) {
        state.SkipWithError("cannot open a store file");
        return;
    }
    const std::vector<std::string> keys = FillKeys(1000);
    Store::Save();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 10; ++i) Store::SetInt(keys[static_cast<size_t>(i * 3)], frame * 10 + i);
        Store::Save();
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_StoreCommit10Keys)->Unit(benchmark::kMicrosecond);

// A frame stream: ten ints change every frame and CommitFrame writes them a few times a second.
void BM_StoreFrameStream10Keys(benchmark::State& state) {
    TempDir dir;
    if (!Store::OpenFile(dir.File("store.db"))) {
        state.SkipWithError("cannot open a store file");
        return;
    }
    const std::vector<std::string> keys = FillKeys(1000);
    Store::Save();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 10; ++i) Store::SetInt(keys[static_cast<size_t>(i * 3)], frame * 10 + i);
        Store::CommitFrame();
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_StoreFrameStream10Keys)->Unit(benchmark::kMicrosecond);

// Commits with a pause between them, as a game's frames have. wal_mb is how far the log grew.
void BM_StoreCommit10KeysPaced(benchmark::State& state) {
    TempDir dir;
    const std::string file = dir.File("store.db");
    if (!Store::OpenFile(file)) {
        state.SkipWithError("cannot open a store file");
        return;
    }
    const std::vector<std::string> keys = FillKeys(1000);
    Store::Save();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 10; ++i) Store::SetInt(keys[static_cast<size_t>(i * 3)], frame * 10 + i);
        Store::Save();
        state.PauseTiming();
        usleep(2000);
        state.ResumeTiming();
    }
    std::error_code ec;
    state.counters["wal_mb"] = static_cast<double>(std::filesystem::file_size(file + "-wal", ec)) / 1e6;
}
BENCHMARK(BM_StoreCommit10KeysPaced)->Unit(benchmark::kMicrosecond)->Iterations(1500);

// The log's size over ten minutes of frames at 60 a second, every frame a commit (Save: more than
// the frame stream ever writes): log_max_mb is the largest it grew, store_mb the file beside it.
void BM_StoreLogSizeOverTenMinutesOfCommits(benchmark::State& state) {
    TempDir dir;
    const std::string file = dir.File("store.db");
    if (!Store::OpenFile(file)) {
        state.SkipWithError("cannot open a store file");
        return;
    }
    const std::vector<std::string> keys = FillKeys(1000);
    for (int i = 0; i < 1000; ++i) Store::SetString("filler" + std::to_string(i), std::string(1200, 'f'));
    Store::Save();
    std::uintmax_t largest = 0;
    std::error_code ec;
    for (auto _ : state) {
        for (int frame = 1; frame <= 10 * 60 * 60; ++frame) {
            for (int i = 0; i < 10; ++i) Store::SetInt(keys[static_cast<size_t>((frame * 7 + i * 31) % 1000)], frame);
            Store::Save();
            largest = std::max(largest, std::filesystem::file_size(file + "-wal", ec));
        }
    }
    state.counters["log_max_mb"] = static_cast<double>(largest) / 1e6;
    state.counters["store_mb"] = static_cast<double>(std::filesystem::file_size(file, ec)) / 1e6;
}
BENCHMARK(BM_StoreLogSizeOverTenMinutesOfCommits)->Unit(benchmark::kSecond)->Iterations(1);

// One frame that writes a 1 MB string: its log is far larger than one write the file layer takes.
void BM_StoreFrameCommit1MBString(benchmark::State& state) {
    TempDir dir;
    if (!Store::OpenFile(dir.File("store.db"))) {
        state.SkipWithError("cannot open a store file");
        return;
    }
    std::string big(1'000'000, 'x');
    for (auto _ : state) {
        big[static_cast<size_t>(state.iterations()) % big.size()] ^= 1;
        Store::SetString("big", big);
        Store::CommitFrame();
    }
    if (Store::Unsaved() != 0) state.SkipWithError("the frame was not committed");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(big.size()));
}
BENCHMARK(BM_StoreFrameCommit1MBString)->Unit(benchmark::kMillisecond);

// One frame that creates 10,000 keys (they are deleted again, untimed, before the next).
void BM_StoreFrameCommit10000NewKeys(benchmark::State& state) {
    TempDir dir;
    if (!Store::OpenFile(dir.File("store.db"))) {
        state.SkipWithError("cannot open a store file");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 10'000; ++i) keys.push_back("Level" + std::to_string(i) + "_Stars");
    for (auto _ : state) {
        state.PauseTiming();
        Store::DeleteAll();
        Store::CommitFrame();
        state.ResumeTiming();
        for (size_t i = 0; i < keys.size(); ++i) Store::SetInt(keys[i], static_cast<int>(i));
        Store::CommitFrame();
    }
    if (Store::Unsaved() != 0) state.SkipWithError("the frame was not committed");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_StoreFrameCommit10000NewKeys)->Unit(benchmark::kMillisecond);

// Frames committed while a large change is pending and the disk refuses it (a file-size limit with
// SIGXFSZ ignored): retries come at growing intervals, so most frames cost next to nothing.
void BM_StoreFrameCommitWhileWritesFail(benchmark::State& state) {
    TempDir dir;
    if (!Store::OpenFile(dir.File("store.db"))) {
        state.SkipWithError("cannot open a store file");
        return;
    }
    FillKeys(100);
    Store::CommitFrame();
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    Store::SetString("big", std::string(200'000, 'x'));
    int frame = 0;
    for (auto _ : state) {
        Store::SetInt("frame", ++frame);
        Store::CommitFrame();
    }
    const bool failed = Store::Unsaved() > 0;
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);
    if (!failed) state.SkipWithError("the writes did not fail");
}
BENCHMARK(BM_StoreFrameCommitWhileWritesFail)->Unit(benchmark::kMicrosecond);

void BM_StoreIdleFrameCommit(benchmark::State& state) {
    TempDir dir;
    Store::OpenFile(dir.File("store.db"));
    FillKeys(1000);
    Store::CommitFrame();
    for (auto _ : state) Store::CommitFrame();
}
BENCHMARK(BM_StoreIdleFrameCommit);

void BM_StoreOpen1000Keys(benchmark::State& state) {
    TempDir dir;
    const std::string file = dir.File("store.db");
    Store::OpenFile(file);
    FillKeys(1000);
    Store::Close();
    for (auto _ : state) {
        if (!Store::OpenFile(file) || !Store::HasKey("Level999_BestScore")) {
            state.SkipWithError("the store did not open with its keys");
            break;
        }
        state.PauseTiming();
        Store::Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StoreOpen1000Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
