// One frame of a busy tree: 2,000 nodes, 500 running actions (sequences,
// repeats and eased moves and scales), 100 interval callbacks.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

// Builds the whole tree once, outside the timed loop, so an iteration measures only one 60 Hz
// step. Actions and callbacks repeat without end, which keeps the load up however many iterations
// the library picks.
static void BM_FrameOfBusyTree(benchmark::State& state) {
    engine::testing::Harness h;
    Scene* scene = h.scene();
    std::vector<Node*> nodes;
    int calls = 0;
    // Every tenth node hangs from the scene and the others from the node before, giving 200 chains
    // ten deep: node 10 starts a chain that ends at node 19.
    for (int i = 0; i < 2000; ++i) {
        Node* n = Node::create();
        Node* parent = nodes.empty() || i % 10 == 0 ? static_cast<Node*>(scene)
                                                    : nodes[static_cast<size_t>(i - 1)];
        parent->addChild(n, i % 3);
        nodes.push_back(n);
    }
    for (int i = 0; i < 500; ++i) {
        ActionInterval* seq = nullptr;
        // Delays run from 0.5 to 1.1 s, so these sequences do not all fire on the same frame.
        if (i % 2 == 0) {
            seq = Sequence::create(DelayTime::create(0.5 + i % 7 * 0.1),
                                   CallFunc::create([&calls] { ++calls; }), DelayTime::create(0.25),
                                   Show::create());
        } else {
            // The moves cancel out and the scale returns to 1, so repeats do not drift.
            seq = Sequence::create(EaseBackOut::create(MoveBy::create(0.4, {30, 0})),
                                   EaseInOut::create(ScaleTo::create(0.3, 1.2f), 2.0),
                                   EaseSineIn::create(MoveBy::create(0.4, {-30, 0})),
                                   ScaleTo::create(0.1, 1.0f));
        }
        nodes[static_cast<size_t>(i * 4)]->runAction(RepeatForever::create(seq));
    }
    for (int i = 0; i < 100; ++i) {
        // Indices 1, 21, up to 1981 are never multiples of 4, so no node has both a callback and
        // an action.
        nodes[static_cast<size_t>(i * 20 + 1)]->schedule([&calls](float) { ++calls; },
                                                         0.1f + i % 5 * 0.05f, "tick");
    }
    h.frames(2);
    for (auto _ : state) {
        h.step(1.0 / 60.0);
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameOfBusyTree)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
