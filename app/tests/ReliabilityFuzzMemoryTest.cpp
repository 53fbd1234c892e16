// The bridge fuzz target's per-input work, run here over many inputs: whatever one input leaves
// behind (host calls, service records) must not pile up, or long fuzz runs stop with a false
// out-of-memory.
#include <gtest/gtest.h>
#include <malloc.h>

#include <random>

#include "fuzz/BridgeFuzz.cpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CG_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CG_ASAN 1
#endif
#ifdef CG_ASAN
// From the sanitizer runtime (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

size_t HeapInUse() {
#ifdef CG_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST(FuzzMemory, BridgeTargetHeapStaysFlatOverManyInputs) {
    LLVMFuzzerInitialize(nullptr, nullptr);
    std::mt19937 rng(7);
    std::vector<uint8_t> input;
    auto runInputs = [&](int n) {
        for (int i = 0; i < n; ++i) {
            input.resize(64 + rng() % 448);
            for (uint8_t& b : input) b = static_cast<uint8_t>(rng());
            LLVMFuzzerTestOneInput(input.data(), input.size());
        }
    };
    runInputs(500);  // caches and pools reach their working size
    const size_t before = HeapInUse();
    runInputs(4000);
    const size_t after = HeapInUse();
    EXPECT_LT(after, before + 256 * 1024) << "heap grew from " << before << " to " << after << " bytes";
}

}  // namespace
