// The key-value store's coalesced persistence against persisting every write.
//
//   kvstore_bench                 runs in a fresh folder under the temp dir
//   KVSTORE_BENCH_DIR=/some/dir   runs there instead (the disk matters: every
//                                 persistence syncs a file and its folder)
//
// BM_WritesThenFrameEnd:      10,000 writes in one frame, then the frame's end
// BM_WritesEachPersisted:     the same writes, each followed by a whole rewrite
// BM_OnePersistence:          one persistence of a store of N keys
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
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

// A store of `keys` entries, already on disk.
std::unique_ptr<engine::KeyValueStore> filledStore(const std::vector<std::string>& keys,
                                                   bool attach) {
    engine::KeyValueStore::Options o;
    o.directory = benchDirectory();
    o.fileName = "bench_" + std::to_string(keys.size()) + ".xml";
    o.attachToEngine = attach;
    auto store = std::make_unique<engine::KeyValueStore>(o);
    for (size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int>(i));
    store->persist();
    return store;
}

void BM_WritesThenFrameEnd(benchmark::State& state) {
    const auto keys = keyNames(static_cast<int>(state.range(0)));
    auto store = filledStore(keys, /*attach=*/true);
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
    auto store = filledStore(keys, /*attach=*/false);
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
    auto store = filledStore(keys, /*attach=*/false);
    int round = 0;
    for (auto _ : state) {
        store->setInt(keys[0], ++round);
        store->persist();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(store->filePath())));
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
    g_madeDirectory.reset();
    return 0;
}
