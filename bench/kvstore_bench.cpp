// The key-value store's coalesced persistence against persisting every write.
//
//   kvstore_bench                 runs in a fresh folder under the temp dir
//   KVSTORE_BENCH_DIR=/some/dir   runs there instead (the disk matters: every
//                                 persistence syncs a file and its folder)
//
// BM_WritesThenFrameEnd:      10,000 writes in one frame, then the frame's end
// BM_WritesEachPersisted:     the same writes, each followed by a whole rewrite
// BM_OnePersistence:          one persistence of a store of N keys, waited for
// BM_SaveFrame/threaded:      the main thread's part of a save frame of a store
//                             of 2,000 keys (one write, then the frame's end,
//                             which hands a snapshot to the writer thread)
// BM_SaveFrame/inline:        the same frame with the whole write done inline
//
// The save frames are timed per frame (median and p99 of the wall time and of
// the main thread's CPU time in the counters; the writer is idle at the start
// of each frame, as it is 16 ms after the last); the program prints both
// wall-time medians and their ratio.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/testing/TempDir.h"

namespace {

constexpr int kWrites = 10000;

std::optional<engine::testing::TempDir> g_madeDirectory;  // removed at the end

std::string benchDirectory() {
    if (const char* dir = std::getenv("KVSTORE_BENCH_DIR"); dir && *dir) return dir;
    if (!g_madeDirectory) g_madeDirectory.emplace();
    return g_madeDirectory->path();
}

std::vector<std::string> keyNames(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
        keys.push_back("Game_Scene_ID_" + std::to_string(i % 9) + "_Level_" + std::to_string(i) +
                       "_Star_State");
    }
    return keys;
}

// A store of `keys` entries, already on disk; null (the benchmark skipped
// with the reason) when the file is another program's or cannot be written.
std::unique_ptr<engine::KeyValueStore> filledStore(
    benchmark::State& state, const std::vector<std::string>& keys, bool attach,
    engine::KeyValueStore::WriteMode mode = engine::KeyValueStore::WriteMode::Thread) {
    engine::KeyValueStore::Options o;
    o.directory = benchDirectory();
    o.fileName = "bench_" + std::to_string(keys.size()) + ".xml";
    o.attachToEngine = attach;
    o.writeMode = mode;
    auto store = std::make_unique<engine::KeyValueStore>(o);
    for (size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int>(i));
    if (!store->refusal().empty()) {
        state.SkipWithError(store->refusal().c_str());
        return nullptr;
    }
    if (!store->persist()) {
        state.SkipWithError("the store's file cannot be written");
        return nullptr;
    }
    return store;
}

void BM_WritesThenFrameEnd(benchmark::State& state) {
    const auto keys = keyNames(static_cast<int>(state.range(0)));
    auto store = filledStore(state, keys, /*attach=*/true);
    if (!store) return;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kWrites; ++i) store->setInt(keys[i % keys.size()], i + round);
        engine::Director::instance().step(1.0 / 60);  // the frame's end persists
    }
    state.counters["persists"] = static_cast<double>(store->persistCount());
}

void BM_WritesEachPersisted(benchmark::State& state) {
    const auto keys = keyNames(static_cast<int>(state.range(0)));
    auto store = filledStore(state, keys, /*attach=*/false);
    if (!store) return;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < kWrites; ++i) {
            store->setInt(keys[i % keys.size()], i + round);
            store->persist();
        }
    }
    state.counters["persists"] = static_cast<double>(store->persistCount());
}

void BM_OnePersistence(benchmark::State& state) {
    const auto keys = keyNames(static_cast<int>(state.range(0)));
    auto store = filledStore(state, keys, /*attach=*/false);
    if (!store) return;
    int round = 0;
    for (auto _ : state) {
        store->setInt(keys[0], ++round);
        store->persist();
    }
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(store->filePath(), ec);
    if (!ec) state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

constexpr int kSaveFrameKeys = 2000;

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Median per-frame times by mode (0 threaded, 1 inline), for the ratio line.
std::map<int64_t, double> g_saveFrameMedianUs;

void BM_SaveFrame(benchmark::State& state) {
    const bool inlineWrite = state.range(0) == 1;
    const auto keys = keyNames(kSaveFrameKeys);
    auto store = filledStore(state, keys, /*attach=*/false,
                             inlineWrite ? engine::KeyValueStore::WriteMode::Inline
                                         : engine::KeyValueStore::WriteMode::Thread);
    if (!store) return;
    std::vector<double> frameUs, cpuUs;
    int round = 0;
    for (auto _ : state) {
        ++round;
        const double cpuStart = threadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        store->setInt(keys[static_cast<size_t>(round) % keys.size()], -round);
        store->persistSoon();  // what the frame's end does
        const auto end = std::chrono::steady_clock::now();
        cpuUs.push_back((threadCpuSeconds() - cpuStart) * 1e6);
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        frameUs.push_back(seconds * 1e6);
        store->persist();  // the writer is done before the next frame, as in play
    }
    std::sort(frameUs.begin(), frameUs.end());
    std::sort(cpuUs.begin(), cpuUs.end());
    const double median = frameUs[frameUs.size() / 2];
    state.counters["median_us"] = median;
    state.counters["p99_us"] = frameUs[frameUs.size() * 99 / 100];
    state.counters["cpu_median_us"] = cpuUs[cpuUs.size() / 2];
    state.counters["cpu_p99_us"] = cpuUs[cpuUs.size() * 99 / 100];
    g_saveFrameMedianUs[state.range(0)] = median;
}

BENCHMARK(BM_WritesThenFrameEnd)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// About a minute per repetition on a disk whose sync takes a few ms.
BENCHMARK(BM_WritesEachPersisted)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveFrame)
    ->ArgName("inline")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnePersistence)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_saveFrameMedianUs.count(0) && g_saveFrameMedianUs.count(1)) {
        const double threaded = g_saveFrameMedianUs[0], inlined = g_saveFrameMedianUs[1];
        std::printf(
            "\nsave frame, %d keys, main thread: threaded writer median %.1f us, inline write "
            "median %.1f us, inline / threaded %.1fx\n",
            kSaveFrameKeys, threaded, inlined, inlined / threaded);
    }
    g_madeDirectory.reset();
    return 0;
}
